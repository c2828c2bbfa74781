// "Práctica": a press made by a random source of the practice's own, asked of the student one
// decision at a time, in the order the press takes them, each answer checked at once and the
// right one shown, so that the next question stands on the right state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/modelo/Borrador.h"
#include "ui/modelo/Grabadora.h"
#include "ui/modelo/Preguntas.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/modelo/Respuestas.h"

// A question not yet answered, answered right or wrong, its solution seen (missed), or one the
// press decided by itself.
enum class Resultado { SinResponder, Acierto, Fallo, Solucion, SinPregunta };

class TPractica {
  public:
    // The next exercise, made with these probabilities from where the last one left the
    // practice's source, its reals written with the separator; at its first question.
    void Nuevo(float cruce, float mutacion, char32_t sep);

    bool empezada() const { return grabadora_.ultima().numero != 0; }
    int ejercicio() const { return grabadora_.ultima().numero; }
    const TPulsacion& pulsacion() const { return grabadora_.ultima(); }
    const std::vector<TPregunta>& preguntas() const { return preguntas_; }
    int actual() const { return actual_; }  // from 0
    const TPregunta& pregunta() const { return preguntas_[static_cast<std::size_t>(actual_)]; }
    Resultado resultado() const { return resultados_[static_cast<std::size_t>(actual_)]; }
    bool respondida() const { return resultado() != Resultado::SinResponder; }
    bool terminada() const;  // the last question answered

    // A typed answer to the current question, unanswered: none, and nothing counted, where it
    // is not of the question's form; else whether it is right. Either way, once answered the
    // question shows its right answer.
    std::optional<bool> Responder(std::string_view texto);
    // The right answer shown, the question counted as missed.
    void Solucion();
    // To the next question, once this one is answered; whether there was one.
    bool Siguiente();

    int aciertos() const;
    int contadas() const;  // the questions answered so far that count
    // "Correcto: …", "No: la respuesta es …. …", or what the press decided by itself.
    std::string correccion() const;
    // "Aciertos: 5 de 7".
    std::string puntos() const;
    // Once the exercise is over: what went right and what did not.
    std::string resumen() const;

    // What the student has put into the picture: the children's bits, the bits marked to change.
    const TBorrador& borrador() const { return borrador_; }
    // A press on the picture's region: the answer it gives, typed as the box takes it, or none
    // where the region answers nothing of the current question. A slice or a gap is chosen and
    // marked in the draft; a bit toggles in it, whose whole answer is given. Nothing is checked
    // until the answer is.
    struct Pulsado {
        std::string texto;
    };
    std::optional<Pulsado> Pulsar(std::string_view region);
    // The answer as the student types it: the slice or gap it names marked in the draft.
    void Escrito(std::string_view texto);

  private:
    TMotor motor_;  // the practice's own engine and source
    TGrabadora grabadora_{motor_};
    std::vector<TPregunta> preguntas_;
    std::vector<Resultado> resultados_;
    int actual_ = 0;
    TBorrador borrador_;
};
