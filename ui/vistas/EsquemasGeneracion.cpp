/*
 * Shows how schemata fare in an evolution, from rows already worked out in a TFilasEsquemas. One
 * view sets out a single generation as a table, or as cards on a narrow picture, and closes with
 * the theorem's expectation, a verdict and one written calculation. The other plots instances over
 * the generations against what the previous generation led one to expect. Both first check that
 * the rows cover what they are about to index, and settle their layout before building the canvas,
 * whose size is fixed from then on. Cells are formatted once and serve both the picture and its
 * text.
 */
#include "ui/vistas/Generaciones.h"

#include <algorithm>
#include <array>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/GeneracionesComun.h"

using conv::intToText;
using win::Align;
using win::Color;
using win::PointF;
using namespace generaciones;

namespace {

// Laid down before the row's text, which would otherwise be covered.
constexpr Color kFilaElegida = Color::rgb(255, 242, 179);

}  // namespace

// Writes the expectation out with its numbers: selection × (1 − crossover probability × cuts/sites
// − order × mutation probability). The result is multiplied as a rational from sobrevive, not from
// the printed figures, so rounding in the display does not reach it. The bracket and sobrevive
// must go on describing the same factor.
std::string Sustitucion(const TFilaEsquema& f, char32_t sep) {
    const std::string seleccion = real(f.esperadoSeleccion, sep);
    const TRacional producto = f.esperadoSeleccion * f.sobrevive;
    // Every figure but the schema's selection and the product is written whole: the
    // probabilities have at most 24 decimals, the sites are a fraction.
    const bool exacto = f.esperadoSeleccion.exactoCon(kDecimales) && producto.exactoCon(kDecimales);
    // Swaps the leading hyphen for the same minus sign the bracket uses; other figures pass
    // unchanged.
    const auto conMenos = [](std::string t) {
        return t.starts_with('-') ? unir({"−", std::string_view(t).substr(1)}) : t;
    };
    std::string frase =
        unir({f.esquema.texto, ": ", seleccion, " × (1 − ", realExacto(f.proCruce, sep, 24), " × ",
              intToText(f.cortes), "/", intToText(f.sitios), " − ", intToText(f.orden), " × ",
              realExacto(f.proMut, sep, 24), ")", exacto ? " = " : " ≈ ",
              conMenos(real(producto, sep))});
    // The bracket goes negative once the losses exceed 1: order 4 with mutation 0.3 and no cuts
    // gives 1 − 1.2 = −0.2. The raw product is still shown, followed by the 0 that is expected in
    // its place.
    if (producto.signo() < 0) {
        frase += ", por debajo de 0: se espera 0";
    }
    return frase;
}

