// Names, lines and captions: how the library reads and writes its texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win::rules {

// Names compared without regard to the case of ASCII letters.
bool sameName(std::string_view a, std::string_view b);

// A memo's lines: its text split at line breaks, a final break ending the last line.
std::vector<std::string> splitLines(std::string_view text);
// The lines again, each followed by a line break.
std::string joinLines(const std::vector<std::string>& lines);

// The executable's file name up to its first ".", all but its first character lowered.
std::string title(std::string_view programPath,
                  const std::function<std::string(std::string_view)>& toLower);

// Whether a message shows on one line in the system's box: no line break, and at most half
// the screen wide.
bool fitsOneLine(std::string_view text, int width, int screenWidth);

}  // namespace win::rules
