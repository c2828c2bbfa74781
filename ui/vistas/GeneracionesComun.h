// What the pictures of "Generaciones" share: their colours, the marks of a plot's series, the
// generations' axis under a plot, the picture of no generation yet, and how a figure is
// written.
#pragma once

#include <string>
#include <string_view>

#include "ui/modelo/Evolucion.h"
#include "ui/modelo/Exacto.h"
#include "ui/modelo/Frases.h"
#include "ui/vistas/Generaciones.h"
#include "ui/vistas/Lienzo.h"

namespace generaciones {

// A plot's area inside its picture; the series' colours and the marks that tell them apart
// without colour.
inline constexpr double kIzquierda = 58, kDerecha = 718, kArriba = 42, kAbajo = 196;
inline constexpr win::Color kRojo = win::Color::rgb(178, 24, 43);
inline constexpr win::Color kAzul = win::Color::rgb(33, 102, 172);
inline constexpr win::Color kVerde = win::Color::rgb(27, 120, 55);
inline constexpr win::Color kDiversidad = win::Color::rgb(120, 120, 120);

enum class Marca { Cuadrado, Circulo, Triangulo, Rombo };

// A series' mark, filled; hollow, its colour round a white middle, for an expectation.
void marca(Lienzo& l, Marca m, win::PointF c, win::Color color, bool hueca = false);

std::string cromosomaDe(const TEvolucion& e, const TIndividuo& i);

// Generation g exists, or the picture says there is nothing yet.
bool hay(const TEvolucion& e, int g);
TVista sinPulsacion(win::Size tam, std::string_view titulo);

// The round step nearest above: 1, 2 or 5 times a power of ten.
double Redondo(double paso);
// Where generation gen stands across a plot of the generations 0 to ancho whose right end is
// at derecha.
double xGeneracion(int gen, int ancho, double derecha = kDerecha);
// The generations' axis under a plot whose foot is at abajo: round ticks, and its title at
// titulo.
void EjeDeGeneraciones(Lienzo& l, int ancho, double abajo, double titulo,
                       double derecha = kDerecha);
// A plot's right end in a picture of that width, as far from its edge as on the designed one.
inline double DerechaDe(int anchoDibujo) {
    return anchoDibujo - (kTamGrafico.width - kDerecha);
}

// A picture's heading drawn for a narrow width: its entries one after another in rows, as a
// line of text runs, from the top left down.
class Renglones {
  public:
    static constexpr double kAlto = 17;
    Renglones(double izquierda, double derecha, double y)
        : izquierda_(izquierda), derecha_(derecha), x_(izquierda), y_(y) {}
    // Where an entry that wide goes: on the row, or at the start of the next.
    win::PointF poner(double ancho);
    void nuevo();          // the next entry at the start of a row
    double abajo() const;  // the foot of the last row
  private:
    double izquierda_, derecha_, x_, y_;
};

// An exact figure as the window reads it: rounded half away from zero, the trailing zeros
// dropped.
std::string real(const TRacional& v, char32_t sep, int decimales = kDecimales);

}  // namespace generaciones
