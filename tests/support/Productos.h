// The products a text writes out, "a × b = c" or "a × Suma Fitness b = c", with the comma or
// the point: those that do not add up as written, worked in long double apart from the program.
// A product marked "≈" is taken as it says.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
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

struct Producto {
    std::string a, b, c;
};

inline bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// A number at the start of the text: digits with at most one separator between them.
inline std::string numeroAlPrincipio(std::string_view t) {
    std::size_t n = 0;
    bool separador = false;
    while (n < t.size() && (cifra(t[n]) || (!separador && n > 0 && (t[n] == ',' || t[n] == '.') &&
                                            n + 1 < t.size() && cifra(t[n + 1])))) {
        separador = separador || !cifra(t[n]);
        ++n;
    }
    return std::string(t.substr(0, n));
}

// A number at the end of the text: the same rule reads the same backwards.
inline std::string numeroAlFinal(std::string_view t) {
    const std::string alReves = numeroAlPrincipio(std::string(t.rbegin(), t.rend()));
    return std::string(alReves.rbegin(), alReves.rend());
}

// Every "a × b = c" the text writes out, "Suma Fitness" allowed before b.
inline std::vector<Producto> escritos(std::string_view texto) {
    constexpr std::string_view kPor = " × ", kSuma = "Suma Fitness ", kIgual = " = ";
    std::vector<Producto> todos;
    for (std::size_t at = texto.find(kPor); at != std::string_view::npos;
         at = texto.find(kPor, at + kPor.size())) {
        Producto p{numeroAlFinal(texto.substr(0, at)), "", ""};
        std::string_view resto = texto.substr(at + kPor.size());
        if (resto.starts_with(kSuma)) {
            resto.remove_prefix(kSuma.size());
        }
        p.b = numeroAlPrincipio(resto);
        resto.remove_prefix(p.b.size());
        if (p.a.empty() || p.b.empty() || !resto.starts_with(kIgual)) {
            continue;
        }
        p.c = numeroAlPrincipio(resto.substr(kIgual.size()));
        if (!p.c.empty()) {
            todos.push_back(p);
        }
    }
    return todos;
}

inline std::vector<std::string> queNoCuadran(const std::string& texto, int* vistos = nullptr) {
    std::vector<std::string> mal;
    for (const Producto& p : escritos(texto)) {
        if (vistos != nullptr) {
            ++*vistos;
        }
        if (!cuadra(p.a, p.b, p.c)) {
            mal.push_back(p.a + " × " + p.b + " = " + p.c);
        }
    }
    return mal;
}

}  // namespace productos
