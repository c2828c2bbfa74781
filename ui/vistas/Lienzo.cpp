/*
 * Collects shapes and press regions into a drawing, and measures and breaks texts by an estimate,
 * with no font at hand. Each drawing method of the canvas appends to one list of shapes, and the
 * composed marks rely on later shapes covering earlier ones, so the order of calls is part of the
 * picture. The final dibujo moves both lists out, which ends the canvas's use. The text helpers
 * all measure with AnchoDeTexto, so their line breaks and margins agree with each other.
 */
#include "Lienzo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using win::Color;
using win::PointF;
using win::Shape;

constexpr Color kFondoRojo = Color::rgb(253, 226, 226);
constexpr Color kFondoAzul = Color::rgb(222, 230, 252);
constexpr Color kMarca = Color::rgb(255, 214, 0);
// The title's place and size.
constexpr PointF kTitulo{10, 14};
constexpr double kTamTitulo = 15;
// How far the ring of a marked bit stands out of the bit.
constexpr double kAnilloMarca = 7;

// Ten colours apart from each other and from the parents' red and blue.
constexpr std::array<Color, 10> kColores{Color::rgb(242, 142, 43),  Color::rgb(89, 161, 79),
                                         Color::rgb(237, 201, 72),  Color::rgb(176, 122, 161),
                                         Color::rgb(118, 183, 178), Color::rgb(255, 157, 167),
                                         Color::rgb(156, 117, 95),  Color::rgb(186, 176, 172),
                                         Color::rgb(73, 152, 148),  Color::rgb(211, 114, 149)};

}  // namespace

