// A copied text read back as a spreadsheet reads it: its lines, and a line's tab-separated cells.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

inline std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) {
        out.push_back(cell);
    }
    return out;
}
