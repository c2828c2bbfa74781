// "Detalle de la pulsación": a window beside the main one that lays open the latest press and
// follows each new one while it shows.
#pragma once

#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeTexto.h"

class TVentanaDetalle : public TVentanaDeTexto {
  public:
    TVentanaDetalle(win::Application& app, IOrdenes& ordenes);

    // Writes the press into the window, whether it shows or not.
    void Mostrar(const TPulsacion& pulsacion);
};

extern const win::FormLayout kVentanaDetalleLayout;
