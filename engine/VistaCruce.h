// What the mating step tells whoever shows it: each random draw as it is taken, and the two
// moments it has something to show. The engine declares it; the main window implements it.
#pragma once

#include <cstdint>

#include "Individuo.h"

// One toss of flip: a probability of 1 is decided without a draw; any other is its draw
// compared with the probability.
struct TTirada {
    bool conAzar = true;
    double azar = 0.0;  // the draw, when one was taken
    bool acierto = false;
};

class IVistaCruce {
  public:
    virtual ~IVistaCruce() = default;
    // A selection's draw, that draw times the fitness sum, and the individual where it fell.
    virtual void MostrarSeleccion(double /*azar*/, double /*objetivo*/, int /*individuo*/) {}
    // The toss that decides whether the parents cross.
    virtual void MostrarTiradaCruce(const TTirada& /*tirada*/) {}
    // When they cross, the integer draw the site is taken from.
    virtual void MostrarAzarSitio(std::uint32_t /*azar*/) {}
    // The cross site is settled, before any child bit is built.
    virtual void MostrarSitio() = 0;
    // The mutation toss of one child bit, in the order they are drawn.
    virtual void MostrarMutacion(int /*hijo*/, int /*bit*/, const TTirada& /*tirada*/) {}
    // Both children are complete.
    virtual void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                     const TIndividuo& hijo2) = 0;
};
