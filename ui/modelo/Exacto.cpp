#include "Exacto.h"

#include <cmath>

#include "base/Error.h"
#include "convert/NumberText.h"

namespace {

using Entero = TRacional::Entero;

// The figures the windows work out stay far inside 128 bits (a fitness sum below 2^24 times a
// probability of at most 24 decimals); past them is a fault, refused rather than wrapped.
[[noreturn]] void demasiadoGrande() {
    throw base::Error("Una cifra es demasiado grande para calcularla exactamente.");
}

Entero por(Entero a, Entero b) {
    Entero r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        demasiadoGrande();
    }
    return r;
}

Entero mas(Entero a, Entero b) {
    Entero r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        demasiadoGrande();
    }
    return r;
}

Entero absoluto(Entero a) {
    return a < 0 ? -a : a;
}

Entero mcd(Entero a, Entero b) {
    a = absoluto(a);
    b = absoluto(b);
    while (b != 0) {
        const Entero r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The decimal digits of a whole number, 0 as "0".
std::string digitos(Entero n) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return s;
}

// The digits of |v| from its first significant one, as many as asked, truncated; with the power
// of ten of the first digit.
struct Cifras {
    std::string digitos;
    int exponente = 0;
};

Cifras significativas(const TRacional& v, int cuantas) {
    Cifras c;
    const Entero d = v.denominador();
    Entero n = absoluto(v.numerador());
    const std::string entera = digitos(n / d);
    Entero r = n % d;
    if (n / d != 0) {
        c.digitos = entera;
        c.exponente = static_cast<int>(entera.size()) - 1;
    } else {
        c.exponente = -1;
        while (r != 0 && r * 10 < d) {
            r *= 10;
            --c.exponente;
        }
    }
    while (static_cast<int>(c.digitos.size()) < cuantas) {
        r *= 10;
        c.digitos += static_cast<char>('0' + static_cast<int>(r / d));
        r %= d;
    }
    c.digitos.resize(static_cast<std::size_t>(cuantas));
    return c;
}

// A whole number of units of 10^-decimales, rounded half away from zero.
Entero redondeado(const TRacional& v, int decimales) {
    Entero escala = 1;
    for (int k = 0; k < decimales; ++k) {
        escala = por(escala, 10);
    }
    const Entero n = absoluto(v.numerador());
    const Entero d = v.denominador();
    const Entero entero = n / d;
    Entero unidades = por(entero, escala);
    // The fraction's digits one by one, so that nothing but the remainder is multiplied.
    Entero r = n % d;
    Entero fraccion = 0;
    for (int k = 0; k < decimales; ++k) {
        r *= 10;
        fraccion = fraccion * 10 + r / d;
        r %= d;
    }
    unidades = mas(unidades, fraccion);
    if (2 * r >= d) {
        unidades = mas(unidades, 1);
    }
    return v.signo() < 0 ? -unidades : unidades;
}

}  // namespace

TRacional::TRacional(Entero numerador, Entero denominador) {
    if (denominador == 0) {
        throw base::Error("Una cifra se divide entre cero.");
    }
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    const Entero comun = mcd(numerador, denominador);
    numerador_ = comun > 1 ? numerador / comun : numerador;
    denominador_ = comun > 1 ? denominador / comun : denominador;
}

double TRacional::aproximado() const {
    const Entero entero = numerador_ / denominador_;
    const Entero resto = numerador_ % denominador_;
    return static_cast<double>(entero) +
           static_cast<double>(resto) / static_cast<double>(denominador_);
}

// Written with that many decimals, its denominator divides 10^decimales: it is 2^a 5^b, with a
// and b at most decimales.
bool TRacional::exactoCon(int decimales) const {
    Entero d = denominador_;
    int doses = 0, cincos = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++doses;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++cincos;
    }
    return d == 1 && std::max(doses, cincos) <= decimales;
}

TRacional operator+(const TRacional& a, const TRacional& b) {
    const Entero comun = mcd(a.denominador_, b.denominador_);
    const Entero fa = b.denominador_ / comun, fb = a.denominador_ / comun;
    return {mas(por(a.numerador_, fa), por(b.numerador_, fb)), por(a.denominador_, fa)};
}

TRacional operator-(const TRacional& a, const TRacional& b) {
    return a + TRacional(-b.numerador_, b.denominador_);
}

TRacional operator*(const TRacional& a, const TRacional& b) {
    // Crossed first, so that the products are as small as they can be.
    const Entero g1 = std::max(Entero{1}, mcd(a.numerador_, b.denominador_));
    const Entero g2 = std::max(Entero{1}, mcd(b.numerador_, a.denominador_));
    return {por(a.numerador_ / g1, b.numerador_ / g2),
            por(a.denominador_ / g2, b.denominador_ / g1)};
}

TRacional operator/(const TRacional& a, const TRacional& b) {
    return a * TRacional(b.denominador_, b.numerador_);
}

