// What the mating step tells whoever shows it, at the two moments it has something to show.
// The engine declares it; the main window implements it.
#pragma once

#include "Individuo.h"

class IVistaCruce {
  public:
    virtual ~IVistaCruce() = default;
    // The cross site is settled, before any child bit is built.
    virtual void MostrarSitio() = 0;
    // Both children are complete.
    virtual void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                     const TIndividuo& hijo2) = 0;
};
