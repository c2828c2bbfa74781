// "Ayuda": what the program shows, and its keys.
#pragma once

#include "ui/ventanas/VentanaDeTexto.h"

class TVentanaAyuda : public TVentanaDeTexto {
  public:
    explicit TVentanaAyuda(win::Application& app);
};

extern const win::FormLayout kVentanaAyudaLayout;