double AnchoDeTexto(std::string_view t, double tam) {
    // A code point each byte that does not continue one; a wide face's average advance.
    const auto puntos = std::count_if(
        t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<double>(puntos) * tam * 0.6;
}

std::vector<std::string> Partir(std::string_view t, double ancho, double tam) {
    std::vector<std::string> lineas;
    std::string linea;
    std::size_t desde = 0;
    while (desde < t.size()) {
        // With no space left, find gives npos and the end of the text is taken instead; desde then
        // passes the end and the loop stops.
        const std::size_t espacio = std::min(t.find(' ', desde), t.size());
        const std::string_view palabra = t.substr(desde, espacio - desde);
        desde = espacio + 1;
        // Spaces in a row, or at either end, give empty words; skipping them leaves single spaces
        // in the lines.
        if (palabra.empty()) {
            continue;
        }
        const std::string con =
            linea.empty() ? std::string(palabra) : linea + " " + std::string(palabra);
        // A word goes on an empty line without being measured, so one too long for the width does
        // not leave an empty line before it.
        if (!linea.empty() && AnchoDeTexto(con, tam) > ancho) {
            lineas.push_back(std::move(linea));
            linea = std::string(palabra);
        } else {
            linea = con;
        }
    }
    // An empty text still gives one empty line, so a caller that spaces by the number of lines
    // less one gets 0, not a negative height.
    if (!linea.empty() || lineas.empty()) {
        lineas.push_back(std::move(linea));
    }
    return lineas;
}

std::vector<std::string> PartirEnPiezas(const std::vector<std::string>& piezas,
                                        std::string_view entre, double ancho, double tam) {
    std::vector<std::string> lineas;
    for (const std::string& pieza : piezas) {
        if (!lineas.empty()) {
            // The last line may be the tail of a piece that was broken, and the next piece joins
            // it if it fits. The separator is dropped where a new line starts.
            std::string con = lineas.back() + std::string(entre) + pieza;
            if (AnchoDeTexto(con, tam) <= ancho) {
                lineas.back() = std::move(con);
                continue;
            }
        }
        for (std::string& linea : Partir(pieza, ancho, tam)) {
            lineas.push_back(std::move(linea));
        }
    }
    return lineas;
}

double DentroDe(double x, double anchoTexto, double anchoDibujo) {
    constexpr double kMargen = 4;
    const double medio = anchoTexto / 2 + kMargen;
    // A text 60 wide needs its middle 34 from each edge: in a picture 300 wide, x = 10 becomes 34
    // and x = 295 becomes 266. One too wide for both margins is centred, since std::clamp needs
    // its lower bound not above its upper one.
    return medio * 2 >= anchoDibujo ? anchoDibujo / 2 : std::clamp(x, medio, anchoDibujo - medio);
}

win::Color ColorIndividuo(int individuo) {
    // Individuals count from 1; a number outside 1 to 10 takes the colour of the nearest end.
    return kColores[static_cast<std::size_t>(std::clamp(individuo, 1, 10) - 1)];
}

Lienzo::Lienzo(std::string_view titulo, win::Size tam) : tam_(tam) {
    // The title goes in as the first shape, so what is drawn later can cover it.
    texto(kTitulo, titulo, kTamTitulo, kTinta, win::Align::Left, true);
}

void Lienzo::texto(PointF en, std::string_view t, double tam, Color color, win::Align al,
                   bool negrita) {
    formas_.push_back(Shape::label(en, t, tam, color, al, negrita));
}

void Lienzo::caja(PointF a, PointF b, std::optional<Color> relleno, std::optional<Color> borde,
                  double ancho) {
    formas_.push_back(Shape::rectangle(a, b, relleno, borde, ancho));
}

void Lienzo::linea(PointF a, PointF b, Color color, double ancho) {
    formas_.push_back(Shape::line(a, b, color, ancho));
}

void Lienzo::polilinea(std::vector<PointF> puntos, Color color, double ancho) {
    formas_.push_back(Shape::polyline(std::move(puntos), color, ancho));
}

void Lienzo::poligono(std::vector<PointF> esquinas, Color relleno) {
    formas_.push_back(Shape::polygon(std::move(esquinas), relleno));
}

void Lienzo::sector(PointF centro, double radio, double inicio, double ancho, Color relleno,
                    std::optional<Color> borde, double grosor) {
    formas_.push_back(Shape::sector(centro, radio, inicio, ancho, relleno, borde, grosor));
}

void Lienzo::circulo(PointF centro, double radio, std::optional<Color> relleno,
                     std::optional<Color> borde, double ancho) {
    formas_.push_back(Shape::circle(centro, radio, relleno, borde, ancho));
}

void Lienzo::bit(PointF centro, double lado, bool valor, int padre, bool marcado) {
    const double medio = lado / 2;
    if (marcado) {
        // A full disc, added first so that the parent's mark leaves only its rim in sight. A
        // square's corners reach 1.41 times half its side, so they stay inside the disc up to a
        // side of about 33.
        circulo(centro, medio + kAnilloMarca, kMarca);
    }
    marcaPadre(centro, padre, medio);
    texto(centro, valor ? "1" : "0", lado * 0.6, padre == 1 ? kRojoPadre1 : kAzulPadre2,
          win::Align::Center, true);
}

void Lienzo::bitEnTexto(PointF centro, double tam, bool valor, int padre, bool marcado) {
    if (marcado) {
        circulo(centro, tam * 0.55, kMarca);
    }
    texto(centro, valor ? "1" : "0", tam, padre == 1 ? kRojoPadre1 : kAzulPadre2,
          win::Align::Center, true);
}

void Lienzo::marcaPadre(PointF centro, int padre, double medio) {
    // Any number other than 1 is drawn as parent 2, as the digits' colours are in bit and
    // bitEnTexto.
    if (padre == 1) {
        caja({centro.x - medio, centro.y - medio}, {centro.x + medio, centro.y + medio}, kFondoRojo,
             kRojoPadre1, 2.0);
    } else {
        circulo(centro, medio, kFondoAzul, kAzulPadre2, 2.0);
    }
}

void Lienzo::muestra(PointF centro, int individuo) {
    caja({centro.x - 7, centro.y - 7}, {centro.x + 7, centro.y + 7}, ColorIndividuo(individuo),
         kGris);
}

void Lienzo::region(std::string_view nombre, win::Shape area) {
    regiones_.push_back({std::string(nombre), std::move(area)});
}

// Callable only on an rvalue, hence the std::move(l).dibujo() of the callers: the lists are moved,
// not copied, and the canvas must not be drawn on afterwards.
win::Drawing Lienzo::dibujo() && {
    return {.size = tam_,
            .background = win::kWhite,
            .shapes = std::move(formas_),
            .regions = std::move(regiones_)};
}
