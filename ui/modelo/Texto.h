// The pieces of the texts made from a press.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Individuo.h"

// Joined by appending: GCC 12 warns falsely (-Wrestrict, its bug 105329) of an overlapping
// copy where a literal is added to a temporary string.
inline std::string unir(std::initializer_list<std::string_view> partes) {
    std::string texto;
    for (const std::string_view parte : partes) {
        texto += parte;
    }
    return texto;
}

// A chromosome's bits, slot 1 first, with the text between two bits.
inline std::string cromosoma(const TIndividuo& individuo, int longitud,
                             std::string_view entre = {}) {
    std::string s;
    for (int k = 1; k <= longitud; ++k) {
        if (k > 1) {
            s += entre;
        }
        s += individuo.Cromosoma[k] != 0 ? '1' : '0';
    }
    return s;
}
