// Exact figures for the classroom windows: a rational number worked from whole numbers and from
// decimals as typed, so that a figure shown is the exact one rounded only for display, and a
// comparison never turns on a single's or a double's rounding.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class TRacional {
  public:
    using Entero = __int128;

    constexpr TRacional() = default;
    // A whole number.
    constexpr TRacional(std::int64_t entero) : numerador_(entero) {}  // NOLINT: a number is one
    // numerador / denominador, in lowest terms; the denominator must not be 0.
    TRacional(Entero numerador, Entero denominador);

    Entero numerador() const { return numerador_; }
    Entero denominador() const { return denominador_; }
    int signo() const { return numerador_ > 0 ? 1 : numerador_ < 0 ? -1 : 0; }
    // The nearest double, for a place in a picture only.
    double aproximado() const;
    // Whether it is written exactly with at most that many decimals.
    bool exactoCon(int decimales) const;

    friend TRacional operator+(const TRacional& a, const TRacional& b);
    friend TRacional operator-(const TRacional& a, const TRacional& b);
    friend TRacional operator*(const TRacional& a, const TRacional& b);
    friend TRacional operator/(const TRacional& a, const TRacional& b);
    friend bool operator==(const TRacional& a, const TRacional& b) = default;
    friend std::strong_ordering operator<=>(const TRacional& a, const TRacional& b);

  private:
    Entero numerador_ = 0;
    Entero denominador_ = 1;
};

inline TRacional max(const TRacional& a, const TRacional& b) {
    return a < b ? b : a;
}

// Rounded half away from zero to at most that many decimals, the trailing zeros dropped, with
// the separator: 0,912; 3,2034; 17586.
std::string realExacto(const TRacional& valor, char32_t sep, int decimales);
// Rounded half away from zero to 15 significant digits, written as the general format writes a
// real: plain digits from 0,0001 to below 10^15, else with "E".
std::string realCompleto(const TRacional& valor, char32_t sep);

// A probability as the engine takes it and as it was typed: the single its draws compare with,
// and the text's own value, exact, clamped to [0, 1] as the draws treat it (a probability of 1
// or more always hits, one of 0 or less never). Decimals beyond the 24th are rounded.
struct TProbabilidad {
    float motor = 0.0f;
    TRacional exacta;

    TProbabilidad() = default;
    // The single's own digits, as a person types them: 0.6 for the single nearest to 0.6.
    TProbabilidad(float p);  // NOLINT: a probability in code is written as a single
    TProbabilidad(float p, TRacional tecleada) : motor(p), exacta(tecleada) {}
    bool operator==(const TProbabilidad&) const = default;
};

// The exact value of a text in the real numbers' grammar, clamped to [0, 1]; raises the
// conversion's error off that grammar.
TRacional ProbabilidadTecleada(std::string_view texto, char32_t sep);
