/*
 * Works out the wheel's geometry from a press and draws it. Tramos turns the fitness values into
 * slices by a running sum, and the other functions that need slices call it afresh, so no state is
 * kept between calls. Angles are in degrees, clockwise from the top, and become points through
 * EnRueda or radians just before the trigonometry. The wheel must be drawn before its pointer if
 * the pointer is to lie on top.
 */
#include "Ruleta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "convert/NumberText.h"
#include "ui/Frases.h"
#include "ui/Texto.h"

namespace {

using win::PointF;

constexpr double kTamNumero = 14.0;
// The numbers stand at this share of the radius.
constexpr double kRadioNumeros = 0.7;
// The pointer: from the rim out, and half its base.
constexpr double kLargoPuntero = 21.0;
constexpr double kMedioPuntero = 9.0;

double radianes(double grados) {
    return grados * std::numbers::pi / 180.0;
}

void dibujarTramo(Lienzo& l, const Tramo& t, win::Color borde, double grosor) {
    l.sector(kCentroRuleta, kRadioRuleta, t.inicio, t.ancho, ColorIndividuo(t.individuo), borde,
             grosor);
}

void numeroDelTramo(Lienzo& l, const Tramo& t) {
    if (t.cabeNumero()) {
        l.texto(EnRueda(t.inicio + t.ancho / 2, kRadioRuleta * kRadioNumeros),
                conv::intToText(t.individuo), kTamNumero, kTinta, win::Align::Center, true);
    }
}

}  // namespace

double AnguloRuleta(const TPulsacion& p, double suma) {
    // A sum of 25 out of 100 stands at 90 degrees. The test keeps an all-zero population from
    // dividing by zero.
    return p.SumaFitness > 0.0f ? 360.0 * suma / static_cast<double>(p.SumaFitness) : 0.0;
}

PointF EnRueda(double angulo, double radio) {
    // Sine goes to x and cosine, subtracted, to y because y grows downwards on the canvas: angle 0
    // is the top and 90 the right-hand side, (265, 150) on the rim.
    return {kCentroRuleta.x + radio * std::sin(radianes(angulo)),
            kCentroRuleta.y - radio * std::cos(radianes(angulo))};
}

bool Tramo::cabeNumero() const {
    // Arc length is radius times angle in radians. At radius 80.5 a one-digit number asks for
    // 13.44 of arc, a slice of about 9.6 degrees; two digits ask for twice that, about 19.1
    // degrees.
    const double arco = kRadioRuleta * kRadioNumeros * radianes(ancho);
    const double numero = 0.6 * kTamNumero * (individuo >= 10 ? 2 : 1);
    return existe() && arco >= numero * 1.6;
}

std::vector<Tramo> Tramos(const TPulsacion& p) {
    std::vector<Tramo> t;
    double suma = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        const double hasta = suma + static_cast<double>(p.Poblacion[i].Fitness);
        const double inicio = AnguloRuleta(p, suma);
        // The width is the difference of two angles taken from the running sum, so neighbours
        // share an edge exactly and rounding opens no gap between them. An individual of fitness 0
        // still gets an entry, which keeps individual i at index i - 1.
        t.push_back({i, suma, hasta, inicio, AnguloRuleta(p, hasta) - inicio});
        suma = hasta;
    }
    return t;
}

std::vector<int> SinTramo(const TPulsacion& p) {
    std::vector<int> sin;
    for (const Tramo& t : Tramos(p)) {
        if (!t.existe()) {
            sin.push_back(t.individuo);
        }
    }
    return sin;
}

std::vector<int> TramosEstrechos(const TPulsacion& p) {
    std::vector<int> estrechos;
    for (const Tramo& t : Tramos(p)) {
        if (t.existe() && !t.cabeNumero()) {
            estrechos.push_back(t.individuo);
        }
    }
    return estrechos;
}

Tramo TramoElegido(const TPulsacion& p, int individuo) {
    const std::vector<Tramo> tramos = Tramos(p);
    // The clamp brings a number outside the population to the nearest individual. It needs NumInd
    // to be at least 1, since there is no slice to return otherwise.
    return tramos[static_cast<std::size_t>(std::clamp(individuo, 1, p.NumInd) - 1)];
}

int DecimalesDelObjetivo(double objetivo, const Tramo& tramo) {
    return std::max(decimalesParaDistinguir(objetivo, tramo.desde),
                    decimalesParaDistinguir(objetivo, tramo.hasta));
}

std::string Extremos(const Tramo& tramo, char32_t sep, int decimales) {
    const std::string desde = real(tramo.desde, sep, decimales);
    const std::string hasta = real(tramo.hasta, sep, decimales);
    return tramo.individuo == 1 ? unir({"de ", desde, " a ", hasta, ", los dos incluidos"})
                                : unir({"más de ", desde, " y hasta ", hasta, " incluido"});
}

std::string NombreDeTramo(int individuo) {
    return "individuo " + conv::intToText(individuo);
}

void DibujarRuleta(Lienzo& l, const TPulsacion& p, int elegido) {
    // Written as a negation so that a sum that is not a number also ends in the grey disc.
    if (!(p.SumaFitness > 0.0f)) {
        l.circulo(kCentroRuleta, kRadioRuleta, kGrisClaro, kGris);
        return;
    }
    const std::vector<Tramo> t = Tramos(p);
    for (const Tramo& cada : t) {
        if (cada.existe()) {
            dibujarTramo(l, cada, win::kWhite, 1.0);
            l.region(NombreDeTramo(cada.individuo),
                     win::Shape::sector(kCentroRuleta, kRadioRuleta, cada.inicio, cada.ancho, {}));
        }
    }
    // The numbers wait for a second pass, so that no slice or border drawn later covers one.
    for (const Tramo& cada : t) {
        numeroDelTramo(l, cada);
    }
    // An elegido of 0 picks no slice. Redrawing the chosen slice paints over its number, which is
    // why the number is drawn again after it.
    if (elegido >= 1 && elegido <= static_cast<int>(t.size()) && t[elegido - 1].existe()) {
        dibujarTramo(l, t[elegido - 1], kTinta, 3.0);
        numeroDelTramo(l, t[elegido - 1]);
    }
}

void DibujarPuntero(Lienzo& l, double angulo) {
    const double a = radianes(angulo);
    const PointF punta = EnRueda(angulo, kRadioRuleta + 1);
    const PointF base = EnRueda(angulo, kRadioRuleta + 1 + kLargoPuntero);
    // Half the base, at right angles to the radius. At angle 0 the tip is (150, 34) and the base
    // runs from (141, 13) to (159, 13).
    const PointF lado{kMedioPuntero * std::cos(a), kMedioPuntero * std::sin(a)};
    l.poligono({punta, {base.x + lado.x, base.y + lado.y}, {base.x - lado.x, base.y - lado.y}},
               kTinta);
}
