// A classroom window: one beside the main window that every window opens by its key and menu.
// Each is a row of the table of classroom windows (VentanasDeClase.h), which its owner makes
// the first time it is opened.
#pragma once

#include "ui/modelo/Pulsacion.h"
#include "window/Window.h"

class TVentanaDeClase : public win::Form {
  public:
    using win::Form::Form;

    // Opened where it was not showing, the latest press given: each window says what it shows
    // then, and shows.
    virtual void Abrir(const TPulsacion& ultima) = 0;
    // A new press while it shows, for a window whose row follows presses.
    virtual void Pulsada(const TPulsacion&) {}
};
