#include "Frases.h"

#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"

using conv::intToText;

std::string real(double valor, char32_t sep, int decimales) {
    return conv::realToRoundedText(valor, decimales, sep);
}

int decimalesParaDistinguir(double a, double b) {
    // 17 decimals tell apart any two doubles of the magnitudes a press shows (below 2^16).
    constexpr int kMaximo = 17;
    if (a == b) {
        return kDecimales;
    }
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
