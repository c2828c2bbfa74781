// An individual's bits as the listing writes them, slot 1 first.
#pragma once

#include <string>

#include "engine/Individuo.h"

inline std::string bits(const TIndividuo& individuo, int longitud) {
    std::string s;
    for (int k = 1; k <= longitud; ++k) {
        s += individuo.Cromosoma[k] != 0 ? '1' : '0';
    }
    return s;
}
