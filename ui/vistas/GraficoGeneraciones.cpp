/*
 * Plots the largest, mean and smallest fitness and the diversity of each generation made, and puts
 * the same history into a sentence. The heading is laid out before the canvas exists, because on a
 * narrow picture its rows decide how far down the plot starts and how tall the picture is. After
 * that come the axes, the changes of probability, the line of the generation on screen, the curves
 * and the legend. Fitness is read on the left axis, as a share of the best possible, and diversity
 * on the right one, from 0 to 1.
 */
#include "ui/vistas/Generaciones.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Respuestas.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/GeneracionesComun.h"

using conv::intToText;
using win::Align;
using win::Color;
using win::PointF;
using namespace generaciones;

namespace {

// The series, each its colour, width and mark, so that it reads without colour too.
struct Serie {
    const char* nombre;
    Color color;
    double grosor;
    Marca marca;
};

// The order matters: valor picks a series' figure by its index here, so a series moved or added
// needs its case there too.
constexpr Serie kSeries[] = {{"Máximo", kRojo, 3.0, Marca::Cuadrado},
                             {"Promedio", kAzul, 2.0, Marca::Circulo},
                             {"Mínimo", kVerde, 2.0, Marca::Triangulo},
                             {"Diversidad (eje derecho)", kDiversidad, 1.5, Marca::Rombo}};

}  // namespace

