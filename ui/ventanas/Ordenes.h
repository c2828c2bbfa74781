// The program's commands, which its owner gives every window: "Correr" pressed, each of the
// windows opened by its key or brought to the front, and a press of "Correr" handed on to the
// windows that follow presses; and those commands as a window's menu offers them.
#pragma once

#include <vector>

#include "ui/modelo/Pulsacion.h"
#include "window/Window.h"

class IOrdenes {
  public:
    virtual ~IOrdenes() = default;

    // The main window's "Correr" pressed, through its own handler, from whichever window.
    virtual void Correr() = 0;             // F9
    virtual void AbrirAyuda() = 0;         // F1
    virtual void AbrirDetalle() = 0;       // F2
    virtual void AbrirPasos() = 0;         // F3
    virtual void AbrirGeneraciones() = 0;  // F4
    virtual void AbrirPractica() = 0;      // F5
    virtual void MostrarPrincipal() = 0;   // the main window to the front
    virtual void MostrarAcercaDe() = 0;    // the About box, modal
    // A press of "Correr" is done: its record.
    virtual void Pulsada(const TPulsacion& pulsacion) = 0;
};

// The command that opens a window, for the window that is it.
using TAbrir = void (IOrdenes::*)();

// "Correr" and the windows by their captions and keys, in every window's menu the same: all
// but the window's own. Each opens its window, or brings it to the front where it is open.
std::vector<win::Command> ComandosDelPrograma(IOrdenes& ordenes, TAbrir propia);
// The help, which every menu but the help's own ends with.
win::Command ComandoDeAyuda(IOrdenes& ordenes);
