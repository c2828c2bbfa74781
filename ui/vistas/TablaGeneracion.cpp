/*
 * Draws one generation as a table and builds, in the same pass, a text that tells its rows in
 * words. Column places are first fitted to the width asked for, then moved for long chromosomes;
 * after that come the headers, a row for each individual and three rows of totals under a line.
 * Shares stay exact rationals until they are formatted, so the totals do not add up rounded cells.
 */
#include "ui/vistas/Generaciones.h"

#include <algorithm>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/GeneracionesComun.h"

using conv::intToText;
using win::Align;
using win::Color;
using namespace generaciones;

namespace {

// The table's columns, by the right end of each but the chromosome's left end: on the designed
// width, and on the narrowest it is drawn at, its headers shortened there.
struct Columnas {
    // The order of the fields is the order of the values in kAncha, kEstrecha and the braces of
    // ColumnasPara; a new column has to take the same place in all of them.
    double individuo, muestra, cromosoma, valor, fitness, parte, esperado, elegido;
};
constexpr Columnas kAncha{28, 38, 50, 150, 208, 270, 334, 392};
constexpr Columnas kEstrecha{20, 26, 34, 108, 150, 196, 244, 292};
constexpr double kYCabecera = 35, kYPrimera = 53, kAltoFila = 18;

// The columns for a width, between those two.
Columnas ColumnasPara(int ancho) {
    // t is 0 at the full width and 1 at kAnchoMinimo, and the clamp keeps widths beyond either end
    // on the nearer set. The cast avoids an integer division. Halfway, t is 0.5 and the chromosome
    // column starts at 50 + (34 - 50) * 0.5 = 42.
    const double t = std::clamp(
        static_cast<double>(kTamTabla.width - ancho) / (kTamTabla.width - kAnchoMinimo), 0.0, 1.0);
    const auto entre = [t](double a, double b) { return a + (b - a) * t; };
    return {entre(kAncha.individuo, kEstrecha.individuo), entre(kAncha.muestra, kEstrecha.muestra),
            entre(kAncha.cromosoma, kEstrecha.cromosoma), entre(kAncha.valor, kEstrecha.valor),
            entre(kAncha.fitness, kEstrecha.fitness),     entre(kAncha.parte, kEstrecha.parte),
            entre(kAncha.esperado, kEstrecha.esperado),   entre(kAncha.elegido, kEstrecha.elegido)};
}
constexpr double kTamTexto = 13;
constexpr Color kMarcaEsquema = Color::rgb(255, 214, 0);

}  // namespace

