// The program's start-up sequence: the engine's state, the application, the main window and
// then the About box, hidden; the message loop runs until the main window closes. The windows
// beside the main one, hidden too, are made in the loop's first turn, so that the main window
// is on the screen first.
#pragma once

#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "window/Window.h"

class Programa {
  public:
    explicit Programa(const char* programPath);
    // Shows the main window and processes messages until it closes; the exit code.
    int run() { return app_.run(); }

  private:
    TMotor motor_;  // the engine's one state, alive until the program ends
    win::Application app_;
    TAula aula_;          // the first form it makes is the main one
    win::Timer despues_;  // fires once, when the loop first runs
};