TVista GraficoGeneraciones(const TEvolucion& e, int g, int hasta, char32_t sep, int anchoDibujo) {
    const bool estrecho = anchoDibujo < kTamGrafico.width;
    if (!e.empezada()) {
        return sinPulsacion({anchoDibujo, kTamGrafico.height}, "La evolución");
    }
    const auto& gens = e.generaciones();
    const int ultima = static_cast<int>(gens.size()) - 1;
    // The axis reaches whichever is further, the target or the last generation made, so a run past
    // hasta still fits. The 1 keeps xGeneracion from dividing by zero when there is only
    // generation 0.
    const int ancho = std::max({1, hasta, ultima});
    const double mejor = MayorFitness(e.LongCad());
    const double derecha = DerechaDe(anchoDibujo);

    // The probabilities the first generation's matings were drawn with, and the legend: on
    // the designed width beside the title, on a narrow one in rows under it, the plot below.
    const auto probabilidad = [&](std::string_view nombre, const TProbabilidad& valor) {
        return unir({nombre, " ", conv::singleToExactText(valor.motor, sep)});
    };
    const auto probabilidades = [&](const TGeneracion& gen) {
        return unir({probabilidad("Pro Cruce", gen.ProbCruce), " · ",
                     probabilidad("Pro Mut", gen.ProbMut)});
    };
    const std::string desde = unir({"Desde la generación 0: ", probabilidades(gens.front())});
    Renglones cabecera(8, anchoDibujo - 8.0, 36);
    std::vector<PointF> leyenda;
    for (const Serie& s : kSeries) {
        // The entry's width follows how it is drawn below: a 26-pixel line and a gap put the name
        // at 32, and 12 more separate it from the next entry. Change both together.
        leyenda.push_back(estrecho ? cabecera.poner(32 + AnchoDeTexto(s.nombre, 12) + 12)
                                   : PointF{});
    }
    std::vector<std::pair<PointF, std::string>> lineasDesde;
    if (estrecho) {
        // Without this the first line of the probabilities could not be told from a legend entry's
        // place: the cursor may still stand in the middle of the legend's last row.
        cabecera.nuevo();
        for (std::string& linea : Partir(desde, anchoDibujo - 16.0, 12)) {
            // Each line claims the whole width between the margins, so the next one is sent to a
            // row of its own.
            lineasDesde.emplace_back(cabecera.poner(anchoDibujo - 16.0), std::move(linea));
        }
    } else {
        lineasDesde.emplace_back(PointF{150, 31}, desde);
    }
    // On the designed width 31 gives a plot from 42 to 196 and a picture 236 tall, the designed
    // figures. On a narrow one everything moves down by the same amount, and the plot keeps its
    // height of 154.
    const double titulos = estrecho ? cabecera.abajo() + 12 : 31;
    const double arriba = titulos + (kArriba - 31), abajo = arriba + (kAbajo - kArriba);
    const double alto = abajo + (kTamGrafico.height - kAbajo);
    Lienzo l("La evolución", {anchoDibujo, static_cast<int>(alto)});
    const auto x = [&](int gen) { return xGeneracion(gen, ancho, derecha); };
    const auto yFitness = [&](double f) {
        // Pixels grow downwards, so a larger fitness gives a smaller y. The clamp keeps a value
        // outside the scale on the plot's edge.
        return abajo - (abajo - arriba) * std::clamp(f / mejor, 0.0, 1.0);
    };
    const auto yParte = [&](double d) {
        return abajo - (abajo - arriba) * std::clamp(d, 0.0, 1.0);
    };

    // The axes with their titles, their round scales, and the best fitness possible.
    l.linea({kIzquierda, arriba}, {kIzquierda, abajo}, kTinta);
    l.linea({derecha, arriba}, {derecha, abajo}, kGris);
    l.linea({kIzquierda, abajo}, {derecha, abajo}, kTinta);
    l.texto({10, titulos}, "fitness", 12, kTinta);
    l.texto({anchoDibujo - 4.0, titulos}, "diversidad", 12, kDiversidad, Align::Right);
    const double paso = Redondo(mejor / 4);
    // Stops a quarter of a step short of the best, whose own label is drawn below and would
    // collide with a tick too near it. With a best of 3969 the step is 1000 and the limit 3719, so
    // the ticks are 0, 1000, 2000 and 3000.
    for (double f = 0; f < mejor - paso / 4; f += paso) {
        l.texto({kIzquierda - 5, yFitness(f)}, real(f, sep), 12, kGris, Align::Right);
        l.linea({kIzquierda, yFitness(f)}, {derecha, yFitness(f)}, kGrisClaro);
    }
    for (const double d : {0.0, 0.5, 1.0}) {
        l.texto({derecha + 5, yParte(d)}, unir({intToText(static_cast<int>(d * 100)), " %"}), 12,
                kDiversidad);
    }
    l.linea({kIzquierda, yFitness(mejor)}, {derecha, yFitness(mejor)}, kTinta, 1.5);
    l.texto({kIzquierda - 5, yFitness(mejor)}, real(mejor, sep), 12, kTinta, Align::Right, true);
    l.texto({kIzquierda + 6, yFitness(mejor) - 9}, "mejor posible", 11, kTinta);
    EjeDeGeneraciones(l, ancho, abajo, abajo + 28, derecha);

    // A mark at each generation whose matings were drawn with other probabilities than the
    // generation before, with the new values.
    for (const auto& [en, linea] : lineasDesde) {
        l.texto(en, linea, 12, kTinta);
    }
    std::vector<std::string> cambios;
    for (int gen = 1; gen <= ultima; ++gen) {
        const TGeneracion& antes = gens[static_cast<std::size_t>(gen - 1)];
        const TGeneracion& ahora = gens[static_cast<std::size_t>(gen)];
        if (antes.ProbCruce == ahora.ProbCruce && antes.ProbMut == ahora.ProbMut) {
            continue;
        }
        // Names only the probability that changed, or both when both did.
        const std::string nuevo =
            antes.ProbCruce == ahora.ProbCruce ? probabilidad("Pro Mut", ahora.ProbMut)
            : antes.ProbMut == ahora.ProbMut   ? probabilidad("Pro Cruce", ahora.ProbCruce)
                                               : probabilidades(ahora);
        // Labels take three heights in turn, 8, 21 and 34 pixels above the foot, so that changes
        // close together do not write over each other. The fourth returns to the first height. The
        // count is read before this change is added to cambios.
        const double fila = static_cast<double>(cambios.size() % 3);
        l.linea({x(gen), arriba}, {x(gen), abajo}, kDiversidad, 1.0);
        l.texto({x(gen) + 3, abajo - 8 - 13 * fila}, nuevo, 11, kTinta);
        cambios.push_back(unir({"en la generación ", intToText(gen), ", ", nuevo}));
    }

    // The generation on screen.
    if (g >= 0 && g <= ultima) {
        l.linea({x(g), arriba - 4}, {x(g), abajo}, kTinta, 1.0);
    }

    // The series, their marks at a few generations, and the legend above.
    const auto valor = [&](int serie, const TGeneracion& gen) {
        switch (serie) {
            case 0:
                return yFitness(gen.Maximo);
            case 1:
                return yFitness(PromedioExacto(gen, e.NumInd()).aproximado());
            case 2:
                return yFitness(gen.Minimo);
            default:
                return yParte(gen.diversidad.aproximado());
        }
    };
    // About ten marks across the axis: one every 3 generations for 30, and one at each generation
    // below 20.
    const int cada = std::max(1, ancho / 10);
    // Drawn from last to first, so that where curves meet the largest fitness lies on top and the
    // diversity underneath.
    for (int s = 3; s >= 0; --s) {
        std::vector<PointF> puntos;
        puntos.reserve(gens.size());
        for (int gen = 0; gen <= ultima; ++gen) {
            puntos.push_back({x(gen), valor(s, gens[static_cast<std::size_t>(gen)])});
        }
        // With generation 0 alone there is a single point and no segment to draw, so a second one
        // is put a hundredth of a pixel to its right.
        if (puntos.size() == 1) {
            puntos.push_back({puntos.front().x + 0.01, puntos.front().y});
        }
        l.polilinea(std::move(puntos), kSeries[s].color, kSeries[s].grosor);
        for (int gen = 0; gen <= ultima; gen += cada) {
            marca(l, kSeries[s].marca, {x(gen), valor(s, gens[static_cast<std::size_t>(gen)])},
                  kSeries[s].color);
        }
    }
    double xLeyenda = 150;
    for (std::size_t k = 0; k < std::size(kSeries); ++k) {
        const Serie& s = kSeries[k];
        // Narrow, the place reserved in the heading is used, so leyenda must hold one entry per
        // series in the order of kSeries; on the designed width a running x takes its place.
        const PointF en = estrecho ? leyenda[k] : PointF{xLeyenda, 14};
        l.linea(en, {en.x + 26, en.y}, s.color, s.grosor);
        marca(l, s.marca, {en.x + 13, en.y}, s.color);
        l.texto({en.x + 32, en.y}, s.nombre, 12, kTinta);
        // Allows 7 pixels a byte, after the 32 before the name and with 20 of gap: "Promedio", 8
        // bytes, moves the next entry on by 108.
        xLeyenda += 32 + 7.0 * static_cast<double>(std::string_view(s.nombre).size()) + 20;
    }

    const TGeneracion& primera = gens.front();
    const TGeneracion& fin = gens.back();
    const auto deA = [&](const TRacional& a, const TRacional& b) {
        return unir({"de ", real(a, sep), " a ", real(b, sep)});
    };
    // Turns a float fitness into an exact whole number, so that real can write it like the mean; a
    // fraction would be cut off.
    const auto entero = [](float fitness) { return TRacional(static_cast<std::int64_t>(fitness)); };
    std::string texto =
        unir({"Evolución de ",
              intToText(ultima + 1),
              ultima == 0 ? " generación" : " generaciones",
              ", de la 0 a la ",
              intToText(ultima),
              ": el máximo va ",
              deA(entero(primera.Maximo), entero(fin.Maximo)),
              ", el promedio ",
              deA(PromedioExacto(primera, e.NumInd()), PromedioExacto(fin, e.NumInd())),
              ", el mínimo ",
              deA(entero(primera.Minimo), entero(fin.Minimo)),
              " y la diversidad del ",
              real(100 * primera.diversidad, sep, 1),
              " % al ",
              real(100 * fin.diversidad, sep, 1),
              " %. El mejor fitness posible es ",
              real(mejor, sep),
              ". Desde la generación 0, ",
              probabilidades(primera),
              cambios.empty() ? std::string() : unir({"; cambian ", lista(cambios)}),
              ". En pantalla, la generación ",
              intToText(g),
              "."});
    return {std::move(l).dibujo(), texto};
}
