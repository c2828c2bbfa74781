// The program's commands, which its owner gives every window: each of the windows opened by
// its key, and a press of "Correr" handed on to the windows that follow presses.
#pragma once

#include "ui/modelo/Pulsacion.h"

class IOrdenes {
  public:
    virtual ~IOrdenes() = default;

    virtual void AbrirAyuda() = 0;         // F1
    virtual void AbrirDetalle() = 0;       // F2
    virtual void AbrirPasos() = 0;         // F3
    virtual void AbrirGeneraciones() = 0;  // F4
    virtual void AbrirPractica() = 0;      // F5
    virtual void MostrarAcercaDe() = 0;    // the About box, modal
    // A press of "Correr" is done: its record.
    virtual void Pulsada(const TPulsacion& pulsacion) = 0;
};
