// The roulette wheel the stages draw: each individual's slice as wide as its share of "Suma
// Fitness", from the top and clockwise, and the pointer where a throw falls.
#pragma once

#include <string>
#include <vector>

#include "ui/Lienzo.h"
#include "ui/Pulsacion.h"

inline constexpr win::PointF kCentroRuleta{150.0, 150.0};
inline constexpr double kRadioRuleta = 115.0;

// A slice or a draw at a share of "Suma Fitness" stands at that share of the whole turn, from
// the top, clockwise; 0 when the sum is 0.
double AnguloRuleta(const TPulsacion& p, double suma);
// The point at that angle and distance from the centre.
win::PointF EnRueda(double angulo, double radio);

// An individual's slice. Selection walks the running sum until it reaches the target, so a
// slice holds its upper end and not its lower one, except the first, which holds 0 too.
struct Tramo {
    int individuo = 0;
    double desde = 0.0, hasta = 0.0;   // as fitness sums
    double inicio = 0.0, ancho = 0.0;  // in degrees

    // An individual of fitness 0 has no slice: the running sum does not grow at it.
    bool existe() const { return hasta > desde; }
    // Whether its number fits inside it, on the arc where the numbers stand.
    bool cabeNumero() const;
};

std::vector<Tramo> Tramos(const TPulsacion& p);
// The slice of the individual a throw chose.
Tramo TramoElegido(const TPulsacion& p, int individuo);
// A throw's target with as many decimals as tell it from both ends of its slice.
int DecimalesDelObjetivo(double objetivo, const Tramo& tramo);
// Its ends and which of them it holds, with that many decimals: "de 0 a 2916, los dos
// incluidos", "más de 12920 y hasta 15624 incluido".
std::string Extremos(const Tramo& tramo, char32_t sep, int decimales);
// The individuals without a slice, and those whose slice is too narrow for its number.
std::vector<int> SinTramo(const TPulsacion& p);
std::vector<int> TramosEstrechos(const TPulsacion& p);

// The region of an individual's slice: "individuo 3".
std::string NombreDeTramo(int individuo);
// The wheel: the slices, each a region a press on it chooses, then their numbers over them; the
// chosen individual's slice, if any, drawn again on top, outlined thick. With a fitness sum of 0, a
// grey disc: no slices at all.
void DibujarRuleta(Lienzo& l, const TPulsacion& p, int elegido);
// The pointer: a triangle whose first corner, its tip, touches the rim at the angle.
void DibujarPuntero(Lienzo& l, double angulo);
