// "Ayuda": what the program shows, and its keys.
#pragma once

#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeTexto.h"

class TVentanaAyuda : public TVentanaDeTexto {
  public:
    TVentanaAyuda(win::Application& app, IOrdenes& ordenes);
};

extern const win::FormLayout kVentanaAyudaLayout;
