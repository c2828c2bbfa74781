/*
 * Writes a generation as tab-separated blocks with a blank line between them: its individuals with
 * totals, its crosses, a summary of every generation and, when there are schemes to show, their
 * figures for this generation and their instance counts across all. Each block has its own header
 * line, and a cell without a value is left empty but keeps its tab, so that the later columns stay
 * under their headers. The lambdas at the top of TextoGeneraciones fix how each kind of number is
 * written.
 */
#include "ui/vistas/Generaciones.h"

#include <algorithm>
#include <vector>

#include "convert/NumberText.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/GeneracionesComun.h"
#include "ui/vistas/Resultados.h"

using conv::intToText;
using namespace generaciones;

// For press 3 this gives "Pulsación 3, generación 2 de 10"; a population of the person's own has
// no press number and is named instead.
std::string Encabezado(const TEvolucion& e, int g, int hasta) {
    return unir({e.propia() ? "Población propia" : unir({"Pulsación ", intToText(e.pulsacion())}),
                 ", generación ", intToText(g), " de ", intToText(hasta)});
}

std::string TextoGeneraciones(const TEvolucion& e, int g, int hasta, char32_t sep,
                              const TFilasEsquemas& filas) {
    // Has to come before the indexing below; the caller gets a one-line message in place of the
    // blocks.
    if (!hay(e, g)) {
        return unir({kSinPulsacion, "\n"});
    }
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    // Exact figures to 15 significant digits; the engine's singles by their own digits.
    const auto exacto = [sep](const TRacional& v) { return realCompleto(v, sep); };
    const auto sencillo = [sep](float v) { return conv::singleToExactText(v, sep); };
    const int n = e.NumInd();
    // Bits apart, so that a spreadsheet keeps a chromosome's leading zeros.
    const auto bitsDe = [&](const TIndividuo& i) { return cromosoma(i, e.LongCad(), " "); };
    // Lists the mutated bits by position, counted from 1, so element 0 of the array is not read.
    // Flags at 2 and 5 give "2 5", and no flags give an empty cell.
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
    t += "Individuo\tCromosoma\tx\tFitness\tParte\tEsperado\tElegido\n";
    TRacional maxParte;
    for (int i = 1; i <= n; ++i) {
        const TIndividuo& ind = gen.Poblacion[i];
        const TRacional parte = Parte(gen, i);
        // Kept as an exact fraction, so the maximum row and its expected count are computed before
        // any rounding.
        maxParte = max(maxParte, parte);
        t += unir({intToText(i), "\t", bitsDe(ind), "\t", intToText(ind.X), "\t",
                   sencillo(ind.Fitness), "\t", exacto(parte), "\t", exacto(n * parte), "\t",
                   intToText(gen.elegido[i]), "\n"});
    }
    const bool suma = gen.SumaFitness > 0.0f;
    // The three tabs skip the chromosome and x cells, which have no total, and bring the sum under
    // Fitness. With a sum of 0 the share and the expected count are written as 0.
    t += unir({"Suma\t\t\t", sencillo(gen.SumaFitness), "\t", suma ? "1" : "0", "\t",
               intToText(suma ? n : 0), "\t", intToText(n), "\n"});
    // The last tab leaves Elegido empty, so this row has seven cells like the rest; the maximum
    // row does the same.
    t += unir({"Promedio\t\t\t", exacto(PromedioExacto(gen, n)), "\t", exacto(TRacional(1, n)),
               "\t1\t\n"});
    t += unir({"Máximo\t\t\t", sencillo(gen.Maximo), "\t", exacto(maxParte), "\t",
               exacto(n * maxParte), "\t\n"});
    t += "\nCruce\tPadre 1\tPadre 2\tSe cruzan\tSitio\tHijo 1\tHijo 2\tMutados 1\tMutados 2\n";
    // Crosses are stored from 0 and numbered from 1. A generation without crosses leaves only the
    // header line.
    for (std::size_t m = 0; m < gen.cruces.size(); ++m) {
        const TCruceGeneracion& c = gen.cruces[m];
        t += unir({intToText(static_cast<std::int32_t>(m + 1)), "\t", intToText(c.padre1), "\t",
                   intToText(c.padre2), "\t", c.cruzan ? "sí" : "no", "\t",
                   c.cruzan ? intToText(c.sitio) : "", "\t", bitsDe(c.hijo1), "\t", bitsDe(c.hijo2),
                   "\t", posiciones(c.mutado1), "\t", posiciones(c.mutado2), "\n"});
    }
    t += "\nGeneración\tMáximo\tPromedio\tMínimo\tSuma Fitness\tDiversidad\tPro Cruce\tPro Mut\n";
    // Covers all the generations, whichever g was asked for, numbered from 0 as g is.
    for (std::size_t k = 0; k < e.generaciones().size(); ++k) {
        const TGeneracion& h = e.generaciones()[k];
        t += unir({intToText(static_cast<std::int32_t>(k)), "\t", sencillo(h.Maximo), "\t",
                   exacto(PromedioExacto(h, n)), "\t", sencillo(h.Minimo), "\t",
                   sencillo(h.SumaFitness), "\t", exacto(h.diversidad), "\t",
                   sencillo(h.ProbCruce.motor), "\t", sencillo(h.ProbMut.motor), "\n"});
    }
    const std::vector<TEsquema>& esquemas = filas.esquemas();
    // The scheme rows are used only if they cover exactly as many generations as the run has;
    // otherwise they would not match the generations above, and the text ends here.
    if (esquemas.empty() || filas.generaciones() != static_cast<int>(e.generaciones().size())) {
        return t;
    }
    t += "\nEsquema\tOrden\tLongitud\tCortes\tInstancias\tFitness medio\t"
         "Esperado tras selección\tEn el grupo de cruce\tEsperado tras cruce y mutación\t"
         "En la generación siguiente\n";
    // One row for each scheme at generation g. fitnessMedio is optional, and its cell is empty
    // when it holds no value.
    for (const TFilaEsquema& f : filas.de(g)) {
        t += unir({f.esquema.texto,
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
    // A grid with generations down and schemes across. The header takes its order from esquemas
    // and the counts from filas.de(k), so both have to list the schemes in the same order.
    t += "\nGeneración";
    for (const TEsquema& h : esquemas) {
        t += unir({"\t", h.texto});
    }
    t += "\n";
    for (int k = 0; k < filas.generaciones(); ++k) {
        t += intToText(k);
        for (const TFilaEsquema& f : filas.de(k)) {
            t += unir({"\t", intToText(static_cast<std::int32_t>(f.instancias.size()))});
        }
        t += "\n";
    }
    return t;
}
