/*
 * Writes the record of a press out as plain text, one row per line with its cells parted by tabs.
 * The population comes first, then its statistics, the site and the parents, and last the two
 * children bit by bit. Everything is read from the record and appended to one string in the order
 * of the rows. A record whose numero is 0 gives a single line that says so, before any other field
 * is read.
 */
#include "Resultados.h"

#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"

namespace {

// Bits apart, so that a spreadsheet keeps the leading zeros of a chromosome as text.
constexpr std::string_view kEntreBits = " ";

}  // namespace

std::string TextoResultados(const TPulsacion& p, char32_t sep) {
    if (p.numero == 0) {
        return unir({kSinPulsacion, "\n"});
    }
    // Fixes the separator for the rows below; only the average goes through realToFixedText
    // instead.
    const auto real = [sep](double v) { return conv::realToText(v, sep); };
    using conv::intToText;
    std::string t = unir({"Pulsación\t", intToText(p.numero), "\n"});
    t += "Individuo\tCromosoma\tValor\tFitness\n";
    for (int i = 1; i <= p.NumInd; ++i) {
        const TIndividuo& ind = p.Poblacion[i];
        t += unir({intToText(i), "\t", cromosoma(ind, p.LongCad, kEntreBits), "\t",
                   intToText(ind.X), "\t", real(ind.Fitness), "\n"});
    }
    t += unir({"Máximo\t", real(p.Maximo), "\n"});
    t += unir({"Promedio\t", conv::realToFixedText(p.Promedio, sep), "\n"});
    t += unir({"Mínimo\t", real(p.Minimo), "\n"});
    t += unir({"Suma Fitness\t", real(p.SumaFitness), "\n"});
    t += unir({"Sitio de cruce\t", intToText(p.SitioCruce), "\n"});
    t += unir({"Padre 1\t", intToText(p.padre1), "\t",
               cromosoma(p.Poblacion[p.padre1], p.LongCad, kEntreBits), "\n"});
    t += unir({"Padre 2\t", intToText(p.padre2), "\t",
               cromosoma(p.Poblacion[p.padre2], p.LongCad, kEntreBits), "\n"});
    t += "Bit";
    for (int k = 1; k <= p.LongCad; ++k) {
        t += unir({"\t", intToText(k)});
    }
    t += "\n";
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const TIndividuo& h = p.hijo(hijo);
        // Two rows grow in the same pass, so that bit k and its parent fall in one column, under
        // the k of the Bit row.
        std::string valores = unir({"Hijo ", intToText(hijo)});
        std::string origen = "Del padre";
        for (int k = 1; k <= p.LongCad; ++k) {
            valores += h.Cromosoma[k] != 0 ? "\t1" : "\t0";
            origen += p.padreDelBit(hijo, k) == 1 ? "\t1" : "\t2";
        }
        t += unir({valores, "\n", origen, "\n"});
    }
    return t;
}
