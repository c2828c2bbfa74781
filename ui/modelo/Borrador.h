// What a student has put into a question's picture so far.
#pragma once

#include <vector>

#include "engine/Individuo.h"

// What a student has put into a question's picture so far: the children's bits before
// mutation, the bits of a child marked to change, the slice or gap chosen (0 for none).
struct TBorrador {
    TIndividuo hijo1;
    TIndividuo hijo2;
    std::vector<int> cambian;
    int elegido = 0;
};
