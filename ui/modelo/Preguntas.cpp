// The questions on a press, in the order the press takes its decisions.
#include "Preguntas.h"

#include <algorithm>
#include <cstdint>

#include "convert/NumberText.h"
#include "engine/Motor.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Respuestas.h"
#include "ui/modelo/Texto.h"
#include "ui/modelo/Tramos.h"

namespace {

using conv::intToText;

// The answer is the recorded fitness cast to a whole number, so a fraction would be dropped. With
// X = 13 and a fitness of 169 the reason ends in "13² = 169".
TPregunta fitness(const TPulsacion& p, int ejercicio) {
    const int i = IndividuoDelEjercicio(ejercicio, p.NumInd);
    const TIndividuo& ind = p.Poblacion[i];
    const std::string bits = cromosoma(ind, p.LongCad);
    const std::string x = intToText(ind.X);
    const std::string f = intToText(static_cast<std::int32_t>(ind.Fitness));
    return {
        .etapa = 1,
        .nombre = "el fitness",
        .forma = Forma::Numero,
        .enunciado = unir({"¿Cuál es el fitness del individuo ", intToText(i), "? Su cromosoma es ",
                           bits, ", y su fitness es el cuadrado de su valor."}),
        .respuesta = f,
        .razon = unir({bits, " vale ", x, ", y su fitness es ", x, "² = ", f, "."}),
        .individuo = i};
}

// One throw of the wheel: cual is 1 or 2 and gives stage 3 or 4. The answer is the individual the
// press recorded; the slice and the product only explain it.
TPregunta tiro(const TPulsacion& p, int cual, char32_t sep) {
    // A throw the press did not record becomes a default one, with individual 0, which keeps the
    // index within the list.
    const TSeleccion sel = cual <= static_cast<int>(p.selecciones.size())
                               ? p.selecciones[static_cast<std::size_t>(cual - 1)]
                               : TSeleccion{};
    const std::string titulo = cual == 1 ? "Primer tiro" : "Segundo tiro";
    const std::string individuo = intToText(sel.individuo);
    const std::string padre =
        unir({"el padre ", intToText(cual), " es el individuo ", individuo, "."});
    TPregunta q{.etapa = 2 + cual,
                .nombre = cual == 1 ? "el primer tiro" : "el segundo tiro",
                .forma = Forma::Individuo,
                .respuesta = individuo};
    // The negated comparison also takes in a sum that is not a number. It has to come before the
    // slice is looked up, since without a positive sum there are no slices to show.
    if (!(p.SumaFitness > 0.0f)) {
        q.enunciado = unir({titulo, ": azar = ", real(sel.azar, sep),
                            ", pero Suma Fitness es 0. ¿Qué individuo elige?"});
        q.razon = unir(
            {"Sin tramos, el azar no decide nada y el tiro se queda en el individuo 1: ", padre});
        return q;
    }
    const Tramo tramo = TramoElegido(p, sel.individuo);
    // One count of decimals, got from the target and its slice, serves both the target in the
    // question and the slice's ends in the reason, so that they can be compared as written.
    const int d = DecimalesDelObjetivo(sel.objetivo, tramo);
    const std::string objetivo = real(sel.objetivo, sep, d);
    // The draw with the digits its product needs to add up as written, or the product marked.
    const TFactor azar = factor(sel.azar, p.SumaFitness, sel.objetivo, d, sep);
    q.enunciado =
        unir({titulo, ": azar = ", azar.texto, ", y azar × Suma Fitness = ", azar.texto, " × ",
              real(p.SumaFitness, sep), azar.igual, objetivo,
              ". ¿Qué individuo elige? Escriba su número, o pulse su tramo en la ruleta o su "
              "fila en la tabla."});
    const std::string extremos = Extremos(tramo, sep, d);
    q.razon = unir(
        {objetivo, " cae en el tramo del individuo ", individuo, " (", extremos, "): ", padre});
    return q;
}

// The answer is the recorded outcome, not a new comparison. Where nothing is left to chance,
// pregunta turns false and the statement doubles as the reason, but respuesta is still filled in.
TPregunta seCruzan(const TPulsacion& p, char32_t sep) {
    const TTirada& t = p.tiradaCruce;
    const double pc = p.ProbCruce;
    TPregunta q{.etapa = 5,
                .nombre = "el cruce",
                .forma = Forma::SiNo,
                .respuesta = t.acierto ? "sí" : "no"};
    // Tested before pc >= 1, whose text quotes a draw that was not taken in this case.
    if (!t.conAzar) {
        q.pregunta = false;
        q.enunciado = unir({"¿Se cruzan? Pro Cruce es ", real(pc, sep),
                            ": se cruzan sin tirar azar, así que no hay nada que decidir."});
        q.razon = q.enunciado;
        return q;
    }
    // Above 1 the draw is still taken, as a press takes it, but no draw can pass it.
    if (pc >= 1) {
        q.pregunta = false;
        q.enunciado =
            unir({"¿Se cruzan? Pro Cruce es ", real(pc, sep), ", más de 1: el azar ",
                  real(t.azar, sep), " se tira igual, pero ningún azar pasa de ", real(pc, sep),
                  ", así que se cruzan seguro y no hay nada que decidir."});
        q.razon = q.enunciado;
        return q;
    }
    // Draw and probability share the decimals needed to tell them apart. With too few, a draw of
    // 0.60001 against 0.6 would read as equal, and the right answer, no, would look wrong.
    const int d = decimalesParaDistinguir(t.azar, pc);
    const std::string azar = real(t.azar, sep, d), proCruce = real(pc, sep, d);
    q.enunciado = unir({"¿Se cruzan? El azar es ", azar, " y Pro Cruce es ", proCruce,
                        ": se cruzan si el azar no pasa de Pro Cruce. Responda sí o no."});
    q.razon = unir({azar, t.acierto ? " ≤ " : " > ", proCruce, ": ",
                    t.acierto ? "se cruzan." : "no se cruzan."});
    return q;
}

// Asked only when the press drew a site, so value_or's 0 is just a fallback. The draw counts from
// 0 and the site from 1: if UltimoSitio gives 3, the draw goes from 0 to 2, and a draw of 2 cuts
// after bit 3.
TPregunta sitio(const TPulsacion& p) {
    const std::string azar = intToText(static_cast<std::int32_t>(p.azarSitio.value_or(0)));
    const std::string s = intToText(p.SitioCruce);
    return {.etapa = 6,
            .nombre = "el sitio",
            .forma = Forma::Sitio,
            .enunciado = unir({"¿Después de qué bit cae el corte? El azar entero es ", azar,
                               " (de 0 a ", intToText(std::max(0, UltimoSitio(p.LongCad) - 1)),
                               "), y el sitio es ese azar + 1. Escriba el número del bit, de 1 a ",
                               intToText(UltimoSitio(p.LongCad)), ", o pulse el hueco tras él."}),
            .respuesta = s,
            .razon = unir({azar, " + 1 = ", s, ": el corte cae después del bit ", s, "."})};
}

// Rebuilds a child from its parents' bits, since p.hijo1 and p.hijo2 are not the state before
// mutation. With SitioCruce 2, child 1 takes bits 1 and 2 from parent 1 and the rest from parent
// 2. Only the chromosome is filled in; the other fields keep their defaults.
TIndividuo antesDeMutar(const TPulsacion& p, int hijo) {
    TIndividuo h;
    for (int k = 1; k <= p.LongCad; ++k) {
        h.Cromosoma[k] = BitAntesDeMutar(p, hijo, k) ? 1 : 0;
    }
    return h;
}

// Without a crossing, child 1 comes out as a whole copy of parent 1 only if SitioCruce is at least
// LongCad, because padreDelBit looks at nothing but the site.
TPregunta hijos(const TPulsacion& p) {
    const std::string h1 = cromosoma(antesDeMutar(p, 1), p.LongCad);
    const std::string h2 = cromosoma(antesDeMutar(p, 2), p.LongCad);
    // The site's draw is what tells a crossing, the same test by which Preguntas decides whether
    // to ask for the site.
    const bool cruzan = p.azarSitio.has_value();
    const int s = p.SitioCruce;
    // Two groups with one space between them, the shape Interpretar gives to a typed answer; the
    // two must stay alike to be comparable.
    TPregunta q{
        .etapa = 7, .nombre = "los hijos", .forma = Forma::Hijos, .respuesta = unir({h1, " ", h2})};
    const std::string como =
        unir({" Escriba los dos hijos, ", intToText(p.LongCad),
              " bits cada uno, o pulse sus bits en el dibujo para cambiarlos."});
    if (cruzan) {
        q.enunciado = unir({"¿Cómo son los hijos antes de mutar? El corte cae después del bit ",
                            intToText(s), ".", como});
        q.razon = unir({"El hijo 1 toma ", bits(1, s), " del padre 1 y ", bits(s + 1, p.LongCad),
                        " del padre 2; el hijo 2, al revés: ", h1, " y ", h2, "."});
    } else {
        q.enunciado = unir({"¿Cómo son los hijos antes de mutar? No se cruzan.", como});
        q.razon = unir(
            {"Sin cruce, el hijo 1 copia al padre 1 y el hijo 2 al padre 2: ", h1, " y ", h2, "."});
    }
    return q;
}

// First gathers this child's recorded draws, then words them by case as seCruzan does. A child
// with no draws recorded still gets a question, with "ninguno" as its answer.
TPregunta mutacion(const TPulsacion& p, int hijo, char32_t sep) {
    const double pm = p.ProbMut;
    std::vector<const TMutacion*> suyas;
    int d = kDecimales;
    bool conAzar = true;
    for (const TMutacion& m : p.mutaciones) {
        if (m.hijo == hijo && m.bit >= 1 && m.bit <= p.LongCad) {
            suyas.push_back(&m);
            conAzar = conAzar && m.tirada.conAzar;
            if (m.tirada.conAzar) {
                // Pro Mut is written once but set against each draw, so it takes the largest count
                // of decimals that any of them needs. If one draw needs 6 and the others fewer, it
                // is written with at least 6.
                d = std::max(d, decimalesParaDistinguir(m.tirada.azar, pm));
            }
        }
    }
    const std::string proMut = real(pm, sep, d);
    const std::string titulo = unir({"Mutación del hijo ", intToText(hijo)});
    std::vector<int> cambian;
    std::string azares;  // "0,51; 0,9532; …"
    for (const TMutacion* m : suyas) {
        if (m->tirada.acierto) {
            // The bits keep the order they were recorded in, while Interpretar sorts a typed list;
            // the two texts agree as long as the draws run from bit 1 upwards.
            cambian.push_back(m->bit);
        }
        // Each draw is written with the decimals it needs itself, so that one close to Pro Mut
        // does not lengthen the whole list.
        azares += (azares.empty() ? "" : "; ") +
                  real(m->tirada.azar, sep, decimalesParaDistinguir(m->tirada.azar, pm));
    }
    TPregunta q{.etapa = 7 + hijo,
                .nombre = unir({"la mutación del hijo ", intToText(hijo)}),
                .forma = Forma::Bits,
                .respuesta = ListaDeBits(cambian)};
    // One bit changed without a draw is enough to come here, ahead of the case below, whose text
    // lists the draws.
    if (!conAzar) {
        q.pregunta = false;
        q.enunciado = unir(
            {titulo, ": Pro Mut es ", proMut, ", así que todos los bits cambian sin tirar azar."});
        q.razon = q.enunciado;
        return q;
    }
    // Above 1 each bit's draw is still taken, but none can pass it.
    if (pm >= 1) {
        q.pregunta = false;
        q.enunciado = unir({titulo, ": Pro Mut es ", proMut, ", más de 1: los azares de los bits (",
                            azares, ") se tiran igual, pero ninguno pasa de ", proMut,
                            ", así que todos los bits cambian y no hay nada que decidir."});
        q.razon = q.enunciado;
        return q;
    }
    q.enunciado =
        unir({titulo, ": cada bit cambia si su azar no pasa de Pro Mut ", proMut,
              ". Sus azares, del bit 1 al ", intToText(p.LongCad), ": ", azares,
              ". ¿Qué bits cambian? Escriba sus números, o «ninguno», o pulse los bits."});
    if (cambian.empty()) {
        q.razon = unir({"Todos los azares pasan de ", proMut, ": ningún bit cambia."});
    } else if (cambian.size() == 1) {
        q.razon = unir({"Solo el azar del bit ", intToText(cambian.front()), " no pasa de ", proMut,
                        ": cambia el bit ", intToText(cambian.front()), "."});
    } else {
        q.razon = unir({"Los azares de los bits ", lista(cambian), " no pasan de ", proMut,
                        ": cambian esos bits."});
    }
    return q;
}

}  // namespace

// Goes round the population: with 4 individuals, exercises 1 to 4 ask for 1 to 4 and exercise 5
// for 1 again. An exercise below 1 counts as the first, and an empty population gives 1 instead of
// dividing by zero.
int IndividuoDelEjercicio(int ejercicio, int numInd) {
    return numInd > 0 ? (std::max(1, ejercicio) - 1) % numInd + 1 : 1;
}

std::vector<TPregunta> Preguntas(const TPulsacion& p, int ejercicio, char32_t sep) {
    // Before the first press there is nothing to ask; the caller must not index the empty list.
    if (p.numero == 0) {
        return {};
    }
    std::vector<TPregunta> q{fitness(p, ejercicio), tiro(p, 1, sep), tiro(p, 2, sep),
                             seCruzan(p, sep)};
    // The site comes before the children because their statement tells where the cut falls and
    // would give the answer away. A press that crosses has 8 questions, one that does not has 7.
    if (p.azarSitio) {
        q.push_back(sitio(p));
    }
    q.push_back(hijos(p));
    q.push_back(mutacion(p, 1, sep));
    q.push_back(mutacion(p, 2, sep));
    return q;
}
