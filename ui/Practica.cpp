// The practice's questions, the answers' forms, and the exercise a student walks through.
#include "Practica.h"

#include <algorithm>
#include <cstdint>

#include "convert/NumberText.h"
#include "ui/FilaDeBits.h"
#include "ui/Frases.h"
#include "ui/Ruleta.h"
#include "ui/Texto.h"

namespace {

using conv::intToText;

// An answer of bits as it is written: "2, 5", or "ninguno".
std::string listaDeBits(const std::vector<int>& bits) {
    // An empty vector leaves texto empty, and the return turns that into "ninguno". Interpretar
    // builds its reading of a Bits answer with this same function, so the stored answer and the
    // student's compare as plain text.
    std::string texto;
    for (const int b : bits) {
        texto += (texto.empty() ? "" : ", ") + intToText(b);
    }
    return bits.empty() ? "ninguno" : texto;
}

// The individual asked about rotates with the exercise number through IndividuoDelEjercicio, so
// successive exercises practise different rows. With x = 5, the reason ends in 5² = 25. The
// fitness is cast to a whole number, since Interpretar accepts digits alone for Forma::Numero.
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

// cual is 1 or 2 and gives stage 3 or 4. When the record holds fewer selections than cual, a
// default TSeleccion stands in, which avoids indexing past the end of the vector.
TPregunta tiro(const TPulsacion& p, int cual, char32_t sep) {
    const TSeleccion sel = cual <= static_cast<int>(p.selecciones.size())
                               ? p.selecciones[static_cast<std::size_t>(cual - 1)]
                               : TSeleccion{};
    const std::string titulo = cual == 1 ? "Primer tiro" : "Segundo tiro";
    const std::string individuo = intToText(sel.individuo);
    const std::string padre =
        unir({"el padre ", intToText(cual), " es el individuo ", individuo, "."});
    // The answer is set before the branch on the sum, because it is the recorded individual in
    // both cases; only the statement and the reason differ.
    TPregunta q{.etapa = 2 + cual,
                .nombre = cual == 1 ? "el primer tiro" : "el segundo tiro",
                .forma = Forma::Individuo,
                .respuesta = individuo};
    // Written as a negation so that a NaN sum also comes here. Without a positive sum the wheel
    // has no slices to look up, so this branch returns before TramoElegido is called.
    if (!(p.SumaFitness > 0.0f)) {
        q.enunciado = unir({titulo, ": azar = ", real(sel.azar, sep),
                            ", pero Suma Fitness es 0. ¿Qué individuo elige?"});
        q.razon = unir(
            {"Sin tramos, el azar no decide nada y el tiro se queda en el individuo 1: ", padre});
        return q;
    }
    const Tramo tramo = TramoElegido(p, sel.individuo);
    // The same number of decimals d prints the target and, further down, the ends of the slice, so
    // the student compares figures rounded alike.
    const int d = DecimalesDelObjetivo(sel.objetivo, tramo);
    const std::string objetivo = real(sel.objetivo, sep, d);
    q.enunciado = unir(
        {titulo, ": azar = ", real(sel.azar, sep),
         ", y azar × Suma Fitness = ", real(sel.azar, sep), " × ", real(p.SumaFitness, sep), " = ",
         objetivo, ". ¿Qué individuo elige? Escriba su número o pulse su tramo en la ruleta."});
    const std::string extremos = Extremos(tramo, sep, d);
    q.razon = unir(
        {objetivo, " cae en el tramo del individuo ", individuo, " (", extremos, "): ", padre});
    return q;
}

// Whether they cross is read from the recorded draw, not worked out again here, so the answer
// agrees with what the press did.
TPregunta seCruzan(const TPulsacion& p, char32_t sep) {
    const TTirada& t = p.tiradaCruce;
    const double pc = p.ProbCruce;
    TPregunta q{.etapa = 5,
                .nombre = "el cruce",
                .forma = Forma::SiNo,
                .respuesta = t.acierto ? "sí" : "no"};
    // No number was drawn, so there is nothing to decide. Clearing pregunta makes Nuevo mark the
    // entry SinPregunta, which keeps it out of the score, and the statement doubles as the reason.
    if (!t.conAzar) {
        q.pregunta = false;
        q.enunciado = unir({"¿Se cruzan? Pro Cruce es ", real(pc, sep),
                            ": se cruzan sin tirar azar, así que no hay nada que decidir."});
        q.razon = q.enunciado;
        return q;
    }
    // The draw and the probability share one count of decimals, chosen for this pair, because the
    // reason sets them side by side with ≤ or >. Equality counts as crossing.
    const int d = decimalesParaDistinguir(t.azar, pc);
    const std::string azar = real(t.azar, sep, d), proCruce = real(pc, sep, d);
    q.enunciado = unir({"¿Se cruzan? El azar es ", azar, " y Pro Cruce es ", proCruce,
                        ": se cruzan si el azar no pasa de Pro Cruce. Responda sí o no."});
    q.razon = unir({azar, t.acierto ? " ≤ " : " > ", proCruce, ": ",
                    t.acierto ? "se cruzan." : "no se cruzan."});
    return q;
}

// Preguntas calls this only when azarSitio holds a value, so the fallback of 0 is not reached from
// there. The site comes from the record, and the reason shows the sum behind it: a draw of 3 gives
// 3 + 1 = 4, a cut after bit 4.
TPregunta sitio(const TPulsacion& p) {
    const std::string azar = intToText(static_cast<std::int32_t>(p.azarSitio.value_or(0)));
    const std::string s = intToText(p.SitioCruce);
    return {.etapa = 6,
            .nombre = "el sitio",
            .forma = Forma::Sitio,
            .enunciado = unir({"¿Después de qué bit cae el corte? El azar entero es ", azar,
                               " (de 0 a ", intToText(std::max(0, p.LongCad - 3)),
                               "), y el sitio es ese azar + 1. Escriba el número del bit o pulse "
                               "el hueco entre dos bits."}),
            .respuesta = s,
            .razon = unir({azar, " + 1 = ", s, ": el corte cae después del bit ", s, "."})};
}

// Rebuilds a child as it stood between crossover and mutation, one bit at a time from 1 to
// LongCad. Only Cromosoma is filled in; the other fields keep their initial values, so the result
// is good for printing its bits and nothing more.
TIndividuo antesDeMutar(const TPulsacion& p, int hijo) {
    TIndividuo h;
    for (int k = 1; k <= p.LongCad; ++k) {
        h.Cromosoma[k] = BitAntesDeMutar(p, hijo, k) ? 1 : 0;
    }
    return h;
}

// The answer is both children joined by one space, exactly the form Interpretar returns for
// Forma::Hijos. Changing the separator in one place means changing it in the other.
TPregunta hijos(const TPulsacion& p) {
    const std::string h1 = cromosoma(antesDeMutar(p, 1), p.LongCad);
    const std::string h2 = cromosoma(antesDeMutar(p, 2), p.LongCad);
    const bool cruzan = p.azarSitio.has_value();
    const int s = p.SitioCruce;
    TPregunta q{
        .etapa = 7, .nombre = "los hijos", .forma = Forma::Hijos, .respuesta = unir({h1, " ", h2})};
    const std::string como =
        unir({" Escriba los dos hijos, ", intToText(p.LongCad),
              " bits cada uno, o pulse sus bits en el dibujo para cambiarlos."});
    // The presence of a site draw tells a crossover from a plain copy. With 8 bits and s = 3,
    // child 1 takes bits 1 to 3 from parent 1 and 4 to 8 from parent 2, and child 2 the reverse.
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

// Works in two passes over one child's draws: the first settles how many decimals Pro Mut needs,
// the second writes the draws and gathers the bits that changed. hijo is 1 or 2 and gives stage 8
// or 9.
TPregunta mutacion(const TPulsacion& p, int hijo, char32_t sep) {
    const double pm = p.ProbMut;
    // Pointers into p.mutaciones, which is not modified here, so they stay valid for the whole
    // function.
    std::vector<const TMutacion*> suyas;
    int d = kDecimales;
    bool conAzar = true;
    for (const TMutacion& m : p.mutaciones) {
        if (m.hijo == hijo && m.bit >= 1 && m.bit <= p.LongCad) {
            suyas.push_back(&m);
            conAzar = conAzar && m.tirada.conAzar;
            if (m.tirada.conAzar) {
                // Starting from kDecimales, d grows to the largest count that any of the draws
                // needs, so one printed Pro Mut serves for comparing against them all.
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
            cambian.push_back(m->bit);
        }
        // Each draw keeps its own count of decimals, so one close call does not lengthen the whole
        // list. The semicolon keeps entries apart even when the decimal separator is a comma.
        azares += (azares.empty() ? "" : "; ") +
                  real(m->tirada.azar, sep, decimalesParaDistinguir(m->tirada.azar, pm));
    }
    // cambian follows the order of p.mutaciones and is not sorted here, whereas Interpretar sorts
    // what the student types. The two texts match only while the draws are recorded in ascending
    // order of bit.
    TPregunta q{.etapa = 7 + hijo,
                .nombre = unir({"la mutación del hijo ", intToText(hijo)}),
                .forma = Forma::Bits,
                .respuesta = listaDeBits(cambian)};
    // A single draw made without a random number is enough to come here. As in seCruzan, the entry
    // becomes an explanation that is shown but not scored.
    if (!conAzar) {
        q.pregunta = false;
        q.enunciado = unir(
            {titulo, ": Pro Mut es ", proMut, ", así que todos los bits cambian sin tirar azar."});
        q.razon = q.enunciado;
        return q;
    }
    q.enunciado =
        unir({titulo, ": cada bit cambia si su azar no pasa de Pro Mut ", proMut,
              ". Sus azares, del bit 1 al ", intToText(p.LongCad), ": ", azares,
              ". ¿Qué bits cambian? Escriba sus números, o «ninguno», o pulse los bits."});
    // Three wordings, because none, one and several bits need different grammar; front() is
    // reached only with exactly one element.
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

// Lower case without accents, spaces and a final period around it: how the answer is read.
std::string llano(std::string_view texto) {
    std::string s;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        // 0xC3 is the first byte of these letters in UTF-8. Setting bit 0x20 of the second byte
        // merges capital and small: Í is C3 8D, and 8D | 20 = AD, the same as í. Each match skips
        // that second byte with ++i.
        if (c == 0xC3 && i + 1 < texto.size()) {
            // The accented vowels of Latin-1, capital or small, as their bare letters.
            switch (static_cast<unsigned char>(texto[i + 1]) | 0x20) {
                case 0xA1:
                    s += 'a';
                    ++i;
                    continue;
                case 0xA9:
                    s += 'e';
                    ++i;
                    continue;
                case 0xAD:
                    s += 'i';
                    ++i;
                    continue;
                case 0xB3:
                    s += 'o';
                    ++i;
                    continue;
                case 0xBA:
                case 0xBC:
                    s += 'u';
                    ++i;
                    continue;
                default:
                    // Leaves the switch but not the loop turn, so the byte is copied below and the
                    // next turn copies its partner. A letter such as ñ therefore passes through
                    // whole.
                    break;
            }
        }
        s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // Blanks and periods are taken off the end in any mixture, so " Sí . " becomes "si". At the
    // start only blanks go, so a leading period remains and makes the number forms fail.
    while (!s.empty() && (blanco(s.back()) || s.back() == '.')) {
        s.pop_back();
    }
    std::size_t inicio = 0;
    while (inicio < s.size() && blanco(s[inicio])) {
        ++inicio;
    }
    return s.substr(inicio);
}

// Reads plain digits within desde and hasta, both included; signs, inner spaces and empty text
// give nullopt. Leading zeros are accepted, so "007" reads as 7.
std::optional<int> entero(std::string_view s, int desde, int hasta) {
    // Nine digits reach at most 999999999, which fits in a 32-bit int, so the sum below cannot
    // overflow.
    if (s.empty() || s.size() > 9 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int n = 0;
    for (const char c : s) {
        n = n * 10 + (c - '0');
    }
    if (n < desde || n > hasta) {
        return std::nullopt;
    }
    return n;
}

// The words of a list: split at spaces, commas and semicolons; "y" and "e" between the last two.
std::vector<std::string> palabras(const std::string& s) {
    std::vector<std::string> out;
    std::string actual;
    // The added space closes the last word, which would otherwise never be pushed. "2, 5 y 7"
    // gives 2, 5 and 7; runs of separators yield no empty words.
    for (const char c : s + " ") {
        if (c == ' ' || c == ',' || c == ';' || c == '\t') {
            if (!actual.empty() && actual != "y" && actual != "e") {
                out.push_back(actual);
            }
            actual.clear();
        } else {
            actual += c;
        }
    }
    return out;
}

}  // namespace

// Counts from 1 and wraps round: with 6 individuals, exercise 6 gives 6 and exercise 7 gives (7 -
// 1) % 6 + 1 = 1. An exercise below 1 counts as 1, and an empty population gives 1 instead of
// dividing by zero.
int IndividuoDelEjercicio(int ejercicio, int numInd) {
    return numInd > 0 ? (std::max(1, ejercicio) - 1) % numInd + 1 : 1;
}

// The questions follow the order of the stages. Before the first press there are none; afterwards
// there are eight, or seven when no crossover site was drawn.
std::vector<TPregunta> Preguntas(const TPulsacion& p, int ejercicio, char32_t sep) {
    if (p.numero == 0) {
        return {};
    }
    std::vector<TPregunta> q{fitness(p, ejercicio), tiro(p, 1, sep), tiro(p, 2, sep),
                             seCruzan(p, sep)};
    if (p.azarSitio) {
        q.push_back(sitio(p));
    }
    q.push_back(hijos(p));
    q.push_back(mutacion(p, 1, sep));
    q.push_back(mutacion(p, 2, sep));
    return q;
}

// Turns free text into the exact spelling the questions store in respuesta, so Responder can
// compare strings. nullopt means the text could not be read in this form, which is different from
// a wrong answer.
std::optional<std::string> Interpretar(Forma forma, std::string_view texto, int numInd,
                                       int longCad) {
    const std::string s = llano(texto);
    switch (forma) {
        case Forma::Numero:
            if (const auto n = entero(s, 0, 999999999)) {
                return intToText(*n);
            }
            return std::nullopt;
        case Forma::Individuo:
            if (const auto n = entero(s, 1, numInd)) {
                return intToText(*n);
            }
            return std::nullopt;
        case Forma::Sitio:
            // The cut lies between two bits, so the last bit cannot be an answer.
            if (const auto n = entero(s, 1, longCad - 1)) {
                return intToText(*n);
            }
            return std::nullopt;
        case Forma::SiNo:
            // llano has already removed the accent, so "Sí", "SI" and "s" all arrive here in bare
            // letters. The accent goes back in the result because seCruzan stores "sí".
            if (s == "si" || s == "s") {
                return "sí";
            }
            if (s == "no" || s == "n") {
                return "no";
            }
            return std::nullopt;
        // Accepts two groups of longCad bits or a single run of twice that length. With longCad 4,
        // "1100 0011" and "11000011" both become "1100 0011", while "110 00011" is refused
        // although its total is right.
        case Forma::Hijos: {
            const std::vector<std::string> grupos = palabras(s);
            std::string todos;
            for (const std::string& g : grupos) {
                if (!std::all_of(g.begin(), g.end(), [](char c) { return c == '0' || c == '1'; }) ||
                    (grupos.size() > 1 && static_cast<int>(g.size()) != longCad)) {
                    return std::nullopt;
                }
                todos += g;
            }
            if (grupos.size() > 2 || static_cast<int>(todos.size()) != 2 * longCad) {
                return std::nullopt;
            }
            return unir({std::string_view(todos).substr(0, static_cast<std::size_t>(longCad)), " ",
                         std::string_view(todos).substr(static_cast<std::size_t>(longCad))});
        }
        case Forma::Bits: {
            // "ningun" also covers "ningún", whose accent llano has dropped.
            if (s == "ninguno" || s == "ninguna" || s == "ningun") {
                return "ninguno";
            }
            std::vector<int> bits;
            for (const std::string& palabra : palabras(s)) {
                const auto n = entero(palabra, 1, longCad);
                if (!n) {
                    return std::nullopt;
                }
                bits.push_back(*n);
            }
            // Text with no numbers, such as a lone comma, is unreadable; saying that no bit
            // changes takes the word itself.
            if (bits.empty()) {
                return std::nullopt;
            }
            // Order and repeats do not matter to the student: "5, 2 y 5" becomes "2, 5". unique
            // drops only neighbouring equals, so the sort has to come first.
            std::sort(bits.begin(), bits.end());
            bits.erase(std::unique(bits.begin(), bits.end()), bits.end());
            return listaDeBits(bits);
        }
    }
    return std::nullopt;
}

// The ranges quoted here are the ones Interpretar enforces for each form. Change both together, or
// the hint will promise answers that are then refused.
std::string ComoSeResponde(Forma forma, int numInd, int longCad) {
    switch (forma) {
        case Forma::Numero:
            return "La respuesta es un número entero, como 25.";
        case Forma::Individuo:
            return unir(
                {"La respuesta es el número de un individuo, de 1 a ", intToText(numInd), "."});
        case Forma::Sitio:
            return unir({"La respuesta es el número del bit tras el que cae el corte, de 1 a ",
                         intToText(longCad - 1), "."});
        case Forma::SiNo:
            return "La respuesta es «sí» o «no».";
        case Forma::Hijos:
            return unir({"La respuesta son los dos hijos, ", intToText(longCad),
                         " bits cada uno, separados por un espacio: por ejemplo, ",
                         std::string(static_cast<std::size_t>(longCad), '1'), " ",
                         std::string(static_cast<std::size_t>(longCad), '0'), "."});
        case Forma::Bits:
            return unir({"La respuesta son los números de los bits que cambian, de 1 a ",
                         intToText(longCad), ", como «2, 5», o «ninguno»."});
    }
    return {};
}

// Makes one press, turns its record into questions and starts again from the first. The press
// number doubles as the exercise number, so it also picks the individual for the fitness question.
void TPractica::Nuevo(float cruce, float mutacion, char32_t sep) {
    const TPulsacion& p = grabadora_.press(cruce, mutacion);
    preguntas_ = Preguntas(p, p.numero, sep);
    // resultados_ runs parallel to preguntas_, index by index. Entries with nothing to ask are
    // marked at once, since Responder will not be what settles them.
    resultados_.assign(preguntas_.size(), Resultado::SinResponder);
    for (std::size_t i = 0; i < preguntas_.size(); ++i) {
        if (!preguntas_[i].pregunta) {
            resultados_[i] = Resultado::SinPregunta;
        }
    }
    actual_ = 0;
    borrador_ = {};
}

bool TPractica::terminada() const {
    return empezada() && actual_ + 1 == static_cast<int>(preguntas_.size()) && respondida();
}

// Scores the current question once. Unreadable text returns nullopt and leaves the result
// untouched, so the student can try again; a wrong answer is recorded as Fallo and closes the
// question.
std::optional<bool> TPractica::Responder(std::string_view texto) {
    if (!empezada() || respondida()) {
        return std::nullopt;
    }
    const TPregunta& q = pregunta();
    const auto dada = Interpretar(q.forma, texto, pulsacion().NumInd, pulsacion().LongCad);
    if (!dada) {
        return std::nullopt;
    }
    const bool bien = *dada == q.respuesta;
    resultados_[static_cast<std::size_t>(actual_)] = bien ? Resultado::Acierto : Resultado::Fallo;
    return bien;
}

// Asking for the solution closes the question with a result of its own, which contadas includes
// and aciertos does not. A question already answered keeps its result.
void TPractica::Solucion() {
    if (empezada() && !respondida()) {
        resultados_[static_cast<std::size_t>(actual_)] = Resultado::Solucion;
    }
}

// Moves on only from a settled question and stops at the last one. The draft is cleared so that
// bits pressed for one question do not show up in the next.
bool TPractica::Siguiente() {
    if (!empezada() || !respondida() || actual_ + 1 >= static_cast<int>(preguntas_.size())) {
        return false;
    }
    ++actual_;
    borrador_ = {};
    return true;
}

int TPractica::aciertos() const {
    return static_cast<int>(std::count(resultados_.begin(), resultados_.end(), Resultado::Acierto));
}

// Questions still open and those without anything to ask stay out of the total. Five right, one
// wrong and one solution shown give 5 out of 7.
int TPractica::contadas() const {
    return static_cast<int>(std::count_if(resultados_.begin(), resultados_.end(), [](Resultado r) {
        return r == Resultado::Acierto || r == Resultado::Fallo || r == Resultado::Solucion;
    }));
}

std::string TPractica::correccion() const {
    if (!empezada()) {
        return {};
    }
    const TPregunta& q = pregunta();
    switch (resultado()) {
        case Resultado::SinResponder:
            return {};
        case Resultado::Acierto:
            return unir({"Correcto: ", q.razon});
        case Resultado::Fallo:
            return unir({"No: la respuesta es «", q.respuesta, "». ", q.razon});
        case Resultado::Solucion:
            return unir({"La solución es «", q.respuesta, "». ", q.razon});
        // No verdict is put before the reason, because the student was not asked anything.
        case Resultado::SinPregunta:
            return q.razon;
    }
    return {};
}

std::string TPractica::puntos() const {
    return unir({"Aciertos: ", intToText(aciertos()), " de ", intToText(contadas())});
}

// Meant for a finished exercise: whatever is neither right nor SinPregunta goes under "Por
// repasar", which covers wrong answers, shown solutions and also any question still open.
std::string TPractica::resumen() const {
    std::vector<std::string> bien, mal;
    for (std::size_t i = 0; i < preguntas_.size(); ++i) {
        if (resultados_[i] == Resultado::Acierto) {
            bien.push_back(preguntas_[i].nombre);
        } else if (resultados_[i] != Resultado::SinPregunta) {
            mal.push_back(preguntas_[i].nombre);
        }
    }
    std::string texto =
        unir({"Ejercicio ", intToText(ejercicio()), " terminado: ", intToText(aciertos()), " de ",
              intToText(contadas()), "."});
    if (!bien.empty()) {
        texto += unir({" Bien: ", lista(bien), "."});
    }
    if (!mal.empty()) {
        texto += unir({" Por repasar: ", lista(mal), "."});
    }
    return texto + " «Otro ejercicio» da el siguiente.";
}

// Translates a press on the drawing into answer text without scoring it; resultados_ is not
// touched. The flag is true where one press makes a full answer, an individual or a cut, and false
// where presses build up a draft.
std::optional<TPractica::Pulsado> TPractica::Pulsar(std::string_view region) {
    if (!empezada() || respondida() || region.empty()) {
        return std::nullopt;
    }
    const std::string nombre(region);
    const int longCad = pulsacion().LongCad;
    // Reads the number after a prefix, so "corte 4" gives 4. The limit of 99 is only a general
    // bound; the range proper to each form is checked by Interpretar.
    const auto numeroTras = [&](std::string_view prefijo) -> std::optional<int> {
        if (!nombre.starts_with(prefijo)) {
            return std::nullopt;
        }
        return entero(nombre.substr(prefijo.size()), 1, 99);
    };
    switch (pregunta().forma) {
        case Forma::Individuo:
            if (const auto i = numeroTras("individuo ")) {
                return Pulsado{intToText(*i), true};
            }
            break;
        case Forma::Sitio:
            if (const auto s = numeroTras("corte ")) {
                return Pulsado{intToText(*s), true};
            }
            break;
        case Forma::Hijos:
            for (int hijo = 1; hijo <= 2; ++hijo) {
                for (int k = 1; k <= longCad; ++k) {
                    // The region is matched by building the name of each bit of both children and
                    // comparing, so how those names are spelled stays in NombreBitDeHijo alone.
                    if (nombre == NombreBitDeHijo(hijo, k)) {
                        // A reference into the draft, so the flip persists between presses. The
                        // text returned carries both children in full, in the same form as the
                        // stored answer.
                        auto& bit = (hijo == 1 ? borrador_.hijo1 : borrador_.hijo2).Cromosoma[k];
                        bit = bit != 0 ? 0 : 1;
                        return Pulsado{unir({cromosoma(borrador_.hijo1, longCad), " ",
                                             cromosoma(borrador_.hijo2, longCad)}),
                                       false};
                    }
                }
            }
            break;
        case Forma::Bits:
            if (const auto k = numeroTras("bit ")) {
                std::vector<int>& marcados = borrador_.cambian;
                // A second press on a bit removes it. Sorting after each insertion keeps the text
                // in ascending order whatever the order of presses, and erasing the last mark
                // brings back "ninguno".
                if (const auto at = std::find(marcados.begin(), marcados.end(), *k);
                    at != marcados.end()) {
                    marcados.erase(at);
                } else {
                    marcados.push_back(*k);
                    std::sort(marcados.begin(), marcados.end());
                }
                return Pulsado{listaDeBits(marcados), false};
            }
            break;
        // Number and yes-or-no questions have no region to press, so they fall through to nullopt,
        // as does a region whose name does not suit the current form.
        default:
            break;
    }
    return std::nullopt;
}
