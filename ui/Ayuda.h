// "Ayuda": what the program shows, and its keys.
#pragma once

#include "window/Window.h"

class TVentanaAyuda : public win::Form {
  public:
    explicit TVentanaAyuda(win::Application& app);

    win::Memo& Texto = field<win::Memo>("Texto");
    win::Button& Cerrar = field<win::Button>("Cerrar");

    void CerrarClick();
};

extern const win::FormLayout kVentanaAyudaLayout;
