// The drawing vocabulary of the stage pictures: their size, their colours, and the few kinds
// of mark they are made of, over the window library's shapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Drawing.h"

// The pictures' designed size.
inline constexpr win::Size kTamDibujo{480, 290};

inline constexpr win::Color kTinta = win::Color::rgb(34, 34, 34);
inline constexpr win::Color kGris = win::Color::rgb(110, 110, 110);
inline constexpr win::Color kVerdeClaro = win::Color::rgb(205, 235, 197);
inline constexpr win::Color kGrisClaro = win::Color::rgb(224, 224, 224);
// Red and blue are the parents'.
inline constexpr win::Color kRojoPadre1 = win::kRed;
inline constexpr win::Color kAzulPadre2 = win::kBlue;

// The colour an individual keeps through every stage, apart from the parents' red and blue.
win::Color ColorIndividuo(int individuo);

// How wide a text stands at a size, a little more than the faces the pictures are shown in
// take: where a picture is drawn for a narrow width, what runs longer goes on another line.
double AnchoDeTexto(std::string_view t, double tam);
// The text in lines no wider than that at the size, broken between words; a word longer than
// the width stands on a line of its own.
std::vector<std::string> Partir(std::string_view t, double ancho, double tam);
// Where a text that wide centred at x goes to stay in a picture that wide, a few pixels from
// its edges.
double DentroDe(double x, double anchoTexto, double anchoDibujo);
// The pieces one after another with that between them, in lines no wider than that, broken
// between pieces; a piece longer than a line broken between its words.
std::vector<std::string> PartirEnPiezas(const std::vector<std::string>& piezas,
                                        std::string_view entre, double ancho, double tam);

class Lienzo {
  public:
    // A picture of that size with its title at the top left.
    explicit Lienzo(std::string_view titulo, win::Size tam = kTamDibujo);

    void texto(win::PointF en, std::string_view t, double tam, win::Color color,
               win::Align al = win::Align::Left, bool negrita = false);
    void caja(win::PointF a, win::PointF b, std::optional<win::Color> relleno,
              std::optional<win::Color> borde = {}, double ancho = 1.0);
    void linea(win::PointF a, win::PointF b, win::Color color, double ancho = 1.0);
    void polilinea(std::vector<win::PointF> puntos, win::Color color, double ancho = 1.0);
    void poligono(std::vector<win::PointF> esquinas, win::Color relleno);
    void sector(win::PointF centro, double radio, double inicio, double ancho, win::Color relleno,
                std::optional<win::Color> borde, double grosor);
    void circulo(win::PointF centro, double radio, std::optional<win::Color> relleno,
                 std::optional<win::Color> borde = {}, double ancho = 1.0);

    // A bit in the mark of the parent it comes from: parent 1's a red square, parent 2's a
    // blue circle, so that it reads without colour too; marked, a thick yellow ring.
    void bit(win::PointF centro, double lado, bool valor, int padre, bool marcado = false);
    // A bit in a row of text: the digit in its parent's colour; marked, on a yellow disc.
    void bitEnTexto(win::PointF centro, double tam, bool valor, int padre, bool marcado);
    // The parent's mark alone, small for a legend: a square for parent 1, a circle for 2.
    void marcaPadre(win::PointF centro, int padre, double medio = 6);
    // A small square in the individual's colour.
    void muestra(win::PointF centro, int individuo);

    // A part of the picture a press can choose, under that name; never painted.
    void region(std::string_view nombre, win::Shape area);
    win::Drawing dibujo() &&;

  private:
    win::Size tam_;
    std::vector<win::Shape> formas_;
    std::vector<win::Region> regiones_;
};
