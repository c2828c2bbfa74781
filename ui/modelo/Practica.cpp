// The exercise a student walks through: its questions answered one at a time, and its score.
#include "Practica.h"

#include <algorithm>

#include "convert/NumberText.h"
#include "ui/modelo/Frases.h"
#include "ui/modelo/Regiones.h"
#include "ui/modelo/Respuestas.h"
#include "ui/modelo/Texto.h"

using conv::intToText;

// Makes one press and builds the questions from its record. resultados_ runs parallel to
// preguntas_, one result for each question at the same index, and the other methods index it with
// actual_ on that basis.
void TPractica::Nuevo(float cruce, float mutacion, char32_t sep) {
    const TPulsacion& p = grabadora_.Pulsar({.cruce = cruce, .mutacion = mutacion});
    preguntas_ = Preguntas(p, p.numero, sep);
    resultados_.assign(preguntas_.size(), Resultado::SinResponder);
    for (std::size_t i = 0; i < preguntas_.size(); ++i) {
        if (!preguntas_[i].pregunta) {
            // Marked from the start, so a stage this press has no question for stays out of both
            // the hits and the total.
            resultados_[i] = Resultado::SinPregunta;
        }
    }
    actual_ = 0;
    borrador_ = {};
}

bool TPractica::terminada() const {
    // actual_ counts from 0: of five questions the last is 4, and it must have its result too.
    return empezada() && actual_ + 1 == static_cast<int>(preguntas_.size()) && respondida();
}

std::optional<bool> TPractica::Responder(std::string_view texto) {
    // A question takes one result: once it has one, later answers change nothing.
    if (!empezada() || respondida()) {
        return std::nullopt;
    }
    const TPregunta& q = pregunta();
    const auto dada = Interpretar(q.forma, texto, pulsacion().NumInd, pulsacion().LongCad);
    // Text that cannot be read as this form of answer is not a failure: the result stays as it was
    // and the student can try again.
    if (!dada) {
        return std::nullopt;
    }
    // Compared as text, so Interpretar must write an answer the same way as respuesta does.
    const bool bien = *dada == q.respuesta;
    resultados_[static_cast<std::size_t>(actual_)] = bien ? Resultado::Acierto : Resultado::Fallo;
    return bien;
}

void TPractica::Solucion() {
    // Asking for the solution after answering does not replace the hit or failure already
    // recorded.
    if (empezada() && !respondida()) {
        resultados_[static_cast<std::size_t>(actual_)] = Resultado::Solucion;
    }
}

bool TPractica::Siguiente() {
    if (!empezada() || !respondida() || actual_ + 1 >= static_cast<int>(preguntas_.size())) {
        return false;
    }
    ++actual_;
    // The draft belongs to the picture of one question and must not show in the next.
    borrador_ = {};
    return true;
}

int TPractica::aciertos() const {
    return static_cast<int>(std::count(resultados_.begin(), resultados_.end(), Resultado::Acierto));
}

// A solution that was shown counts in the total but not as a hit: 3 right, 1 wrong and 1 shown
// read as 3 of 5.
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
        case Resultado::SinPregunta:
            // With nothing to answer, the reason stands alone, with no verdict before it.
            return q.razon;
    }
    return {};
}

std::string TPractica::puntos() const {
    return unir({"Aciertos: ", intToText(aciertos()), " de ", intToText(contadas())});
}

std::string TPractica::resumen() const {
    std::vector<std::string> bien, mal;
    for (std::size_t i = 0; i < preguntas_.size(); ++i) {
        if (resultados_[i] == Resultado::Acierto) {
            bien.push_back(preguntas_[i].nombre);
        } else if (resultados_[i] != Resultado::SinPregunta) {
            // Takes failures and shown solutions, but an unanswered question would land here as
            // well, so the summary fits only a finished exercise.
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

// Keeps the picture in step with the answer box while the student types, without judging the
// answer.
void TPractica::Escrito(std::string_view texto) {
    if (!empezada() || respondida()) {
        return;
    }
    const Forma forma = pregunta().forma;
    if (forma == Forma::Individuo || forma == Forma::Sitio) {
        const auto leida = Interpretar(forma, texto, pulsacion().NumInd, pulsacion().LongCad);
        // Text that does not read as a number of this form clears the choice, since 0 stands for
        // none.
        borrador_.elegido = leida ? std::stoi(*leida) : 0;
    }
}

// Applies a click on the picture to the draft and returns the whole answer as text. None means
// that the region does not belong to this form of question and the draft is unchanged. No result
// is recorded here; that is left to Responder.
std::optional<TPractica::Pulsado> TPractica::Pulsar(std::string_view region) {
    if (!empezada() || respondida() || region.empty()) {
        return std::nullopt;
    }
    const std::string nombre(region);
    const int longCad = pulsacion().LongCad;
    // Reads the number that follows a prefix in the region's name; none if the name starts
    // otherwise, so each case below accepts just its own kind of region.
    const auto numeroTras = [&](std::string_view prefijo) -> std::optional<int> {
        if (!nombre.starts_with(prefijo)) {
            return std::nullopt;
        }
        return NumeroEntre(nombre.substr(prefijo.size()), 1, 99);
    };
    switch (pregunta().forma) {
        case Forma::Individuo:
            if (const auto i = numeroTras(kRegionTramo)) {
                borrador_.elegido = *i;
                return Pulsado{intToText(*i)};
            }
            break;
        case Forma::Sitio:
            if (const auto s = numeroTras(kRegionCorte)) {
                borrador_.elegido = *s;
                return Pulsado{intToText(*s)};
            }
            break;
        case Forma::Hijos:
            // The name is compared with the one NombreBitDeHijo gives for each bit instead of
            // being taken apart, so its format is known in that function alone.
            for (int hijo = 1; hijo <= 2; ++hijo) {
                for (int k = 1; k <= longCad; ++k) {
                    if (nombre == NombreBitDeHijo(hijo, k)) {
                        auto& bit = (hijo == 1 ? borrador_.hijo1 : borrador_.hijo2).Cromosoma[k];
                        bit = bit != 0 ? 0 : 1;
                        // Both children are written though one bit changed, because the answer is
                        // the pair.
                        return Pulsado{unir({cromosoma(borrador_.hijo1, longCad), " ",
                                             cromosoma(borrador_.hijo2, longCad)})};
                    }
                }
            }
            break;
        case Forma::Bits:
            if (const auto k = numeroTras(kRegionBit)) {
                std::vector<int>& marcados = borrador_.cambian;
                // A second click on a bit removes its mark. Sorting makes the text independent of
                // the order of clicks: 5, then 2, then 5 again leaves {5}, {2, 5} and {2}.
                if (const auto at = std::find(marcados.begin(), marcados.end(), *k);
                    at != marcados.end()) {
                    marcados.erase(at);
                } else {
                    marcados.push_back(*k);
                    std::sort(marcados.begin(), marcados.end());
                }
                return Pulsado{ListaDeBits(marcados)};
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}