// Returns the drawing with its text. marcado may be null, and then no bits are marked; g is
// checked before it is used as an index.
TVista TablaGeneracion(const TEvolucion& e, int g, char32_t sep, const TEsquema* marcado,
                       int anchoDibujo) {
    if (!hay(e, g)) {
        return sinPulsacion({anchoDibujo, kTamTabla.height}, "La generación");
    }
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    // Without crosses the generation has not been selected from yet, so the chosen counts show as
    // a dash in the table and as "aún no" in the text.
    const bool hecha = !gen.cruces.empty();
    const int n = e.NumInd();
    const Columnas col = ColumnasPara(anchoDibujo);
    const double kXIndividuo = col.individuo, kXMuestra = col.muestra, kXCromosoma = col.cromosoma,
                 kXValor = col.valor, kXFitness = col.fitness, kXParte = col.parte,
                 kXEsperado = col.esperado, kXElegido = col.elegido;
    // The short headers start below the midpoint between the two designed widths.
    const bool corta = anchoDibujo < (kTamTabla.width + kAnchoMinimo) / 2;
    Lienzo l(unir({"Generación ", intToText(g)}), {anchoDibujo, kTamTabla.height});
    // The digits are all as wide. Chromosomes longer than a press's push the figures right,
    // the nearest column most, into the room the narrow ones leave.
    const double digito = kTamTexto * 0.556;
    // Six digits fit as designed, and the max keeps shorter chromosomes from pulling columns left.
    // Ten digits add 4 * 7.228, about 28.9: x and fitness move by all of it, the share by 14.5,
    // the expected count by 9.6 and the chosen count not at all.
    const double mas = std::max(0, e.LongCad() - 6) * digito;
    const double xValor = kXValor + mas, xFitness = kXFitness + mas, xParte = kXParte + mas / 2,
                 xEsperado = kXEsperado + mas / 3;
    const auto cabecera = [&](double x, std::string_view t, Align a) {
        l.texto({x, kYCabecera}, t, 12, kGris, a);
    };
    cabecera(kXCromosoma, "Cromosoma", Align::Left);
    cabecera(xValor, "x", Align::Right);
    cabecera(xFitness, "Fitness", Align::Right);
    cabecera(xParte, "Parte", Align::Right);
    cabecera(xEsperado, corta ? "Esp." : "Esperado", Align::Right);
    cabecera(kXElegido, corta ? "Eleg." : "Elegido", Align::Right);
    std::string texto = unir({"Generación ", intToText(g), ". "});
    TRacional maxParte;
    // Individuals count from 1, in Poblacion and elegido alike, so the first row's y takes i - 1.
    for (int i = 1; i <= n; ++i) {
        const TIndividuo& ind = gen.Poblacion[i];
        const double y = kYPrimera + (i - 1) * kAltoFila;
        const TRacional p = Parte(gen, i);
        maxParte = max(maxParte, p);
        const std::string elegido = hecha ? intToText(gen.elegido[i]) : "—";
        if (marcado != nullptr && Cumple(*marcado, ind)) {
            // The fixed bits of the instance, each behind its digit.
            for (int k = 1; k <= e.LongCad(); ++k) {
                // k counts bits from 1 while the scheme's text is indexed from 0; a '*' leaves its
                // bit free and unmarked.
                if (marcado->texto[static_cast<std::size_t>(k - 1)] != '*') {
                    const double x = kXCromosoma + 6 + (k - 1) * digito;
                    // The boxes go down before the row's text, which would otherwise be hidden
                    // under them. The extra half pixel on each side makes the boxes of
                    // neighbouring bits overlap, leaving no gap.
                    l.caja({x - 0.5, y - 8}, {x + digito + 0.5, y + 8}, kMarcaEsquema);
                }
            }
        }
        l.texto({kXIndividuo, y}, intToText(i), kTamTexto, kTinta, Align::Right, true);
        l.muestra({kXMuestra + 4, y}, i);
        l.texto({kXCromosoma + 6, y}, cromosomaDe(e, ind), kTamTexto, kTinta);
        l.texto({xValor, y}, intToText(ind.X), kTamTexto, kTinta, Align::Right);
        l.texto({xFitness, y}, real(ind.Fitness, sep), kTamTexto, kTinta, Align::Right);
        l.texto({xParte, y}, real(p, sep, 3), kTamTexto, kTinta, Align::Right);
        // The expected count is the share times the population: 10 individuals and a share of 0.25
        // give 2.5.
        l.texto({xEsperado, y}, real(n * p, sep, 2), kTamTexto, kTinta, Align::Right);
        l.texto({kXElegido, y}, elegido, kTamTexto, kTinta, Align::Right, true);
        // Uses the same formatting and decimals as the cells, so that the text and the picture
        // give the same figures.
        texto += unir({"Individuo ", intToText(i), ": ", cromosomaDe(e, ind), ", x ",
                       intToText(ind.X), ", fitness ", real(ind.Fitness, sep), ", parte ",
                       real(p, sep, 3), ", esperado ", real(n * p, sep, 2), ", elegido ",
                       hecha ? intToText(gen.elegido[i]) : "aún no", ". "});
    }
    // Half a row below the last individual: with 10 of them the last row is at 215 and the line at
    // 224.
    const double yLinea = kYPrimera + n * kAltoFila - 9;
    l.linea({8, yLinea}, {anchoDibujo - 8.0, yLinea}, kGris);
    // With no fitness to share out, the sum row shows 0 for the share and the expected count
    // instead of 1 and n.
    const bool suma = gen.SumaFitness > 0.0f;
    const struct {
        const char* nombre;
        std::string fitness, parte, esperado, elegido;
    } totales[] = {
        {"Suma", real(gen.SumaFitness, sep), suma ? "1" : "0", intToText(suma ? n : 0),
         hecha ? intToText(n) : "—"},
        {"Promedio", real(PromedioExacto(gen, n), sep), real(TRacional(1, n), sep, 3), "1", ""},
        {"Máximo", real(gen.Maximo, sep), real(maxParte, sep, 3), real(n * maxParte, sep, 2), ""},
    };
    // The rows start 13 below the line and keep the table's row height. Only their fitness goes
    // into the text.
    for (std::size_t t = 0; t < std::size(totales); ++t) {
        const double y = yLinea + 13 + static_cast<double>(t) * kAltoFila;
        l.texto({kXCromosoma + 6, y}, totales[t].nombre, kTamTexto, kTinta, Align::Left, true);
        l.texto({xFitness, y}, totales[t].fitness, kTamTexto, kTinta, Align::Right, true);
        l.texto({xParte, y}, totales[t].parte, kTamTexto, kTinta, Align::Right);
        l.texto({xEsperado, y}, totales[t].esperado, kTamTexto, kTinta, Align::Right);
        l.texto({kXElegido, y}, totales[t].elegido, kTamTexto, kTinta, Align::Right, true);
        texto += unir({totales[t].nombre, ": fitness ", totales[t].fitness, ". "});
    }
    // The drawing is moved out of l, so everything has to be drawn before this.
    return {std::move(l).dibujo(), texto};
}
