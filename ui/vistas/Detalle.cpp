/*
 * Writes one recorded press as plain text, in the order it was decided: the wheel's stretches, the
 * selections, the crossing and its site, the mutation, and the resulting children. The draws and
 * decisions are read from the TPulsacion and not made again; the wheel's running sums are added up
 * here. Numbers keep all their digits, so that a reader can repeat the arithmetic.
 */
#include "Detalle.h"

#include <algorithm>
#include <array>

#include "convert/NumberText.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Texto.h"
#include "ui/vistas/Resultados.h"

namespace {

using conv::intToText;

// A toss against a probability: its draw and what it decided, or that no draw was needed.
std::string tirada(const TTirada& t, std::string_view probabilidad, std::string_view si,
                   std::string_view no, char32_t sep) {
    if (!t.conAzar) {
        return unir({probabilidad, " es 1, sin azar: ", si, "."});
    }
    // A draw equal to the probability is a hit. A draw of 0.25 against 0.5 reads "azar 0.25 ≤ Pro
    // Cruce 0.5: se cruzan."
    return unir({"azar ", conv::realToExactText(t.azar, sep), t.acierto ? " ≤ " : " > ",
                 probabilidad, ": ", t.acierto ? si : no, "."});
}

// The child's bits, those the mutation changed between brackets.
std::string hijoMarcado(const TPulsacion& p, int hijo) {
    const TIndividuo& h = p.hijo(hijo);
    // Bits count from 1, so index 0 goes unused. Starting all false leaves a bit with no recorded
    // toss without brackets.
    std::array<bool, kMaxCad + 1> cambiado{};
    for (const TMutacion& m : p.mutaciones) {
        if (m.hijo == hijo) {
            cambiado[m.bit] = m.tirada.acierto;
        }
    }
    std::string s;
    for (int k = 1; k <= p.LongCad; ++k) {
        const std::string_view bit = h.Cromosoma[k] != 0 ? "1" : "0";
        // Bits 1, 0, 1 with the second one changed read "1 [0] 1".
        s += unir({k > 1 ? " " : "", cambiado[k] ? "[" : "", bit, cambiado[k] ? "]" : ""});
    }
    return s;
}

}  // namespace

std::string TextoDetalle(const TPulsacion& p, char32_t sep) {
    if (p.numero == 0) {
        return unir({kSinPulsacion, "\n"});
    }
    const auto real = [sep](double v) { return conv::realToExactText(v, sep); };
    std::string t = unir({"Pulsación ", intToText(p.numero), " desde el arranque.\n\n"});

    t += "Ruleta: cada individuo ocupa el tramo entre dos sumas de fitness; un tiro cae en el "
         "primer tramo cuya suma final lo alcanza.\n";
    t += "Individuo\tCromosoma\tFitness\tTramo\n";
    double suma = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        // Kept before adding, as the start of this stretch. Fitnesses 3, 1 and 4 give 0 to 3, 3 to
        // 4 and 4 to 8, and a shot of exactly 3 belongs to the first.
        const double antes = suma;
        suma += static_cast<double>(p.Poblacion[i].Fitness);
        t += unir({intToText(i), "\t", cromosoma(p.Poblacion[i], p.LongCad), "\t",
                   real(p.Poblacion[i].Fitness), "\tde ", real(antes), " a ", real(suma), "\n"});
    }
    t += unir({"Suma Fitness = ", real(p.SumaFitness), "\n\n"});

    for (std::size_t s = 0; s < p.selecciones.size(); ++s) {
        const TSeleccion& sel = p.selecciones[s];
        // Every digit of each: the product as written is marked where it does not add up.
        const bool cuadra =
            productoExacto(real(sel.azar), real(p.SumaFitness), real(sel.objetivo), sep);
        t += unir({"Selección ", intToText(static_cast<int>(s) + 1), ": azar ", real(sel.azar),
                   " × Suma Fitness", cuadra ? " = " : " ≈ ", real(sel.objetivo), ": individuo ",
                   intToText(sel.individuo), ".\n"});
    }
    t += "\n";

    const std::string proCruce = unir({"Pro Cruce ", conv::singleToExactText(p.ProbCruce, sep)});
    t += unir({"Cruce: ", tirada(p.tiradaCruce, proCruce, "se cruzan", "no se cruzan", sep), "\n"});
    if (p.azarSitio) {
        // For a length of 6 the draw runs from 0 to 3 and the site from 1 to 4. The floor of 0
        // keeps the range from turning negative for lengths under 3.
        t += unir({"Sitio: azar entero ", intToText(static_cast<std::int32_t>(*p.azarSitio)),
                   " (de 0 a ", intToText(std::max(0, p.LongCad - 3)), ") + 1 = sitio ",
                   intToText(p.SitioCruce), ".\n"});
    } else {
        // A site at the last bit leaves nothing after it to exchange, so each child repeats one
        // parent until mutation.
        t += unir({"Sitio: sin azar, el último bit: sitio ", intToText(p.SitioCruce), ".\n"});
    }
    t += "\n";

    const std::string proMut = unir({"Pro Mut ", conv::singleToExactText(p.ProbMut, sep)});
    t += "Mutación, bit a bit:\n";
    for (const TMutacion& m : p.mutaciones) {
        t += unir({"Hijo ", intToText(m.hijo), ", bit ", intToText(m.bit), ": ",
                   tirada(m.tirada, proMut, "cambia", "se conserva", sep), "\n"});
    }
    t += "\n";

    t += unir({"Padres: ", intToText(p.padre1), " y ", intToText(p.padre2), ".\n"});
    t += "Hijos, entre corchetes los bits que cambió la mutación:\n";
    t += unir({"Hijo 1: ", hijoMarcado(p, 1), "\n"});
    t += unir({"Hijo 2: ", hijoMarcado(p, 2), "\n"});
    return t;
}
