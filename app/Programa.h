// The program's start-up sequence: the engine's state, the application and the main window; the
// message loop runs until the main window closes. The About box and the windows beside the main
// one are made the first time they are opened, so that start-up makes the main window alone.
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
    TAula aula_;  // the first form it makes is the main one
};
