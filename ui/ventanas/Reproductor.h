// The player of a window that walks through steps, the step window's and the generations':
// its timer and its button, "Reproducir" while it stands still and "Pausa" while it plays.
// One step each interval; a step by hand while it plays puts the next one a whole interval
// after it.
#pragma once

#include <functional>

#include "window/Window.h"

class TReproductor {
  public:
    // Each interval, paso takes one step, and says whether there are more to take; the player
    // stops at the last, when the window no longer shows, or when a step fails.
    TReproductor(win::Form& ventana, win::Button& boton, int intervalo, std::function<bool()> paso);

    bool reproduciendo() const { return reloj_.isRunning(); }
    void Empezar();
    void Parar();
    // A step by hand has been taken: while playing, the next step comes a whole interval
    // later, or none where that was the last.
    void Movido(bool quedan);

  private:
    void RelojTimer();

    win::Form& ventana_;
    win::Button& boton_;
    int intervalo_;
    std::function<bool()> paso_;
    win::Timer reloj_;
};
