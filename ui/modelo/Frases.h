// Spanish phrasing for the stages' sentences and labels: numbers, lists, ranges of bits, and
// reals rounded for reading yet never so far that a comparison reads as a tie.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reals are read rounded to this many decimals.
inline constexpr int kDecimales = 4;

// The value rounded to that many decimals, trailing zeros dropped.
std::string real(double valor, char32_t sep, int decimales = kDecimales);

// The fewest decimals, kDecimales or more, at which two different values read differently;
// kDecimales for two equal ones.
int decimalesParaDistinguir(double a, double b);

// Whether "a × b = c", each written as real() writes it with the separator, adds up: the
// product of a and b as written, rounded half up to c's decimals, reads as c.
bool productoExacto(std::string_view a, std::string_view b, std::string_view c, char32_t sep);
// The factor a of "a × b = c", b written by real() and c to decimalesC: with the fewest
// decimals, kDecimales or more, at which the product adds up, and " = "; where no digits of a
// make it add up, a as real() writes it, and " ≈ ".
struct TFactor {
    std::string texto;
    std::string_view igual;
};
TFactor factor(double a, double b, double c, int decimalesC, char32_t sep);

// "el bit 5", "los bits 5 y 6", "los bits 1 a 4".
std::string bits(int desde, int hasta);

// "4", "4 y 8", "4, 8, 9 y 10".
std::string lista(const std::vector<int>& numeros);
// "el fitness", "el fitness y el cruce", "el fitness, el sitio y los hijos".
std::string lista(const std::vector<std::string>& partes);
