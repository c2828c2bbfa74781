// "Detalle de la pulsación": a window beside the main one that lays open the latest press and
// follows each new one while it shows.
#pragma once

#include "ui/Pulsacion.h"
#include "ui/VentanaDeTexto.h"

class TVentanaDetalle : public TVentanaDeTexto {
  public:
    explicit TVentanaDetalle(win::Application& app);

    // Writes the press into the window, whether it shows or not.
    void Mostrar(const TPulsacion& pulsacion);
};

extern const win::FormLayout kVentanaDetalleLayout;
