// The questions on a press: each decision the press takes, in its order, with the form its
// answer takes, the right answer and why it is right.
#pragma once

#include <string>
#include <vector>

#include "ui/modelo/Pulsacion.h"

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
