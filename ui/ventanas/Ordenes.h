// The program's commands, which its owner gives every window: "Correr" pressed, a classroom
// window opened by its key or brought to the front, the main window to the front, the About
// box, and a press of "Correr" handed on to the windows that follow presses; and those commands
// as a window's menu offers them.
#pragma once

#include <string_view>
#include <vector>

#include "ui/modelo/Pulsacion.h"
#include "window/Window.h"

class IOrdenes {
  public:
    virtual ~IOrdenes() = default;

    // The main window's "Correr" pressed, through its own handler, from whichever window.
    virtual void Correr() = 0;  // F9
    // The classroom window of that row (VentanasDeClase.h) opened, or brought to the front
    // where it is open.
    virtual void Abrir(std::string_view ventana) = 0;
    virtual void MostrarPrincipal() = 0;  // the main window to the front
    virtual void MostrarAcercaDe() = 0;   // the About box, modal
    // A press of "Correr" is done: its record.
    virtual void Pulsada(const TPulsacion& pulsacion) = 0;
};

// "Correr", the main window and the classroom windows by their captions and keys, in every
// window's menu the same: all but the window's own, by its name, and the help, which
// ComandoDeAyuda gives. Each opens its window, or brings it to the front where it is open.
std::vector<win::Command> ComandosDelPrograma(IOrdenes& ordenes, std::string_view propia);
// The help, which every menu but the help's own ends with.
win::Command ComandoDeAyuda(IOrdenes& ordenes);
