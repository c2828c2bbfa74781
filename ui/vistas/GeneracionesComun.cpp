/*
 * Gives the plots of generations their common pieces: series marks, a horizontal scale with round
 * ticks, rows for a narrow heading and the picture shown when nothing has run. A plot asks hay or
 * empezada first, then places everything by xGeneracion, so its curves and the axis ticks agree.
 * Renglones keeps a cursor that each poner moves on, so entries must be placed in reading order.
 */
#include "GeneracionesComun.h"

#include <algorithm>
#include <cmath>

#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/Resultados.h"

namespace generaciones {

using win::Align;
using win::Color;
using win::PointF;

namespace {

void DibujarMarca(Lienzo& l, Marca m, PointF c, Color color, double r) {
    switch (m) {
        case Marca::Cuadrado:
            l.caja({c.x - r, c.y - r}, {c.x + r, c.y + r}, color);
            break;
        case Marca::Circulo:
            l.circulo(c, r, color);
            break;
        case Marca::Triangulo:
            l.poligono({{c.x, c.y - r - 1}, {c.x - r - 1, c.y + r}, {c.x + r + 1, c.y + r}}, color);
            break;
        case Marca::Rombo:
            l.poligono(
                {{c.x, c.y - r - 1}, {c.x - r - 1, c.y}, {c.x, c.y + r + 1}, {c.x + r + 1, c.y}},
                color);
            break;
    }
}

}  // namespace

void marca(Lienzo& l, Marca m, PointF c, Color color, bool hueca) {
    DibujarMarca(l, m, c, color, 4.5);
    // The hollow mark is the same shape again in white, 2 pixels smaller, so whatever lies under
    // its middle is hidden.
    if (hueca) {
        DibujarMarca(l, m, c, win::kWhite, 2.5);
    }
}

std::string cromosomaDe(const TEvolucion& e, const TIndividuo& i) {
    return cromosoma(i, e.LongCad());
}

bool hay(const TEvolucion& e, int g) {
    return e.empezada() && g >= 0 && g < static_cast<int>(e.generaciones().size());
}

TVista sinPulsacion(win::Size tam, std::string_view titulo) {
    Lienzo l(titulo, tam);
    l.texto({tam.width / 2.0, tam.height / 2.0}, kSinPulsacion, 16, kGris, Align::Center);
    return {std::move(l).dibujo(), kSinPulsacion};
}

// For 30 the power is 10; 10 and 20 fall short, so the step is 50. A step of 1 or less gives 1,
// which keeps the ticks on whole numbers.
double Redondo(double paso) {
    if (paso <= 1) {
        return 1;
    }
    const double potencia = std::pow(10.0, std::floor(std::log10(paso)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * potencia >= paso) {
            return m * potencia;
        }
    }
    return 10 * potencia;
}

// ancho must be at least 1, as it divides. The product is taken in double first, so no fraction is
// lost.
double xGeneracion(int gen, int ancho, double derecha) {
    return kIzquierda + (derecha - kIzquierda) * gen / ancho;
}

void EjeDeGeneraciones(Lienzo& l, int ancho, double abajo, double titulo, double derecha) {
    // About a tick each 60 pixels across: five on the designed width, fewer on a narrow one.
    const int marcas = std::clamp(static_cast<int>((derecha - kIzquierda) / 120), 2, 5);
    // For 30 generations and five ticks, 30 / 5 = 6 rounds up to 10: ticks at 0, 10, 20 and 30.
    const int paso = std::max(1, static_cast<int>(Redondo(ancho / static_cast<double>(marcas))));
    for (int gen = 0; gen <= ancho; gen += paso) {
        l.texto({xGeneracion(gen, ancho, derecha), abajo + 12}, conv::intToText(gen), 12, kGris,
                Align::Center);
    }
    l.texto({(kIzquierda + derecha) / 2, titulo}, "generación", 12, kTinta, Align::Center);
}

PointF Renglones::poner(double ancho) {
    // The first test keeps an entry wider than the row at its start instead of leaving an empty
    // row above it.
    if (x_ > izquierda_ && x_ + ancho > derecha_) {
        x_ = izquierda_;
        y_ += kAlto;
    }
    const PointF en{x_, y_};
    x_ += ancho;
    return en;
}

double Renglones::abajo() const {
    // y_ is the middle of a row. With the cursor at the left the row is still empty, so the foot
    // is that of the row before.
    return x_ > izquierda_ ? y_ + kAlto / 2 : y_ - kAlto / 2;
}

void Renglones::nuevo() {
    if (x_ > izquierda_) {
        x_ = izquierda_;
        y_ += kAlto;
    }
}

std::string real(const TRacional& v, char32_t sep, int decimales) {
    return realExacto(v, sep, decimales);
}

}  // namespace generaciones
