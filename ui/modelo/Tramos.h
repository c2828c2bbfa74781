// The roulette wheel's arithmetic: each individual's slice as wide as its share of "Suma
// Fitness", from the top and clockwise, which end of it belongs to whom, and the slice a throw
// chose.
#pragma once

#include <string>
#include <vector>

#include "ui/modelo/Pulsacion.h"

// A slice or a draw at a share of "Suma Fitness" stands at that share of the whole turn, from
// the top, clockwise; 0 when the sum is 0.
double AnguloRuleta(const TPulsacion& p, double suma);

// An individual's slice. Selection walks the running sum until it reaches the target, so a
// slice holds its upper end and not its lower one, except the first, which holds 0 too.
struct Tramo {
    int individuo = 0;
    double desde = 0.0, hasta = 0.0;   // as fitness sums
    double inicio = 0.0, ancho = 0.0;  // in degrees

    // An individual of fitness 0 has no slice: the running sum does not grow at it.
    bool existe() const { return hasta > desde; }
};

std::vector<Tramo> Tramos(const TPulsacion& p);
// The slice of the individual a throw chose.
Tramo TramoElegido(const TPulsacion& p, int individuo);
// A throw's target with as many decimals as tell it from both ends of its slice.
int DecimalesDelObjetivo(double objetivo, const Tramo& tramo);
// Its ends and which of them it holds, with that many decimals: "de 0 a 2916, los dos
// incluidos", "más de 12920 y hasta 15624 incluido".
std::string Extremos(const Tramo& tramo, char32_t sep, int decimales);
// The individuals without a slice.
std::vector<int> SinTramo(const TPulsacion& p);
