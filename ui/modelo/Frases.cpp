/*
 * Phrases numbers and lists in Spanish and finds how many decimals a sentence needs to hold as it
 * is read. productoExacto works on the written digits as integers, not on doubles, so it judges
 * the very multiplication a reader would do. factor writes a with more and more decimals until
 * that check accepts it, and decimalesParaDistinguir searches the same way for two texts that
 * differ.
 */
#include "Frases.h"

#include <optional>

#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"

using conv::intToText;

namespace {

// A number as written, exactly: its digits as an integer and how many of them are decimals.
struct Decimal {
    // -3.05 is held as -305 with 2 decimales.
    __int128 digitos = 0;
    int decimales = 0;
};

// None for a text without digits, a minus sign that is not first, a second separator or any other
// character. The separator is compared as text because in UTF-8 it may take several bytes.
std::optional<Decimal> leido(std::string_view texto, char32_t sep) {
    const std::string separador = conv::utf8(sep);
    Decimal d;
    bool negativo = false;
    bool enDecimales = false;
    int cifras = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (i == 0 && c == '-') {
            negativo = true;
        } else if (c >= '0' && c <= '9') {
            // Thirty digits stay below the limit of __int128, about 1.7 · 10^38.
            if (++cifras > 30) {
                return std::nullopt;
            }
            d.digitos = d.digitos * 10 + (c - '0');
            d.decimales += enDecimales ? 1 : 0;
        } else if (!enDecimales && texto.substr(i, separador.size()) == separador) {
            enDecimales = true;
            // The loop's own ++i steps over the separator's last byte.
            i += separador.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    if (cifras == 0) {
        return std::nullopt;
    }
    d.digitos = negativo ? -d.digitos : d.digitos;
    return d;
}

}  // namespace

bool productoExacto(std::string_view a, std::string_view b, std::string_view c, char32_t sep) {
    const auto x = leido(a, sep), y = leido(b, sep), z = leido(c, sep);
    if (!x || !y || !z) {
        return false;
    }
    // 0.25 × 0.5 = 0.13 becomes 25 · 5 = 125 with 3 decimals. Going down to 2 makes unidad 10,
    // quotient 12 and remainder 5, so it rounds to 13, which matches.
    __int128 producto = x->digitos * y->digitos;
    int decimales = x->decimales + y->decimales;
    // Rounded once, half away from zero: digit by digit would round what was rounded already.
    __int128 unidad = 1;
    for (; decimales > z->decimales; --decimales) {
        unidad *= 10;
    }
    if (unidad > 1) {
        // The remainder takes the product's sign, hence the two tests: -125 over 10 leaves -12 and
        // -5, and rounds to -13.
        const __int128 resto = producto % unidad;
        producto /= unidad;
        if (2 * resto >= unidad) {
            ++producto;
        } else if (-2 * resto >= unidad) {
            --producto;
        }
    }
    // When c has more decimals than the product, the product is scaled up to match: 2 × 3 = 6.5
    // compares 60 with 65.
    for (; decimales < z->decimales; ++decimales) {
        producto *= 10;
    }
    return producto == z->digitos;
}

TFactor factor(double a, double b, double c, int decimalesC, char32_t sep) {
    const std::string escritoB = real(b, sep);
    const std::string escritoC = real(c, sep, decimalesC);
    // For 0.12346 × 100 = 12.346, four decimals write 0.1235, whose product is 12.35 and fails;
    // five write 0.12346 and match.
    for (int d = kDecimales; d <= 17; ++d) {
        std::string escritoA = real(a, sep, d);
        if (productoExacto(escritoA, escritoB, escritoC, sep)) {
            return {std::move(escritoA), " = "};
        }
    }
    return {real(a, sep), " ≈ "};
}

std::string real(double valor, char32_t sep, int decimales) {
    return conv::realToRoundedText(valor, decimales, sep);
}

int decimalesParaDistinguir(double a, double b) {
    // 17 decimals tell apart any two doubles of the magnitudes a press shows (below 2^16).
    constexpr int kMaximo = 17;
    if (a == b) {
        return kDecimales;
    }
    // 0.12341 and 0.12342 both read 0.1234 at four decimals and differ at five. The separator does
    // not matter, as the texts are only compared.
    for (int d = kDecimales; d < kMaximo; ++d) {
        if (real(a, U'.', d) != real(b, U'.', d)) {
            return d;
        }
    }
    return kMaximo;
}

std::string bits(int desde, int hasta) {
    if (desde == hasta) {
        return unir({"el bit ", intToText(desde)});
    }
    return unir(
        {"los bits ", intToText(desde), hasta == desde + 1 ? " y " : " a ", intToText(hasta)});
}

std::string lista(const std::vector<std::string>& partes) {
    std::string s;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        // The joint goes before each part: nothing for the first, " y " for the last, a comma
        // otherwise. A single part gets none, and an empty list gives an empty text.
        s += i == 0 ? "" : i + 1 == partes.size() ? " y " : ", ";
        s += partes[i];
    }
    return s;
}

std::string lista(const std::vector<int>& numeros) {
    std::vector<std::string> partes;
    for (const int n : numeros) {
        partes.push_back(intToText(n));
    }
    return lista(partes);
}
