// The program's start-up sequence: the engine's state, the application, the main window and
// then the About box, the detail, step and help windows, hidden; the message loop runs until
// the main window closes.
#pragma once

#include "engine/Motor.h"
#include "window/Window.h"

class Programa {
  public:
    explicit Programa(const char* programPath);
    // Shows the main window and processes messages until it closes; the exit code.
    int run() { return app_.run(); }

  private:
    TMotor motor_;  // the engine's one state, alive until the program ends
    win::Application app_;
};