std::strong_ordering operator<=>(const TRacional& a, const TRacional& b) {
    return (a - b).numerador_ <=> Entero{0};
}

std::string realExacto(const TRacional& valor, char32_t sep, int decimales) {
    const Entero unidades = redondeado(valor, decimales);
    std::string cifras = digitos(absoluto(unidades));
    if (static_cast<int>(cifras.size()) <= decimales) {
        cifras.insert(0, static_cast<std::size_t>(decimales + 1) - cifras.size(), '0');
    }
    std::string entera = cifras.substr(0, cifras.size() - static_cast<std::size_t>(decimales));
    std::string fraccion = cifras.substr(entera.size());
    fraccion.erase(fraccion.find_last_not_of('0') + 1);
    std::string texto = unidades < 0 ? "-" + entera : entera;
    return fraccion.empty() ? texto : texto + conv::utf8(sep) + fraccion;
}

std::string realCompleto(const TRacional& valor, char32_t sep) {
    if (valor.signo() == 0) {
        return "0";
    }
    constexpr int kCifras = 15;
    Cifras c = significativas(valor, kCifras + 1);
    // Half away from zero: the digit after the fifteenth decides.
    const bool arriba = c.digitos.back() >= '5';
    c.digitos.pop_back();
    if (arriba) {
        int k = kCifras - 1;
        for (; k >= 0 && c.digitos[static_cast<std::size_t>(k)] == '9'; --k) {
            c.digitos[static_cast<std::size_t>(k)] = '0';
        }
        if (k < 0) {
            c.digitos.insert(c.digitos.begin(), '1');
            c.digitos.pop_back();
            ++c.exponente;
        } else {
            ++c.digitos[static_cast<std::size_t>(k)];
        }
    }
    c.digitos.erase(c.digitos.find_last_not_of('0') + 1);
    const std::string s = conv::utf8(sep);
    const int largo = static_cast<int>(c.digitos.size());
    const int punto = c.exponente + 1;
    std::string texto = valor.signo() < 0 ? "-" : "";
    if (c.exponente >= -4 && c.exponente < 15) {
        if (punto <= 0) {
            texto.append("0").append(s).append(static_cast<std::size_t>(-punto), '0');
            texto.append(c.digitos);
        } else if (largo <= punto) {
            texto.append(c.digitos).append(static_cast<std::size_t>(punto - largo), '0');
        } else {
            texto.append(c.digitos, 0, static_cast<std::size_t>(punto)).append(s);
            texto.append(c.digitos, static_cast<std::size_t>(punto));
        }
        return texto;
    }
    texto.append(c.digitos, 0, 1);
    if (largo > 1) {
        texto.append(s).append(c.digitos, 1);
    }
    return texto.append("E").append(conv::intToText(c.exponente));
}

namespace {

// Decimals kept of a probability: enough for any that is typed by hand, few enough that the
// figures worked from it stay inside 128 bits.
constexpr int kDecimalesDeProbabilidad = 24;

TRacional probabilidadEscrita(const conv::WrittenReal& escrito) {
    if (escrito.negative || escrito.digits.empty()) {
        return 0;
    }
    if (escrito.order >= 1) {
        return 1;  // its first digit is not 0: the value is 1 or more
    }
    // 0.DIGITS × 10^order, order ≤ 0: DIGITS / 10^(length - order), rounded to the decimals kept.
    const std::int64_t decimales = static_cast<std::int64_t>(escrito.digits.size()) - escrito.order;
    const std::int64_t guardadas = static_cast<std::int64_t>(escrito.digits.size()) -
                                   std::max<std::int64_t>(0, decimales - kDecimalesDeProbabilidad);
    Entero n = 0;
    for (std::int64_t k = 0; k < guardadas; ++k) {
        n = n * 10 + (escrito.digits[static_cast<std::size_t>(k)] - '0');
    }
    if (guardadas < static_cast<std::int64_t>(escrito.digits.size()) && guardadas >= 0 &&
        escrito.digits[static_cast<std::size_t>(guardadas)] >= '5') {
        ++n;
    }
    Entero d = 1;
    for (std::int64_t k = 0; k < std::min<std::int64_t>(decimales, kDecimalesDeProbabilidad); ++k) {
        d *= 10;
    }
    return {n, d};
}

}  // namespace

TRacional ProbabilidadTecleada(std::string_view texto, char32_t sep) {
    return probabilidadEscrita(conv::textToWrittenReal(texto, sep));
}

TProbabilidad::TProbabilidad(float p) : motor(p) {
    if (std::isnan(p) || p <= 0.0f) {
        exacta = 0;
    } else if (p >= 1.0f) {
        exacta = 1;
    } else {
        exacta = ProbabilidadTecleada(conv::singleToExactText(p, U'.'), U'.');
    }
}
