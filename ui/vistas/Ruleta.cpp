/*
 * Draws a press's slices, their numbers and the pointer on a Lienzo. Angles are in degrees,
 * clockwise from the top, and EnRueda turns them into points. CabeNumero decides both which
 * numbers are drawn and which individuals TramosEstrechos lists, so the two agree.
 */
#include "Ruleta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "convert/NumberText.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Texto.h"

namespace {

using win::PointF;

constexpr double kTamNumero = 14.0;
// The numbers stand at this share of the radius.
constexpr double kRadioNumeros = 0.7;
// Half the pointer's base.
constexpr double kMedioPuntero = 9.0;

double radianes(double grados) {
    return grados * std::numbers::pi / 180.0;
}

void DibujarTramo(Lienzo& l, const Tramo& t, PointF centro, win::Color borde, double grosor) {
    l.sector(centro, kRadioRuleta, t.inicio, t.ancho, ColorIndividuo(t.individuo), borde, grosor);
}

void numeroDelTramo(Lienzo& l, const Tramo& t, PointF centro) {
    if (CabeNumero(t)) {
        l.texto(EnRueda(t.inicio + t.ancho / 2, kRadioRuleta * kRadioNumeros, centro),
                conv::intToText(t.individuo), kTamNumero, kTinta, win::Align::Center, true);
    }
}

}  // namespace

// Sine gives x and minus cosine gives y, because y grows downwards: 90 degrees at radius 100 from
// (150, 150) is (250, 150).
PointF EnRueda(double angulo, double radio, PointF centro) {
    return {centro.x + radio * std::sin(radianes(angulo)),
            centro.y - radio * std::cos(radianes(angulo))};
}

// One digit needs 0.6 * 14 * 1.6 = 13.44 of arc at radius 80.5, about 9.6 degrees; two digits need
// about 19.1.
bool CabeNumero(const Tramo& tramo) {
    const double arco = kRadioRuleta * kRadioNumeros * radianes(tramo.ancho);
    const double numero = 0.6 * kTamNumero * (tramo.individuo >= 10 ? 2 : 1);
    return tramo.existe() && arco >= numero * 1.6;
}

std::vector<int> TramosEstrechos(const TPulsacion& p) {
    std::vector<int> estrechos;
    for (const Tramo& t : Tramos(p)) {
        if (t.existe() && !CabeNumero(t)) {
            estrechos.push_back(t.individuo);
        }
    }
    return estrechos;
}

void DibujarRuleta(Lienzo& l, const TPulsacion& p, int elegido, PointF centro) {
    // Written as a negation so that a NaN sum also ends here.
    if (!(p.SumaFitness > 0.0f)) {
        l.circulo(centro, kRadioRuleta, kGrisClaro, kGris);
        return;
    }
    const std::vector<Tramo> t = Tramos(p);
    for (const Tramo& cada : t) {
        if (cada.existe()) {
            DibujarTramo(l, cada, centro, win::kWhite, 1.0);
            l.region(NombreDeTramo(cada.individuo),
                     win::Shape::sector(centro, kRadioRuleta, cada.inicio, cada.ancho, {}));
        }
    }
    // A second pass, so that no neighbouring slice is painted over a number.
    for (const Tramo& cada : t) {
        numeroDelTramo(l, cada, centro);
    }
    // elegido counts from 1; 0 or a number past the end highlights nothing. The redrawn slice
    // covers its number, which is therefore drawn again.
    if (elegido >= 1 && elegido <= static_cast<int>(t.size()) && t[elegido - 1].existe()) {
        DibujarTramo(l, t[elegido - 1], centro, kTinta, 3.0);
        numeroDelTramo(l, t[elegido - 1], centro);
    }
}

// lado is at right angles to the radius. At angle 0 around (150, 150) the tip is (150, 34) and the
// base corners are (159, 13) and (141, 13).
void DibujarPuntero(Lienzo& l, double angulo, PointF centro) {
    const double a = radianes(angulo);
    const PointF punta = EnRueda(angulo, kRadioRuleta + 1, centro);
    const PointF base = EnRueda(angulo, kRadioRuleta + 1 + kLargoPuntero, centro);
    const PointF lado{kMedioPuntero * std::cos(a), kMedioPuntero * std::sin(a)};
    l.poligono({punta, {base.x + lado.x, base.y + lado.y}, {base.x - lado.x, base.y - lado.y}},
               kTinta);
}
