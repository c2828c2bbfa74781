/*
 * Plays steps with a timer that is stopped and started again around each one, so that steps never
 * overlap and the button's caption follows the timer.
 */
#include "Reproductor.h"

#include <utility>

TReproductor::TReproductor(win::Form& ventana, win::Button& boton, int intervalo,
                           std::function<bool()> paso)
    : ventana_(ventana),
      boton_(boton),
      intervalo_(intervalo),
      paso_(std::move(paso)),
      reloj_(ventana.application(), [this] { RelojTimer(); }) {}

void TReproductor::Empezar() {
    reloj_.start(intervalo_);
    boton_.setCaption("Pausa");
}

void TReproductor::Parar() {
    reloj_.stop();
    boton_.setCaption("Reproducir");
}

void TReproductor::Movido(bool quedan) {
    if (!reproduciendo()) {
        return;
    }
    if (quedan) {
        // Starting again counts a whole interval from the manual step, instead of finishing the
        // one under way.
        reloj_.start(intervalo_);
    } else {
        Parar();
    }
}

// Stopped before the step: a step that fails leaves the player stopped, its message shown.
void TReproductor::RelojTimer() {
    Parar();
    if (ventana_.isVisible() && paso_()) {
        Empezar();
    }
}