// elegido counts schemata from 1, and 0 leaves none highlighted. filas must hold rows for
// generation g; its order decides both the numbering and the region names.
TVista EsquemasGeneracion(const TEvolucion& e, int g, const TFilasEsquemas& filas, int elegido,
                          char32_t sep, int anchoDibujo) {
    // The rows may cover fewer generations than the evolution has, so g is checked against both
    // before filas.de(g).
    if (!hay(e, g) || g >= filas.generaciones()) {
        return sinPulsacion({anchoDibujo, kTamEsquemas.height}, "Esquemas");
    }
    // On the designed width a table, on a narrow one a card for each schema: its figures in
    // lines, the foot's sentences broken to the width, the picture as tall as they take.
    const bool estrecho = anchoDibujo < kTamEsquemas.width;
    // Each column by its right end but the schema's and the instances' left ends, its header
    // over up to three lines, the last at the foot: narrow columns, whatever the face's width.
    struct Columna {
        // The right or the left end of the column's text, as al says.
        double x;
        Align al;
        // Header lines from top to foot; an empty one is skipped, so a short header sits low.
        const char* lineas[3];
        // Put before the figure on a card. Empty for the schema itself, which is the card's title.
        const char* enTarjeta;
    };
    // The order here is the order of the cells built below: one index picks the column, its cell
    // and its card name. Adding or moving a column means changing celdas and the numbered cells in
    // the text too.
    constexpr Columna kColumnas[] = {
        {14, Align::Left, {"", "Esquema", "H"}, ""},
        {108, Align::Right, {"", "Orden", "o(H)"}, "orden"},
        {160, Align::Right, {"", "Longitud", "δ(H)"}, "longitud"},
        {202, Align::Right, {"", "Cortes", "c(H)"}, "cortes"},
        {212, Align::Left, {"", "Instancias", "m: los individuos"}, "instancias"},
        {472, Align::Right, {"", "Fitness", "medio"}, "fitness medio"},
        {544, Align::Right, {"Esperado", "tras", "selección"}, "esperado tras selección"},
        {608, Align::Right, {"En el", "grupo", "de cruce"}, "en el grupo de cruce"},
        {686,
         Align::Right,
         {"Esperado", "tras cruce", "y mutación"},
         "esperado tras cruce y mutación"},
        {770, Align::Right, {"En la", "siguiente", "generación"}, "en la siguiente generación"},
    };
    std::string texto = unir({"Esquemas de la generación ", intToText(g), ". "});
    std::vector<std::string> pares, noCumplen;
    std::string sustitucion;
    // A reference into filas, with no copy of the rows.
    const std::vector<TFilaEsquema>& deG = filas.de(g);
    std::vector<std::array<std::string, std::size(kColumnas)>> filasDeCeldas;
    for (std::size_t k = 0; k < deG.size(); ++k) {
        const TFilaEsquema& f = deG[k];
        const int numero = static_cast<int>(k) + 1;
        const std::string m = intToText(static_cast<std::int32_t>(f.instancias.size()));
        // The count, then the individuals after a colon; with no instances, just 0.
        const std::string cuales = f.instancias.empty() ? m : unir({m, ": ", lista(f.instancias)});
        // Without instances there is no mean, so the cell stays blank in the table and is left out
        // of a card.
        const std::string medio = f.fitnessMedio ? real(*f.fitnessMedio, sep) : "";
        // Sized by kColumnas, so an extra cell fails to compile; a missing one would be left as an
        // empty string.
        const std::array<std::string, std::size(kColumnas)> celdas{f.esquema.texto,
                                                                   intToText(f.orden),
                                                                   intToText(f.longitud),
                                                                   intToText(f.cortes),
                                                                   cuales,
                                                                   medio,
                                                                   real(f.esperadoSeleccion, sep),
                                                                   intToText(f.enGrupo),
                                                                   real(f.esperadoCruce, sep),
                                                                   intToText(f.siguiente)};
        filasDeCeldas.push_back(celdas);
        // Reuses the formatted cells, so the words carry the same rounding as the picture.
        texto += unir({"Esquema ",
                       f.esquema.texto,
                       ": orden ",
                       celdas[1],
                       ", longitud ",
                       celdas[2],
                       ", cortes ",
                       celdas[3],
                       " de ",
                       intToText(f.sitios),
                       ", instancias ",
                       cuales,
                       f.fitnessMedio ? unir({", fitness medio ", medio}) : std::string(),
                       ", esperado tras selección ",
                       celdas[6],
                       ", en el grupo de cruce ",
                       celdas[7],
                       ", esperado tras cruce y mutación ",
                       celdas[8],
                       ", en la generación siguiente ",
                       celdas[9],
                       ". "});
        // Cell 8 is the expectation after crossover and mutation, cell 9 what the next generation
        // holds; the pair goes into the foot's first sentence.
        pares.push_back(unir({f.esquema.texto, " ", celdas[8], " → ", celdas[9]}));
        if (f.porDebajo()) {
            noCumplen.push_back(f.esquema.texto);
        }
        // The chosen row's, or the first's while none is chosen.
        if (numero == std::max(1, elegido)) {
            sustitucion = Sustitucion(f, sep);
        }
    }
    // Remains empty without schemata, in which case a hint is drawn in its place further down.
    std::vector<std::string> pie;
    if (!deG.empty()) {
        // What the theorem expects at least in the next generation, and what is there.
        std::string frase = "Esperado al menos → hay: ";
        for (std::size_t k = 0; k < pares.size(); ++k) {
            frase += unir({k > 0 ? "; " : "", pares[k]});
        }
        const std::string veredicto =
            noCumplen.empty()
                ? "Se cumple en esta generación."
                : unir({"Por debajo en ", lista(noCumplen), ": es lo esperado, no lo seguro."});
        texto += unir({frase, ". ", veredicto, " Cuenta: ", sustitucion, "."});
        pie = {frase, veredicto, sustitucion};
    }

    // A card's lines: the schema in bold, then its figures, each after its name.
    const double anchoLinea = anchoDibujo - 28.0;
    std::vector<std::vector<std::string>> tarjetas;
    // The designed height is the least; cards can only make the picture taller.
    double alto = kTamEsquemas.height;
    if (estrecho) {
        // A measuring pass, ahead of the canvas. It must advance exactly as the drawing pass does:
        // a card with two lines of figures takes 18 + 30 + 8 = 56, so the one after the first
        // starts at 96.
        double y = 40;
        for (const auto& celdas : filasDeCeldas) {
            std::vector<std::string> cifras;
            // Starts at 1 because column 0, the schema, is drawn as the card's title.
            for (std::size_t c = 1; c < std::size(kColumnas); ++c) {
                if (!celdas[c].empty()) {
                    cifras.push_back(unir({kColumnas[c].enTarjeta, " ", celdas[c]}));
                }
            }
            tarjetas.push_back(PartirEnPiezas(cifras, " · ", anchoLinea, 12));
            y += 18 + 15.0 * static_cast<double>(tarjetas.back().size()) + 8;
        }
        std::size_t lineasPie = 0;
        // Breaks with the same width and size as the drawing below. A different break there would
        // make the foot longer or shorter than the room kept for it.
        for (const std::string& frase : pie) {
            lineasPie += Partir(frase, anchoLinea, 12).size();
        }
        alto = std::max(alto, y + 15.0 * static_cast<double>(lineasPie) + 4);
    }
    Lienzo l("Esquemas", {anchoDibujo, static_cast<int>(alto)});
    // On the designed width the foot's three sentences stand 48, 30 and 12 above the bottom.
    double yPie = kTamEsquemas.height - 48.0;
    if (estrecho) {
        double y = 40;
        for (std::size_t k = 0; k < tarjetas.size(); ++k) {
            const int numero = static_cast<int>(k) + 1;
            const double alta = 18 + 15.0 * static_cast<double>(tarjetas[k].size());
            // The highlight goes in before the card's text so that it lies behind it.
            if (numero == elegido) {
                l.caja({6, y - 4}, {anchoDibujo - 4.0, y + alta}, kFilaElegida);
            }
            // A region covers the whole card and carries its number from 1, the same numbering
            // elegido uses.
            l.region(unir({kRegionEsquema, intToText(numero)}),
                     win::Shape::rectangle({4, y - 4}, {anchoDibujo - 4.0, y + alta}, {}));
            l.texto({14, y + 7}, filasDeCeldas[k][0], 13, kTinta, Align::Left, true);
            for (std::size_t i = 0; i < tarjetas[k].size(); ++i) {
                l.texto({14, y + 24 + 15.0 * static_cast<double>(i)}, tarjetas[k][i], 12, kTinta);
            }
            y += alta + 8;
        }
        // The 4 here is the one added to the height when measuring.
        yPie = y + 4;
    } else {
        for (const Columna& c : kColumnas) {
            for (int k = 0; k < 3; ++k) {
                // The three header lines stand at 32, 45 and 58; empty strings leave their place
                // free.
                if (*c.lineas[k] != '\0') {
                    l.texto({c.x, 32.0 + 13 * k}, c.lineas[k], 11, kGris, c.al);
                }
            }
        }
        for (std::size_t k = 0; k < filasDeCeldas.size(); ++k) {
            // Rows stand at 80, 102, 124. Each reaches 11 up and down, so neighbouring regions
            // meet without a gap.
            const double y = 80 + static_cast<double>(k) * 22;
            const int numero = static_cast<int>(k) + 1;
            if (numero == elegido) {
                l.caja({6, y - 11}, {kTamEsquemas.width - 4.0, y + 11}, kFilaElegida);
            }
            l.region(unir({kRegionEsquema, intToText(numero)}),
                     win::Shape::rectangle({4, y - 11}, {kTamEsquemas.width - 4.0, y + 11}, {}));
            // The schema, column 0, is the one cell in bold.
            for (std::size_t c = 0; c < std::size(kColumnas); ++c) {
                l.texto({kColumnas[c].x, y}, filasDeCeldas[k][c], 13, kTinta, kColumnas[c].al,
                        c == 0);
            }
        }
    }
    if (!deG.empty()) {
        double y = yPie;
        for (const std::string& frase : pie) {
            // Both branches give a vector by value, which the range-for keeps alive for the whole
            // loop.
            for (const std::string& linea :
                 estrecho ? Partir(frase, anchoLinea, 12) : std::vector<std::string>{frase}) {
                l.texto({14, y}, linea, 12, kTinta);
                // The 15 must equal the line height used when measuring the narrow foot.
                y += estrecho ? 15 : 18;
            }
        }
    } else {
        // Six bits give \"1*****\". The floor of 0 keeps a zero length from becoming a huge
        // unsigned count.
        const std::string ejemplo(static_cast<std::size_t>(std::max(0, e.LongCad() - 1)), '*');
        const std::string pide = unir({"Escriba un esquema, como 1", ejemplo, ", en una casilla."});
        double y = 80;
        for (const std::string& linea :
             estrecho ? Partir(pide, anchoLinea, 13) : std::vector<std::string>{pide}) {
            l.texto({anchoDibujo / 2.0, y}, linea, 13, kGris, Align::Center);
            y += 17;
        }
    }
    return {std::move(l).dibujo(), texto};
}

