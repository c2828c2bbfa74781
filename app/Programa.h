// The program's start-up sequence: the engine's state, the application, the main window and
// then the About box, hidden; the message loop runs until the main window closes. The detail,
// step and help windows, hidden too, are made in the loop's first turn, so that the main window
// is on the screen first.
#pragma once

#include "engine/Motor.h"
#include "window/Window.h"

class TVentana_ppal;

class Programa {
  public:
    explicit Programa(const char* programPath);
    // Shows the main window and processes messages until it closes; the exit code.
    int run() { return app_.run(); }

  private:
    void CrearVentanasDeClase();

    TMotor motor_;  // the engine's one state, alive until the program ends
    win::Application app_;
    TVentana_ppal* ventana_ = nullptr;
    win::Timer despues_;  // fires once, when the loop first runs
};
