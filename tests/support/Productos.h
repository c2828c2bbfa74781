// The products a text writes out, "a × b = c" or "a × Suma Fitness b = c", with the comma or
// the point: those that do not add up as written, worked in long double apart from the program.
// A product marked "≈" is taken as it says.
#pragma once

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace productos {

inline long double leido(std::string texto) {
    for (char& c : texto) {
        c = c == ',' ? '.' : c;
    }
    return std::stold(texto);
}

// a × b within half a unit of c's last decimal.
inline bool cuadra(const std::string& a, const std::string& b, const std::string& c) {
    const auto coma = c.find_first_of(",.");
    const int decimales = coma == std::string::npos ? 0 : static_cast<int>(c.size() - coma - 1);
    return std::fabs(leido(a) * leido(b) - leido(c)) <=
           0.5L * std::pow(10.0L, -decimales) * (1 + 1e-12L);
}

inline std::vector<std::string> queNoCuadran(const std::string& texto, int* vistos = nullptr) {
    static const std::regex producto(
        "([0-9]+(?:[,.][0-9]+)?) × (?:Suma Fitness )?([0-9]+(?:[,.][0-9]+)?) = "
        "([0-9]+(?:[,.][0-9]+)?)");
    std::vector<std::string> mal;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), producto);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (vistos != nullptr) {
            ++*vistos;
        }
        if (!cuadra(m[1], m[2], m[3])) {
            mal.push_back(m[0]);
        }
    }
    return mal;
}

}  // namespace productos