// Plots at most as many schemata as there are colours. conPalabras false skips formatting the
// figures for the text, while the picture stays the same.
TVista GraficoDeEsquemas(const TEvolucion& e, int g, int hasta, const TFilasEsquemas& filas,
                         char32_t sep, int anchoDibujo, bool conPalabras) {
    // Unlike the table, this needs rows for the whole evolution: the loop below asks filas for
    // each generation from 0 to the last.
    if (!e.empezada() || filas.generaciones() != static_cast<int>(e.generaciones().size())) {
        return sinPulsacion({anchoDibujo, kTamGraficoEsquemas.height}, "Los esquemas");
    }
    constexpr Color kColores[] = {Color::rgb(118, 42, 131), Color::rgb(230, 97, 1),
                                  Color::rgb(1, 133, 113)};
    constexpr Marca kMarcas[] = {Marca::Cuadrado, Marca::Circulo, Marca::Triangulo};
    constexpr std::string_view kHueco = "hueco: lo esperado, como mínimo";
    const std::vector<TEsquema>& esquemas = filas.esquemas();
    // Further schemata get neither a curve nor a legend entry.
    const std::size_t series = std::min(esquemas.size(), std::size(kColores));
    // The legend beside the title on the designed width; on a narrow one in rows under it.
    const bool estrecho = anchoDibujo < kTamGraficoEsquemas.width;
    Renglones cabecera(8, anchoDibujo - 8.0, 36);
    std::vector<PointF> leyenda;
    for (std::size_t k = 0; k < series; ++k) {
        // An entry takes 32 for the line and its gap, the measured name, and 12 after it. On the
        // designed width entries start at 150, 242 and 334.
        leyenda.push_back(estrecho ? cabecera.poner(32 + AnchoDeTexto(esquemas[k].texto, 12) + 12)
                                   : PointF{150 + 92.0 * static_cast<double>(k), 14});
    }
    // The note on hollow marks takes the last place in leyenda, which leyenda.back() relies on at
    // the end.
    if (series > 0) {
        leyenda.push_back(estrecho ? cabecera.poner(AnchoDeTexto(kHueco, 12) + 12)
                                   : PointF{150 + 92.0 * static_cast<double>(series) + 10, 14});
    }
    // On a narrow picture the axis title follows the legend's rows, and the plot moves down with
    // it.
    const double titulo = estrecho && series > 0 ? cabecera.abajo() + 12 : 31;
    // With the title at 31 the plot runs from 40 to 134.
    const double kArribaE = titulo + 9, kAbajoE = kArribaE + 94;
    const double derecha = DerechaDe(anchoDibujo);
    const auto& gens = e.generaciones();
    const int ultima = static_cast<int>(gens.size()) - 1;
    // At least 1, so that a lone generation 0 still has an axis with some length.
    const int ancho = std::max({1, hasta, ultima});
    const int n = e.NumInd();
    // Keeps the designed room under the plot: with its foot at 134 the height is exactly the
    // designed one.
    Lienzo l("Los esquemas",
             {anchoDibujo, static_cast<int>(kAbajoE) + (kTamGraficoEsquemas.height - 134)});
    const auto x = [&](int gen) { return xGeneracion(gen, ancho, derecha); };
    // With ten individuals and the plot from 40 to 134, 5 instances fall at 87. The clamp holds
    // negative expectations on the axis, and the floor of 1 avoids a division by zero.
    const auto y = [&](double m) {
        return kAbajoE - (kAbajoE - kArribaE) * std::clamp(m / std::max(1, n), 0.0, 1.0);
    };
    l.linea({kIzquierda, kArribaE}, {kIzquierda, kAbajoE}, kTinta);
    l.linea({kIzquierda, kAbajoE}, {derecha, kAbajoE}, kTinta);
    l.texto({10, titulo}, "instancias", 12, kTinta);
    // The middle tick is an integer half: five individuals are marked at 0, 2 and 5.
    for (const int m : {0, n / 2, n}) {
        l.texto({kIzquierda - 5, y(m)}, intToText(m), 12, kGris, Align::Right);
        l.linea({kIzquierda, y(m)}, {derecha, y(m)}, kGrisClaro);
    }
    EjeDeGeneraciones(l, ancho, kAbajoE, kAbajoE + 25, derecha);
    // Outside the range the plot is drawn without the line for the current generation.
    if (g >= 0 && g <= ultima) {
        l.linea({x(g), kArribaE - 4}, {x(g), kAbajoE}, kTinta, 1.0);
    }
    std::string texto =
        unir({"Instancias de cada esquema en cada generación, de la 0 a la ", intToText(ultima),
              ", y lo que el teorema espera de la anterior, como mínimo. "});
    // About ten marks across: an axis of 35 generations has one every 3.
    const int cada = std::max(1, ancho / 10);
    for (std::size_t k = 0; k < series; ++k) {
        const TEsquema& h = esquemas[k];
        // Each generation's row gives its instances and what the theorem expects of the next.
        std::vector<PointF> hay, esperado;
        std::string cifras, esperadas;
        for (int gen = 0; gen <= ultima; ++gen) {
            // The row's place k matches esquemas()[k], so both must keep the same order.
            const TFilaEsquema& fila = filas.de(gen)[k];
            const int m = static_cast<int>(fila.instancias.size());
            hay.push_back({x(gen), y(m)});
            if (conPalabras) {
                cifras += unir({gen > 0 ? "; " : "", intToText(m)});
            }
            // The last generation has no successor to expect anything of. esperado is thus one
            // shorter than hay, and its element i belongs to generation i + 1.
            if (gen < ultima) {
                esperado.push_back({x(gen + 1), y(fila.esperadoCruce.aproximado())});
                if (conPalabras) {
                    esperadas += unir({gen > 0 ? "; " : "", real(fila.esperadoCruce, sep)});
                }
            }
        }
        // A second point a hundredth to the right gives the curve of a single generation a segment
        // to draw.
        if (hay.size() == 1) {
            hay.push_back({hay.front().x + 0.01, hay.front().y});
        }
        // One expected point makes no line; it can still get its hollow mark below.
        if (esperado.size() >= 2) {
            l.polilinea(esperado, kColores[k], 1.0);
        }
        l.polilinea(hay, kColores[k], 2.0);
        for (int gen = 0; gen <= ultima; gen += cada) {
            marca(l, kMarcas[k], hay[static_cast<std::size_t>(gen)], kColores[k]);
            // Generation 0 has no predecessor, hence no expectation; for the others gen - 1 undoes
            // the shift made when filling esperado.
            if (gen > 0) {
                marca(l, kMarcas[k], esperado[static_cast<std::size_t>(gen - 1)], kColores[k],
                      true);
            }
        }
        const PointF en = leyenda[k];
        l.linea(en, {en.x + 26, en.y}, kColores[k], 2.0);
        marca(l, kMarcas[k], {en.x + 13, en.y}, kColores[k]);
        l.texto({en.x + 32, en.y}, h.texto, 12, kTinta, Align::Left, true);
        texto +=
            unir({h.texto, ": ", cifras,
                  ". Esperado: ", esperadas.empty() ? std::string("aún nada") : esperadas, ". "});
    }
    if (series > 0) {
        l.texto(leyenda.back(), kHueco, 12, kTinta);
    }
    return {std::move(l).dibujo(), texto};
}
