/*
 * Writes the record of one press as tab-separated text, one row per line, so that each value lands
 * in a cell of its own when pasted into a spreadsheet. Population, statistics, parents and
 * children follow in that order, all read from the record and none recomputed. Reals are written
 * with the caller's decimal separator.
 */
#include "Resultados.h"

#include "convert/NumberText.h"

namespace {

// Bits apart, so that a spreadsheet keeps the leading zeros of a chromosome as text.
std::string bits(const TIndividuo& individuo, int longitud) {
    std::string s;
    for (int k = 1; k <= longitud; ++k) {
        s += (k > 1 ? " " : "") + std::string(1, individuo.Cromosoma[k] != 0 ? '1' : '0');
    }
    return s;
}

}  // namespace

std::string TextoResultados(const TPulsacion& p, char32_t sep) {
    // A record still numbered 0 holds no press, so the reader gets a plain sentence in place of a
    // table of zeros.
    if (p.numero == 0) {
        return std::string(kSinPulsacion) + "\n";
    }
    const auto real = [sep](double v) { return conv::realToText(v, sep); };
    std::string t = "Pulsación\t" + conv::intToText(p.numero) + "\n";
    t += "Individuo\tCromosoma\tValor\tFitness\n";
    for (int i = 1; i <= p.NumInd; ++i) {
        const TIndividuo& ind = p.Poblacion[i];
        t += conv::intToText(i) + "\t" + bits(ind, p.LongCad) + "\t" + conv::intToText(ind.X) +
             "\t" + real(ind.Fitness) + "\n";
    }
    t += "Máximo\t" + real(p.Maximo) + "\n";
    t += "Promedio\t" + conv::realToFixedText(p.Promedio, sep) + "\n";
    t += "Mínimo\t" + real(p.Minimo) + "\n";
    t += "Suma Fitness\t" + real(p.SumaFitness) + "\n";
    t += "Sitio de cruce\t" + conv::intToText(p.SitioCruce) + "\n";
    t += "Padre 1\t" + conv::intToText(p.padre1) + "\t" + bits(p.Poblacion[p.padre1], p.LongCad) +
         "\n";
    t += "Padre 2\t" + conv::intToText(p.padre2) + "\t" + bits(p.Poblacion[p.padre2], p.LongCad) +
         "\n";
    t += "Bit";
    for (int k = 1; k <= p.LongCad; ++k) {
        t += "\t" + conv::intToText(k);
    }
    t += "\n";
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const TIndividuo& h = hijo == 1 ? p.hijo1 : p.hijo2;
        std::string valores = "Hijo " + conv::intToText(hijo);
        std::string origen = "Del padre";
        for (int k = 1; k <= p.LongCad; ++k) {
            // Up to the site a child takes its own parent's bits, after it the other's.
            const bool propio = k <= p.SitioCruce;
            valores += h.Cromosoma[k] != 0 ? "\t1" : "\t0";
            // The comparison swaps the parents for the second child. With the site at 2, child 1
            // gets "1 1 2 2 2 2" over six bits and child 2 gets "2 2 1 1 1 1".
            origen += "\t" + conv::intToText(propio == (hijo == 1) ? 1 : 2);
        }
        t += valores + "\n" + origen + "\n";
    }
    return t;
}
