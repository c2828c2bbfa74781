// "Práctica": a press made by a random source of the practice's own, asked of the student one
// decision at a time, in the order the press takes them, each answer checked at once and the
// right one shown, so that the next question stands on the right state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Grabadora.h"
#include "ui/Pasos.h"
#include "ui/Pulsacion.h"

// What an answer is: a whole number, an individual's number, yes or no, the bit the cut falls
// after, the two children's bits, the bits that change.
enum class Forma { Numero, Individuo, SiNo, Sitio, Hijos, Bits };

struct TPregunta {
    int etapa = 0;       // the step window's stage that shows the decision taken
    std::string nombre;  // for the summary: "el primer tiro"
    Forma forma = Forma::Numero;
    std::string enunciado = {};
    std::string respuesta = {};  // the right one, written as Interpretar writes an answer
    std::string razon = {};      // why it is right
    // False where the press decides nothing here (a probability of 1 takes no draw): the
    // window says so and goes on, and nothing is counted.
    bool pregunta = true;
    int individuo = 0;  // the individual whose fitness is asked
};

// The individual whose fitness exercise k asks: the first for the first, then each in turn.
int IndividuoDelEjercicio(int ejercicio, int numInd);

// The questions on a press, reals written with the separator: the fitness of exercise k's
// individual, each throw, whether they cross, the site when they do, the children before
// mutation, which bits of each child change.
std::vector<TPregunta> Preguntas(const TPulsacion& p, int ejercicio, char32_t sep);

// An answer in its question's form, written as the right answers are: "484", "3", "sí",
// "110100 110110", "2, 5", "ninguno"; none where the text is not of that form.
std::optional<std::string> Interpretar(Forma forma, std::string_view texto, int numInd,
                                       int longCad);
// What the answers of a form look like, said to a student whose answer was not of it.
std::string ComoSeResponde(Forma forma, int numInd, int longCad);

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
    // where the region answers nothing of the current question. A slice or a gap answers at
    // once; a bit toggles in the draft, whose whole answer is given.
    struct Pulsado {
        std::string texto;
        bool responde = false;  // checked at once, not only written in the box
    };
    std::optional<Pulsado> Pulsar(std::string_view region);

  private:
    TGrabadora grabadora_;
    std::vector<TPregunta> preguntas_;
    std::vector<Resultado> resultados_;
    int actual_ = 0;
    TBorrador borrador_;
};
