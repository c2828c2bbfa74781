// The roulette wheel the stages draw: its slices, their numbers, and the pointer where a throw
// falls.
#pragma once

#include <string>
#include <vector>

#include "ui/modelo/Pulsacion.h"
#include "ui/modelo/Regiones.h"
#include "ui/modelo/Tramos.h"
#include "ui/vistas/Lienzo.h"

inline constexpr win::PointF kCentroRuleta{150.0, 150.0};
inline constexpr double kRadioRuleta = 115.0;
// The pointer, from the rim out: the wheel with its pointer stands within kRadioRuleta + 1 +
// kLargoPuntero of the centre.
inline constexpr double kLargoPuntero = 21.0;

// The point at that angle and distance from the centre.
win::PointF EnRueda(double angulo, double radio, win::PointF centro = kCentroRuleta);

// Whether a slice's number fits inside it, on the arc where the numbers stand.
bool CabeNumero(const Tramo& tramo);
// The individuals whose slice is too narrow for its number.
std::vector<int> TramosEstrechos(const TPulsacion& p);

// The wheel: the slices, each a region a press on it chooses, then their numbers over them; the
// chosen individual's slice, if any, drawn again on top, outlined thick. With a fitness sum of 0, a
// grey disc: no slices at all. Where the designed picture has it, unless a centre is given.
void DibujarRuleta(Lienzo& l, const TPulsacion& p, int elegido, win::PointF centro = kCentroRuleta);
// The pointer: a triangle whose first corner, its tip, touches the rim at the angle.
void DibujarPuntero(Lienzo& l, double angulo, win::PointF centro = kCentroRuleta);
