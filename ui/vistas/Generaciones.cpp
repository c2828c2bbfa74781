/*
 * Turns an evolution into what the user sees of its generations: the table of individuals, the
 * matings, the fitness plot, the schemata as table and as plot, and a tab-separated text of it
 * all. The views share one pattern: check that there is something to show, build a Lienzo of fixed
 * size, then fill the picture and a spoken text side by side from the same formatted figures.
 * Individuals, bits and schemata are numbered from 1 on screen, generations from 0. Nothing is
 * stored between calls; each view reads the evolution afresh, and the schema rows are worked out
 * on demand.
 */
#include "Generaciones.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Exacto.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Respuestas.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/Lienzo.h"
#include "ui/vistas/Resultados.h"

namespace {

using conv::intToText;
using win::Align;
using win::Color;
using win::PointF;

// The table's columns, by the right end of each but the chromosome's left end.
constexpr double kXIndividuo = 28, kXMuestra = 38, kXCromosoma = 50, kXValor = 150, kXFitness = 208,
                 kXParte = 270, kXEsperado = 334, kXElegido = 392;
// Baselines of the table: the header at 35, then rows at 53, 71, 89 and so on.
constexpr double kYCabecera = 35, kYPrimera = 53, kAltoFila = 18;
constexpr double kTamTexto = 13;

// The plot's area inside its picture, and its series: each its colour, width and mark, so that
// it reads without colour too.
constexpr double kIzquierda = 58, kDerecha = 718, kArriba = 42, kAbajo = 196;
constexpr Color kRojo = Color::rgb(178, 24, 43);
constexpr Color kAzul = Color::rgb(33, 102, 172);
constexpr Color kVerde = Color::rgb(27, 120, 55);
constexpr Color kDiversidad = Color::rgb(120, 120, 120);
constexpr Color kMarcaEsquema = Color::rgb(255, 214, 0);
constexpr Color kFilaElegida = Color::rgb(255, 242, 179);

// Shapes tell the curves apart where the colours cannot.
enum class Marca { Cuadrado, Circulo, Triangulo, Rombo };

// How one curve looks, shared by the curve itself and its legend entry.
struct Serie {
    const char* nombre;
    Color color;
    double grosor;
    Marca marca;
};

// The order is fixed by the valor lambda in GraficoGeneraciones, whose cases use these indices.
// The last entry is the one read on the right-hand axis.
constexpr Serie kSeries[] = {{"Máximo", kRojo, 3.0, Marca::Cuadrado},
                             {"Promedio", kAzul, 2.0, Marca::Circulo},
                             {"Mínimo", kVerde, 2.0, Marca::Triangulo},
                             {"Diversidad (eje derecho)", kDiversidad, 1.5, Marca::Rombo}};

// r is the half size. The triangle and the rhombus reach one unit further than r at their corners.
void dibujarMarca(Lienzo& l, Marca m, PointF c, Color color, double r) {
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

// A series' mark, filled; hollow, its colour round a white middle, for an expectation.
void marca(Lienzo& l, Marca m, PointF c, Color color, bool hueca = false) {
    dibujarMarca(l, m, c, color, 4.5);
    // The smaller white shape leaves a ring of the colour about 2 wide.
    if (hueca) {
        dibujarMarca(l, m, c, win::kWhite, 2.5);
    }
}

std::string cromosomaDe(const TEvolucion& e, const TIndividuo& i) {
    return cromosoma(i, e.LongCad());
}

// Generation g exists, or the picture says there is nothing yet.
bool hay(const TEvolucion& e, int g) {
    // The order matters: the count of generations is consulted once the evolution has begun and g
    // is not negative. Callers index generaciones() with g straight after this test.
    return e.empezada() && g >= 0 && g < static_cast<int>(e.generaciones().size());
}

// An empty view of the usual size, with the same sentence in the picture and in its text.
TVista sinPulsacion(win::Size tam, std::string_view titulo) {
    Lienzo l(titulo, tam);
    l.texto({tam.width / 2.0, tam.height / 2.0}, kSinPulsacion, 16, kGris, Align::Center);
    return {std::move(l).dibujo(), kSinPulsacion};
}

// The round step nearest above: 1, 2 or 5 times a power of ten.
double Redondo(double paso) {
    // Steps never fall below 1, so a short axis is not given fractional ticks.
    if (paso <= 1) {
        return 1;
    }
    // For 30 the power is 10 and the loop tries 10, 20 and 50, giving 50. For 70 it gets as far as
    // 10 × 10 = 100.
    const double potencia = std::pow(10.0, std::floor(std::log10(paso)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * potencia >= paso) {
            return m * potencia;
        }
    }
    // Reached just when rounding in the logarithm leaves the power too low.
    return 10 * potencia;
}

// Where generation gen stands across a plot of the generations 0 to ancho.
double xGeneracion(int gen, int ancho) {
    // ancho must not be 0; both plots pass at least 1. The product comes first and is a double, so
    // nothing is cut to an integer: generation 5 of 20 stands at 58 + 660 × 5 / 20 = 223.
    return kIzquierda + (kDerecha - kIzquierda) * gen / ancho;
}

// The generations' axis under a plot whose foot is at abajo: round ticks, and its title at
// titulo.
void ejeDeGeneraciones(Lienzo& l, int ancho, double abajo, double titulo) {
    // Aims at about five intervals: 20 generations give 4, rounded up to 5, so ticks at 0, 5, 10,
    // 15 and 20. The floor of 1 keeps the loop moving.
    const int paso = std::max(1, static_cast<int>(Redondo(ancho / 5.0)));
    for (int gen = 0; gen <= ancho; gen += paso) {
        l.texto({xGeneracion(gen, ancho), abajo + 12}, intToText(gen), 12, kGris, Align::Center);
    }
    l.texto({(kIzquierda + kDerecha) / 2, titulo}, "generación", 12, kTinta, Align::Center);
}

// The figures as the window reads them: rounded half away from zero, the trailing zeros dropped.
std::string real(const TRacional& v, char32_t sep, int decimales = kDecimales) {
    // The number of decimals is kDecimales unless a caller gives its own, as the table does with 3
    // for a share and 2 for an expected count.
    return realExacto(v, sep, decimales);
}
using ::real;

}  // namespace

std::string Encabezado(const TEvolucion& e, int g, int hasta) {
    // A population of the user's own has no press to number, so its name takes the place of the
    // number.
    return unir({e.propia() ? "Población propia" : unir({"Pulsación ", intToText(e.pulsacion())}),
                 ", generación ", intToText(g), " de ", intToText(hasta)});
}

// Lists the population with its shares and expected copies, then three lines of totals. marcado
// may be null; otherwise the fixed bits of its instances are highlighted, which needs its text to
// be as long as the chromosome.
TVista TablaGeneracion(const TEvolucion& e, int g, char32_t sep, const TEsquema* marcado) {
    if (!hay(e, g)) {
        return sinPulsacion(kTamTabla, "La generación");
    }
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    // Matings present mean that this generation has already been selected from. Before that the
    // Elegido column shows a dash, and the text says so in words.
    const bool hecha = !gen.cruces.empty();
    const int n = e.NumInd();
    Lienzo l(unir({"Generación ", intToText(g)}), kTamTabla);
    // The digits are all as wide. Chromosomes longer than a press's push the figures right,
    // the nearest column most, into the room the narrow ones leave.
    const double digito = kTamTexto * 0.556;
    // Room for the digits beyond six: ten bits need 4 × 7.228, about 29 more.
    const double mas = std::max(0, e.LongCad() - 6) * digito;
    // The shift fades to the right: with ten bits the value and the fitness move by 29, the share
    // by half of that and the expected count by a third. The last column stays put.
    const double xValor = kXValor + mas, xFitness = kXFitness + mas, xParte = kXParte + mas / 2,
                 xEsperado = kXEsperado + mas / 3;
    const auto cabecera = [&](double x, std::string_view t, Align a) {
        l.texto({x, kYCabecera}, t, 12, kGris, a);
    };
    cabecera(kXCromosoma, "Cromosoma", Align::Left);
    cabecera(xValor, "x", Align::Right);
    cabecera(xFitness, "Fitness", Align::Right);
    cabecera(xParte, "Parte", Align::Right);
    cabecera(xEsperado, "Esperado", Align::Right);
    cabecera(kXElegido, "Elegido", Align::Right);
    std::string texto = unir({"Generación ", intToText(g), ". "});
    TRacional maxParte;
    for (int i = 1; i <= n; ++i) {
        const TIndividuo& ind = gen.Poblacion[i];
        // Individuals count from 1, so the first falls on kYPrimera.
        const double y = kYPrimera + (i - 1) * kAltoFila;
        const TRacional p = Parte(gen, i);
        // Gathered on the way for the Máximo line under the table.
        maxParte = max(maxParte, p);
        const std::string elegido = hecha ? intToText(gen.elegido[i]) : "—";
        // The null test has to come first, since Cumple takes the schema by reference.
        if (marcado != nullptr && Cumple(*marcado, ind)) {
            // The fixed bits of the instance, each behind its digit.
            for (int k = 1; k <= e.LongCad(); ++k) {
                // The schema's text counts from 0 while bits count from 1, hence k - 1. An
                // asterisk matches either bit and gets no box.
                if (marcado->texto[static_cast<std::size_t>(k - 1)] != '*') {
                    // Follows the digits of the chromosome, which starts at 56: bit 3 has its box
                    // at about 70.5. It is drawn ahead of the text so that the digit stays
                    // visible.
                    const double x = kXCromosoma + 6 + (k - 1) * digito;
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
        // The expected copies are the share times the population: ten individuals and a share of
        // 0.25 give 2.5.
        l.texto({xEsperado, y}, real(n * p, sep, 2), kTamTexto, kTinta, Align::Right);
        l.texto({kXElegido, y}, elegido, kTamTexto, kTinta, Align::Right, true);
        texto += unir({"Individuo ", intToText(i), ": ", cromosomaDe(e, ind), ", x ",
                       intToText(ind.X), ", fitness ", real(ind.Fitness, sep), ", parte ",
                       real(p, sep, 3), ", esperado ", real(n * p, sep, 2), ", elegido ",
                       hecha ? intToText(gen.elegido[i]) : "aún no", ". "});
    }
    // Half a row under the last individual: with ten, that one stands at 215 and the line at 224.
    const double yLinea = kYPrimera + n * kAltoFila - 9;
    l.linea({8, yLinea}, {kTamTabla.width - 8.0, yLinea}, kGris);
    // With a total fitness of 0 there is nothing to share out, so the Suma line shows 0 for both
    // the shares and the expected copies.
    const bool suma = gen.SumaFitness > 0.0f;
    // The strings are made here once, so that the loop below just places them. An empty one leaves
    // its cell blank, as a mean or a maximum of the chosen counts is not given.
    const struct {
        const char* nombre;
        std::string fitness, parte, esperado, elegido;
    } totales[] = {
        {"Suma", real(gen.SumaFitness, sep), suma ? "1" : "0", intToText(suma ? n : 0),
         hecha ? intToText(n) : "—"},
        {"Promedio", real(PromedioExacto(gen, n), sep), real(TRacional(1, n), sep, 3), "1", ""},
        {"Máximo", real(gen.Maximo, sep), real(maxParte, sep, 3), real(n * maxParte, sep, 2), ""},
    };
    for (std::size_t t = 0; t < std::size(totales); ++t) {
        const double y = yLinea + 13 + static_cast<double>(t) * kAltoFila;
        l.texto({kXCromosoma + 6, y}, totales[t].nombre, kTamTexto, kTinta, Align::Left, true);
        l.texto({xFitness, y}, totales[t].fitness, kTamTexto, kTinta, Align::Right, true);
        l.texto({xParte, y}, totales[t].parte, kTamTexto, kTinta, Align::Right);
        l.texto({xEsperado, y}, totales[t].esperado, kTamTexto, kTinta, Align::Right);
        l.texto({kXElegido, y}, totales[t].elegido, kTamTexto, kTinta, Align::Right, true);
        // The text gives just the fitness of each total; the other columns are for the picture.
        texto += unir({totales[t].nombre, ": fitness ", totales[t].fitness, ". "});
    }
    return {std::move(l).dibujo(), texto};
}

// Draws the matings in a picture of fixed size: each has its parents and cut on one line and its
// two children below, and the totals of the children close it.
TVista CrucesGeneracion(const TEvolucion& e, int g, char32_t sep) {
    if (!hay(e, g)) {
        return sinPulsacion(kTamCruces, "Los cruces");
    }
    // Both references point into the evolution: gen supplies the parents and the matings, hecha
    // the sums printed at the foot.
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    const TGeneracion& hecha = e.hechaPor(g);
    const int n = e.NumInd();
    const int largo = e.LongCad();
    Lienzo l(unir({"Cruces de la generación ", intToText(g)}), kTamCruces);
    const std::string probabilidades =
        unir({"Pro Cruce ", conv::singleToExactText(gen.ProbCruce.motor, sep), " · Pro Mut ",
              conv::singleToExactText(gen.ProbMut.motor, sep)});
    l.texto({kTamCruces.width - 8.0, 14}, probabilidades, 12, kGris, Align::Right);
    std::string texto =
        unir({"Cruces de la generación ", intToText(g), ", con ", probabilidades, ". "});
    const auto cadena = [&](int i) { return cromosomaDe(e, gen.Poblacion[i]); };
    // A child's bits, each in the colour of the parent it comes from, a mutated one marked.
    const auto hijo = [&](double x, double y, const TIndividuo& h, int primero, int sitio,
                          const std::array<bool, kMaxCad + 1>& mutado) {
        for (int k = 1; k <= largo; ++k) {
            // Before the cut a bit belongs to the first parent named, after it to the other, since
            // 3 - primero turns 1 into 2 and 2 into 1. The second child is drawn with primero 2,
            // which mirrors the first.
            const int padre = k <= sitio ? primero : 3 - primero;
            l.bitEnTexto({x + (k - 1) * 11.0, y}, 14, h.Cromosoma[k] != 0, padre,
                         mutado[static_cast<std::size_t>(k)]);
        }
        // The figures follow the last bit, so they move right with longer chromosomes.
        l.texto({x + largo * 11.0 - 1, y}, unir({"x ", intToText(h.X), "; ", real(h.Fitness, sep)}),
                12, kTinta);
    };
    const auto mutados = [&](const std::array<bool, kMaxCad + 1>& mutado) {
        // Turns the flags, of which index 0 is unused, into positions to be listed; an empty list
        // becomes \"ninguno\".
        std::vector<int> bits;
        for (int k = 1; k <= largo; ++k) {
            if (mutado[static_cast<std::size_t>(k)]) {
                bits.push_back(k);
            }
        }
        return bits.empty() ? std::string("ninguno") : lista(bits);
    };
    const auto enPalabras = [&](const TIndividuo& h) {
        return unir(
            {cromosomaDe(e, h), " (x ", intToText(h.X), ", fitness ", real(h.Fitness, sep), ")"});
    };
    // Two children side by side under their parents while they fit, else one under the other.
    const double hijoAncho = largo * 11.0 + 89;
    // A child takes 11 per bit and 89 for its figures. Six bits make 155, so the pair needs 34 +
    // 310 + 8 = 352, and ten bits 440.
    const bool juntos = 34 + 2 * hijoAncho + 8 <= kTamCruces.width;
    for (std::size_t m = 0; m < gen.cruces.size(); ++m) {
        const TCruceGeneracion& c = gen.cruces[m];
        // A mating takes 46 with its children side by side and 47 with them stacked, where the
        // second child is 16 below the first.
        const double y =
            juntos ? 38 + static_cast<double>(m) * 46 : 32 + static_cast<double>(m) * 47;
        const std::string numero = intToText(static_cast<std::int32_t>(m + 1));
        const std::string corte =
            c.cruzan ? unir({"corte tras el bit ", intToText(c.sitio)}) : "sin cruce";
        const std::string padres =
            unir({intToText(c.padre1), " (", cadena(c.padre1), ") × ", intToText(c.padre2), " (",
                  cadena(c.padre2), "), ", corte});
        l.texto({8, y}, unir({numero, "."}), 13, kTinta, Align::Left, true);
        l.texto({28, y}, padres, 13, kTinta);
        // largo stands for no cut: all the bits then count as lying before it and keep one
        // parent's colour.
        const int sitio = c.cruzan ? c.sitio : largo;
        hijo(34, y + (juntos ? 20 : 16), c.hijo1, 1, sitio, c.mutado1);
        if (juntos) {
            // A six-bit first child ends at 34 + 155 = 189, just short of this start.
            hijo(196, y + 20, c.hijo2, 2, sitio, c.mutado2);
        } else {
            hijo(34, y + 32, c.hijo2, 2, sitio, c.mutado2);
        }
        texto += unir({"Cruce ", numero, ": padres ", padres, "; hijos ", enPalabras(c.hijo1),
                       ", mutados ", mutados(c.mutado1), ", y ", enPalabras(c.hijo2), ", mutados ",
                       mutados(c.mutado2), ". "});
    }
    const std::string nueva =
        unir({"Hijos: suma ", real(hecha.SumaFitness, sep), ", promedio ",
              real(PromedioExacto(hecha, n), sep), ", máximo ", real(hecha.Maximo, sep)});
    // Placed from the bottom edge, apart from the number of matings.
    l.texto({8, kTamCruces.height - 10.0}, nueva, 12, kTinta);
    texto += unir({nueva, "."});
    return {std::move(l).dibujo(), texto};
}

// Plots maximum, mean and minimum fitness on the left axis and diversity on the right one, over
// the generations so far. hasta widens the axis beyond the last generation made, leaving room for
// those to come.
TVista GraficoGeneraciones(const TEvolucion& e, int g, int hasta, char32_t sep) {
    // g is not tested here: the curves do not depend on it, and the line marking it has a check of
    // its own.
    if (!e.empezada()) {
        return sinPulsacion(kTamGrafico, "La evolución");
    }
    const auto& gens = e.generaciones();
    // Relies on an evolution that has begun having at least one generation, as do front() and
    // back() below.
    const int ultima = static_cast<int>(gens.size()) - 1;
    // Never 0, as xGeneracion divides by it; it also covers generations made beyond hasta.
    const int ancho = std::max({1, hasta, ultima});
    const double mejor = MayorFitness(e.LongCad());
    Lienzo l("La evolución", kTamGrafico);
    const auto x = [&](int gen) { return xGeneracion(gen, ancho); };
    // The scale runs from 0 at the foot to the best possible fitness at the top. Half of the best
    // falls at 196 − 154 × 0.5 = 119, and values outside are held at the edges.
    const auto yFitness = [&](double f) {
        return kAbajo - (kAbajo - kArriba) * std::clamp(f / mejor, 0.0, 1.0);
    };
    // Diversity is already a fraction from 0 to 1, so it needs no scaling by the best.
    const auto yParte = [&](double d) {
        return kAbajo - (kAbajo - kArriba) * std::clamp(d, 0.0, 1.0);
    };

    // The axes with their titles, their round scales, and the best fitness possible.
    l.linea({kIzquierda, kArriba}, {kIzquierda, kAbajo}, kTinta);
    l.linea({kDerecha, kArriba}, {kDerecha, kAbajo}, kGris);
    l.linea({kIzquierda, kAbajo}, {kDerecha, kAbajo}, kTinta);
    l.texto({10, 31}, "fitness", 12, kTinta);
    l.texto({kTamGrafico.width - 4.0, 31}, "diversidad", 12, kDiversidad, Align::Right);
    // Aims at four intervals. A best of 3969 gives 992.25, rounded up to 1000.
    const double paso = Redondo(mejor / 4);
    // Stops a quarter step short of the best, whose own label would collide with a tick there. For
    // a best of 4100 the step is 2000, and the tick at 4000 is dropped because it lies beyond
    // 3600.
    for (double f = 0; f < mejor - paso / 4; f += paso) {
        l.texto({kIzquierda - 5, yFitness(f)}, real(f, sep), 12, kGris, Align::Right);
        l.linea({kIzquierda, yFitness(f)}, {kDerecha, yFitness(f)}, kGrisClaro);
    }
    for (const double d : {0.0, 0.5, 1.0}) {
        l.texto({kDerecha + 5, yParte(d)}, unir({intToText(static_cast<int>(d * 100)), " %"}), 12,
                kDiversidad);
    }
    // This is the top edge of the plot, since the best value maps to kArriba.
    l.linea({kIzquierda, yFitness(mejor)}, {kDerecha, yFitness(mejor)}, kTinta, 1.5);
    l.texto({kIzquierda - 5, yFitness(mejor)}, real(mejor, sep), 12, kTinta, Align::Right, true);
    l.texto({kIzquierda + 6, yFitness(mejor) - 9}, "mejor posible", 11, kTinta);
    ejeDeGeneraciones(l, ancho, kAbajo, kAbajo + 28);

    // The probabilities the first generation's matings were drawn with, and a mark at each
    // generation whose matings were drawn with others, with the new values.
    const auto probabilidad = [&](std::string_view nombre, const TProbabilidad& valor) {
        return unir({nombre, " ", conv::singleToExactText(valor.motor, sep)});
    };
    const auto probabilidades = [&](const TGeneracion& gen) {
        return unir({probabilidad("Pro Cruce", gen.ProbCruce), " · ",
                     probabilidad("Pro Mut", gen.ProbMut)});
    };
    // States the starting values once; later changes get a mark of their own at the generation
    // where they appear.
    l.texto({150, 31}, unir({"Desde la generación 0: ", probabilidades(gens.front())}), 12, kTinta);
    std::vector<std::string> cambios;
    for (int gen = 1; gen <= ultima; ++gen) {
        const TGeneracion& antes = gens[static_cast<std::size_t>(gen - 1)];
        const TGeneracion& ahora = gens[static_cast<std::size_t>(gen)];
        // Compares neighbours, so a value that returns to an earlier one is reported as a change
        // too.
        if (antes.ProbCruce == ahora.ProbCruce && antes.ProbMut == ahora.ProbMut) {
            continue;
        }
        // Names just the probability that changed, and both when both did.
        const std::string nuevo =
            antes.ProbCruce == ahora.ProbCruce ? probabilidad("Pro Mut", ahora.ProbMut)
            : antes.ProbMut == ahora.ProbMut   ? probabilidad("Pro Cruce", ahora.ProbCruce)
                                               : probabilidades(ahora);
        // Labels step through three heights, 188, 175 and 162, so that close changes do not
        // overwrite one another. The count is read before this change is added, so the first label
        // takes the lowest place.
        const double fila = static_cast<double>(cambios.size() % 3);
        l.linea({x(gen), kArriba}, {x(gen), kAbajo}, kDiversidad, 1.0);
        l.texto({x(gen) + 3, kAbajo - 8 - 13 * fila}, nuevo, 11, kTinta);
        cambios.push_back(unir({"en la generación ", intToText(gen), ", ", nuevo}));
    }

    // The generation on screen.
    if (g >= 0 && g <= ultima) {
        l.linea({x(g), kArriba - 4}, {x(g), kAbajo}, kTinta, 1.0);
    }

    // The series, their marks at a few generations, and the legend above.
    const auto valor = [&](int serie, const TGeneracion& gen) {
        // The indices follow kSeries. The default case is diversity, which goes through the
        // right-hand scale.
        switch (serie) {
            case 0:
                return yFitness(gen.Maximo);
            case 1:
                // The mean is kept as a rational and turned into an approximate number just for
                // its place on the plot.
                return yFitness(PromedioExacto(gen, e.NumInd()).aproximado());
            case 2:
                return yFitness(gen.Minimo);
            default:
                return yParte(gen.diversidad.aproximado());
        }
    };
    // About ten marks however long the run: 35 generations have one every 3, and fewer than 20
    // have one each.
    const int cada = std::max(1, ancho / 10);
    // Goes backwards so that the maximum, index 0, is drawn last and lies over the other curves.
    for (int s = 3; s >= 0; --s) {
        std::vector<PointF> puntos;
        puntos.reserve(gens.size());
        for (int gen = 0; gen <= ultima; ++gen) {
            puntos.push_back({x(gen), valor(s, gens[static_cast<std::size_t>(gen)])});
        }
        // With one generation the point is doubled a hundredth to the right, so that the line has
        // a segment.
        if (puntos.size() == 1) {
            puntos.push_back({puntos.front().x + 0.01, puntos.front().y});
        }
        // The points are moved away here, which is why the marks below compute their places again.
        l.polilinea(std::move(puntos), kSeries[s].color, kSeries[s].grosor);
        for (int gen = 0; gen <= ultima; gen += cada) {
            marca(l, kSeries[s].marca, {x(gen), valor(s, gens[static_cast<std::size_t>(gen)])},
                  kSeries[s].color);
        }
    }
    double xLeyenda = 150;
    for (const Serie& s : kSeries) {
        l.linea({xLeyenda, 14}, {xLeyenda + 26, 14}, s.color, s.grosor);
        marca(l, s.marca, {xLeyenda + 13, 14}, s.color);
        l.texto({xLeyenda + 32, 14}, s.nombre, 12, kTinta);
        // The advance is estimated at 7 per byte of the name. In UTF-8 \"Máximo\" has 7 bytes, so
        // the next entry starts 32 + 49 + 20 = 101 further on.
        xLeyenda += 32 + 7.0 * static_cast<double>(std::string_view(s.nombre).size()) + 20;
    }

    const TGeneracion& primera = gens.front();
    const TGeneracion& fin = gens.back();
    const auto deA = [&](const TRacional& a, const TRacional& b) {
        return unir({"de ", real(a, sep), " a ", real(b, sep)});
    };
    // Makes a rational out of a float so that deA can take it; the cast drops a fractional part.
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

// Gives the schema's calculation as one line: the expected count after selection, times one less
// the losses by crossover and mutation. The product is taken from the rationals themselves, and
// the sign before it is = when selection and product both fit in kDecimales decimals, ≈ otherwise.
std::string Sustitucion(const TFilaEsquema& f, char32_t sep) {
    const std::string seleccion = real(f.esperadoSeleccion, sep);
    const TRacional producto = f.esperadoSeleccion * f.sobrevive;
    // Every figure but the schema's selection and the product is written whole: the
    // probabilities have at most 24 decimals, the sites are a fraction.
    const bool exacto = f.esperadoSeleccion.exactoCon(kDecimales) && producto.exactoCon(kDecimales);
    const auto conMenos = [](std::string t) {
        // The view lives as long as t, which outlasts the call that joins the pieces.
        return t.starts_with('-') ? unir({"−", std::string_view(t).substr(1)}) : t;
    };
    std::string frase =
        unir({f.esquema.texto, ": ", seleccion, " × (1 − ", realExacto(f.proCruce, sep, 24), " × ",
              intToText(f.cortes), "/", intToText(f.sitios), " − ", intToText(f.orden), " × ",
              realExacto(f.proMut, sep, 24), ")", exacto ? " = " : " ≈ ",
              conMenos(real(producto, sep))});
    // Long schemata with high probabilities push the factor below 0: order 5 and mutation 0.25
    // alone give 1 − 1.25 = −0.25. The line shows that result and adds that 0 is what is expected.
    if (producto.signo() < 0) {
        frase += ", por debajo de 0: se espera 0";
    }
    return frase;
}

// Sets out one row per schema with its figures in generation g, and a foot that compares
// expectation and outcome. elegido is a row number from 1, with 0 for none; it picks both the
// highlighted row and the calculation written out.
TVista EsquemasGeneracion(const TEvolucion& e, int g, const std::vector<TEsquema>& esquemas,
                          int elegido, char32_t sep) {
    if (!hay(e, g)) {
        return sinPulsacion(kTamEsquemas, "Esquemas");
    }
    Lienzo l("Esquemas", kTamEsquemas);
    // Each column by its right end but the schema's and the instances' left ends, its header
    // over two lines.
    struct Columna {
        // Where the column's text is anchored: its left or right end, according to al.
        double x;
        Align al;
        const char *arriba, *abajo;
    };
    // Same order as celdas inside the loop, since both are read with one index; the two lists have
    // to change together.
    constexpr Columna kColumnas[] = {
        {14, Align::Left, "Esquema", "H"},
        {108, Align::Right, "Orden", "o(H)"},
        {160, Align::Right, "Longitud", "δ(H)"},
        {202, Align::Right, "Cortes", "c(H)"},
        {212, Align::Left, "Instancias", "m: los individuos"},
        {452, Align::Right, "Fitness", "medio"},
        {528, Align::Right, "Esperado tras", "selección"},
        {592, Align::Right, "En el grupo", "de cruce"},
        {682, Align::Right, "Esperado tras", "cruce y mutación"},
        {770, Align::Right, "En la siguiente", "generación"},
    };
    for (const Columna& c : kColumnas) {
        l.texto({c.x, 32}, c.arriba, 11, kGris, c.al);
        l.texto({c.x, 45}, c.abajo, 11, kGris, c.al);
    }
    std::string texto = unir({"Esquemas de la generación ", intToText(g), ". "});
    std::vector<std::string> pares, noCumplen;
    std::string sustitucion;
    for (std::size_t k = 0; k < esquemas.size(); ++k) {
        // Worked out anew at each call, from the evolution as it stands.
        const TFilaEsquema f = FilaEsquema(e, g, esquemas[k]);
        // Rows stand at 66, 88 and 110. Reaching 11 either way, their regions touch, so a press
        // between two rows still falls on one.
        const double y = 66 + static_cast<double>(k) * 22;
        const int numero = static_cast<int>(k) + 1;
        // Must precede the cells, as the box would otherwise cover them.
        if (numero == elegido) {
            l.caja({6, y - 11}, {kTamEsquemas.width - 4.0, y + 11}, kFilaElegida);
        }
        // The name ends in the row's number from 1, in step with elegido.
        l.region(unir({kRegionEsquema, intToText(numero)}),
                 win::Shape::rectangle({4, y - 11}, {kTamEsquemas.width - 4.0, y + 11}, {}));
        const std::string m = intToText(static_cast<std::int32_t>(f.instancias.size()));
        const std::string cuales = f.instancias.empty() ? m : unir({m, ": ", lista(f.instancias)});
        // No instances means no mean: the cell is blank, and the text leaves the phrase out.
        const std::string medio = f.fitnessMedio ? real(*f.fitnessMedio, sep) : "";
        const std::string celdas[] = {f.esquema.texto,
                                      intToText(f.orden),
                                      intToText(f.longitud),
                                      intToText(f.cortes),
                                      cuales,
                                      medio,
                                      real(f.esperadoSeleccion, sep),
                                      intToText(f.enGrupo),
                                      real(f.esperadoCruce, sep),
                                      intToText(f.siguiente)};
        for (std::size_t c = 0; c < std::size(kColumnas); ++c) {
            l.texto({kColumnas[c].x, y}, celdas[c], 13, kTinta, kColumnas[c].al, c == 0);
        }
        // Takes the figures from celdas by index, so reordering the columns would also change what
        // is said here.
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
        pares.push_back(unir({f.esquema.texto, " ", celdas[8], " → ", celdas[9]}));
        // Collected by name, for the verdict that follows the table.
        if (f.porDebajo()) {
            noCumplen.push_back(f.esquema.texto);
        }
        // The chosen row's, or the first's while none is chosen.
        if (numero == std::max(1, elegido)) {
            sustitucion = Sustitucion(f, sep);
        }
    }
    if (!esquemas.empty()) {
        // What the theorem expects at least in the next generation, and what is there.
        std::string frase = "Esperado al menos → hay: ";
        for (std::size_t k = 0; k < pares.size(); ++k) {
            // The separator goes before each pair but the first, leaving none at the end.
            frase += unir({k > 0 ? "; " : "", pares[k]});
        }
        const std::string veredicto =
            noCumplen.empty()
                ? "Se cumple en esta generación."
                : unir({"Por debajo en ", lista(noCumplen), ": es lo esperado, no lo seguro."});
        // The three sentences of the foot stand 18 apart, counted from the bottom edge.
        l.texto({14, kTamEsquemas.height - 48.0}, frase, 12, kTinta);
        l.texto({14, kTamEsquemas.height - 30.0}, veredicto, 12, kTinta);
        l.texto({14, kTamEsquemas.height - 12.0}, sustitucion, 12, kTinta);
        texto += unir({frase, ". ", veredicto, " Cuenta: ", sustitucion, "."});
    } else {
        // A sample of the right length: for six bits, \"1*****\". The floor of 0 guards the
        // conversion to an unsigned size.
        const std::string ejemplo(static_cast<std::size_t>(std::max(0, e.LongCad() - 1)), '*');
        l.texto({kTamEsquemas.width / 2.0, 80},
                unir({"Escriba un esquema, como 1", ejemplo, ", en una casilla."}), 13, kGris,
                Align::Center);
    }
    return {std::move(l).dibujo(), texto};
}

// Draws each schema's instances as a thick curve with filled marks, and the theorem's expectation
// as a thin one with hollow marks, over the same axis of generations.
TVista GraficoDeEsquemas(const TEvolucion& e, int g, int hasta,
                         const std::vector<TEsquema>& esquemas, char32_t sep) {
    if (!e.empezada()) {
        return sinPulsacion(kTamGraficoEsquemas, "Los esquemas");
    }
    constexpr double kArribaE = 40, kAbajoE = 134;
    constexpr Color kColores[] = {Color::rgb(118, 42, 131), Color::rgb(230, 97, 1),
                                  Color::rgb(1, 133, 113)};
    constexpr Marca kMarcas[] = {Marca::Cuadrado, Marca::Circulo, Marca::Triangulo};
    const auto& gens = e.generaciones();
    const int ultima = static_cast<int>(gens.size()) - 1;
    const int ancho = std::max({1, hasta, ultima});
    const int n = e.NumInd();
    Lienzo l("Los esquemas", kTamGraficoEsquemas);
    const auto x = [&](int gen) { return xGeneracion(gen, ancho); };
    // Scaled by the population: with ten individuals, 5 instances fall at 134 − 94 × 0.5 = 87. A
    // negative expectation is held on the axis, one above the population at the top.
    const auto y = [&](double m) {
        return kAbajoE - (kAbajoE - kArribaE) * std::clamp(m / std::max(1, n), 0.0, 1.0);
    };
    l.linea({kIzquierda, kArribaE}, {kIzquierda, kAbajoE}, kTinta);
    l.linea({kIzquierda, kAbajoE}, {kDerecha, kAbajoE}, kTinta);
    l.texto({10, 31}, "instancias", 12, kTinta);
    // n / 2 is an integer division, so the middle line of an odd population lies just under the
    // half.
    for (const int m : {0, n / 2, n}) {
        l.texto({kIzquierda - 5, y(m)}, intToText(m), 12, kGris, Align::Right);
        l.linea({kIzquierda, y(m)}, {kDerecha, y(m)}, kGrisClaro);
    }
    ejeDeGeneraciones(l, ancho, kAbajoE, kAbajoE + 25);
    // The line rises 4 above the plot, and is left out when g is not among the generations made.
    if (g >= 0 && g <= ultima) {
        l.linea({x(g), kArribaE - 4}, {x(g), kAbajoE}, kTinta, 1.0);
    }
    std::string texto =
        unir({"Instancias de cada esquema en cada generación, de la 0 a la ", intToText(ultima),
              ", y lo que el teorema espera de la anterior, como mínimo. "});
    const int cada = std::max(1, ancho / 10);
    double xLeyenda = 150;
    // Two limits at once: the schemata given and the colours at hand, which also bound kMarcas.
    for (std::size_t k = 0; k < esquemas.size() && k < std::size(kColores); ++k) {
        const TEsquema& h = esquemas[k];
        // Each generation's row gives its instances and what the theorem expects of the next.
        std::vector<PointF> hay, esperado;
        std::string cifras, esperadas;
        for (int gen = 0; gen <= ultima; ++gen) {
            // Costs one row calculation per schema and generation, so a redraw grows with both.
            const TFilaEsquema fila = FilaEsquema(e, gen, h);
            const int m = static_cast<int>(fila.instancias.size());
            hay.push_back({x(gen), y(m)});
            cifras += unir({gen > 0 ? "; " : "", intToText(m)});
            // An expectation speaks of the next generation, so it is plotted one place to the
            // right and the last generation contributes none.
            if (gen < ultima) {
                esperado.push_back({x(gen + 1), y(fila.esperadoCruce.aproximado())});
                esperadas += unir({gen > 0 ? "; " : "", real(fila.esperadoCruce, sep)});
            }
        }
        // A lone generation still shows as a tiny line; the second point is for drawing and has no
        // figure in the text.
        if (hay.size() == 1) {
            hay.push_back({hay.front().x + 0.01, hay.front().y});
        }
        // After two generations there is just one expected point, too few for a line.
        if (esperado.size() >= 2) {
            l.polilinea(esperado, kColores[k], 1.0);
        }
        l.polilinea(hay, kColores[k], 2.0);
        for (int gen = 0; gen <= ultima; gen += cada) {
            marca(l, kMarcas[k], hay[static_cast<std::size_t>(gen)], kColores[k]);
            // The shift by one again: the expectation for gen was stored while reading gen - 1.
            if (gen > 0) {
                marca(l, kMarcas[k], esperado[static_cast<std::size_t>(gen - 1)], kColores[k],
                      true);
            }
        }
        l.linea({xLeyenda, 14}, {xLeyenda + 26, 14}, kColores[k], 2.0);
        marca(l, kMarcas[k], {xLeyenda + 13, 14}, kColores[k]);
        l.texto({xLeyenda + 32, 14}, h.texto, 12, kTinta, Align::Left, true);
        // Entries stand 92 apart, a fixed step that does not measure the schema's text.
        xLeyenda += 32 + 60;
        texto +=
            unir({h.texto, ": ", cifras,
                  ". Esperado: ", esperadas.empty() ? std::string("aún nada") : esperadas, ". "});
    }
    // Follows the last entry drawn, explaining the hollow marks.
    if (!esquemas.empty()) {
        l.texto({xLeyenda + 10, 14}, "hueco: lo esperado, como mínimo", 12, kTinta);
    }
    return {std::move(l).dibujo(), texto};
}

// Gives the figures as tab-separated tables for pasting into a spreadsheet: the population and the
// matings of generation g, then the course of the whole evolution, then the schemata if there are
// any. Blank cells keep their tabs, because a dropped one would shift the rest of its row.
std::string TextoGeneraciones(const TEvolucion& e, int g, int hasta, char32_t sep,
                              const std::vector<TEsquema>& esquemas) {
    if (!hay(e, g)) {
        return unir({kSinPulsacion, "\n"});
    }
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    // Exact figures to 15 significant digits; the engine's singles by their own digits.
    const auto exacto = [sep](const TRacional& v) { return realCompleto(v, sep); };
    // Fitness and probabilities are floats in the engine and are written by their own digits,
    // while derived figures stay rational up to the point of writing.
    const auto sencillo = [sep](float v) { return conv::singleToExactText(v, sep); };
    const int n = e.NumInd();
    // Bits apart, so that a spreadsheet keeps a chromosome's leading zeros.
    const auto bitsDe = [&](const TIndividuo& i) { return cromosoma(i, e.LongCad(), " "); };
    // Mutated positions in one cell, parted by spaces: flags at 2 and 5 give \"2 5\", and none
    // gives an empty cell.
    const auto posiciones = [&](const std::array<bool, kMaxCad + 1>& mutado) {
        std::string t;
        for (int k = 1; k <= e.LongCad(); ++k) {
            if (mutado[static_cast<std::size_t>(k)]) {
                t += unir({t.empty() ? "" : " ", intToText(k)});
            }
        }
        return t;
    };
    std::string t = unir({Encabezado(e, g, hasta), "\n\n"});
    // Seven columns; the rows of individuals and the three totals below must yield as many.
    t += "Individuo\tCromosoma\tx\tFitness\tParte\tEsperado\tElegido\n";
    TRacional maxParte;
    for (int i = 1; i <= n; ++i) {
        const TIndividuo& ind = gen.Poblacion[i];
        const TRacional parte = Parte(gen, i);
        maxParte = max(maxParte, parte);
        t += unir({intToText(i), "\t", bitsDe(ind), "\t", intToText(ind.X), "\t",
                   sencillo(ind.Fitness), "\t", exacto(parte), "\t", exacto(n * parte), "\t",
                   intToText(gen.elegido[i]), "\n"});
    }
    const bool suma = gen.SumaFitness > 0.0f;
    // The three tabs skip the chromosome and x, so the sum lands under Fitness. With no fitness to
    // share, the share and the expected count are 0, as in the drawn table.
    t += unir({"Suma\t\t\t", sencillo(gen.SumaFitness), "\t", suma ? "1" : "0", "\t",
               intToText(suma ? n : 0), "\t", intToText(n), "\n"});
    // The trailing tab stands for the empty Elegido cell.
    t += unir({"Promedio\t\t\t", exacto(PromedioExacto(gen, n)), "\t", exacto(TRacional(1, n)),
               "\t1\t\n"});
    t += unir({"Máximo\t\t\t", sencillo(gen.Maximo), "\t", exacto(maxParte), "\t",
               exacto(n * maxParte), "\t\n"});
    t += "\nCruce\tPadre 1\tPadre 2\tSe cruzan\tSitio\tHijo 1\tHijo 2\tMutados 1\tMutados 2\n";
    for (std::size_t m = 0; m < gen.cruces.size(); ++m) {
        const TCruceGeneracion& c = gen.cruces[m];
        // Without a crossing the site cell is left blank, so that no number there can be read as a
        // cut.
        t += unir({intToText(static_cast<std::int32_t>(m + 1)), "\t", intToText(c.padre1), "\t",
                   intToText(c.padre2), "\t", c.cruzan ? "sí" : "no", "\t",
                   c.cruzan ? intToText(c.sitio) : "", "\t", bitsDe(c.hijo1), "\t", bitsDe(c.hijo2),
                   "\t", posiciones(c.mutado1), "\t", posiciones(c.mutado2), "\n"});
    }
    t += "\nGeneración\tMáximo\tPromedio\tMínimo\tSuma Fitness\tDiversidad\tPro Cruce\tPro Mut\n";
    // Runs over all the generations, unlike the two tables above, which belong to g.
    for (std::size_t k = 0; k < e.generaciones().size(); ++k) {
        const TGeneracion& h = e.generaciones()[k];
        t += unir({intToText(static_cast<std::int32_t>(k)), "\t", sencillo(h.Maximo), "\t",
                   exacto(PromedioExacto(h, n)), "\t", sencillo(h.Minimo), "\t",
                   sencillo(h.SumaFitness), "\t", exacto(h.diversidad), "\t",
                   sencillo(h.ProbCruce.motor), "\t", sencillo(h.ProbMut.motor), "\n"});
    }
    // Ends here without schemata, since the two remaining tables would be headers with nothing
    // under them.
    if (esquemas.empty()) {
        return t;
    }
    t += "\nEsquema\tOrden\tLongitud\tCortes\tInstancias\tFitness medio\t"
         "Esperado tras selección\tEn el grupo de cruce\tEsperado tras cruce y mutación\t"
         "En la generación siguiente\n";
    for (const TEsquema& h : esquemas) {
        const TFilaEsquema f = FilaEsquema(e, g, h);
        t += unir({h.texto,
                   "\t",
                   intToText(f.orden),
                   "\t",
                   intToText(f.longitud),
                   "\t",
                   intToText(f.cortes),
                   "\t",
                   intToText(static_cast<std::int32_t>(f.instancias.size())),
                   "\t",
                   f.fitnessMedio ? exacto(*f.fitnessMedio) : "",
                   "\t",
                   exacto(f.esperadoSeleccion),
                   "\t",
                   intToText(f.enGrupo),
                   "\t",
                   exacto(f.esperadoCruce),
                   "\t",
                   intToText(f.siguiente),
                   "\n"});
    }
    t += "\nGeneración";
    // One list of counts per schema, gathered while the header is written so that columns and
    // names keep the same order. The rows then run across the lists.
    std::vector<std::vector<int>> cuentas;
    for (const TEsquema& h : esquemas) {
        t += unir({"\t", h.texto});
        cuentas.push_back(InstanciasPorGeneracion(e, h));
    }
    t += "\n";
    for (std::size_t k = 0; k < e.generaciones().size(); ++k) {
        t += intToText(static_cast<std::int32_t>(k));
        for (const std::vector<int>& c : cuentas) {
            // Needs each list to hold a count for every generation, from 0 on.
            t += unir({"\t", intToText(c[k])});
        }
        t += "\n";
    }
    return t;
}
