// "Detalle de la pulsación": a window beside the main one that lays open the latest press and
// follows each new one while it shows.
#pragma once

#include "ui/Pulsacion.h"
#include "window/Window.h"

class TVentanaDetalle : public win::Form {
  public:
    explicit TVentanaDetalle(win::Application& app);

    win::Memo& Texto = field<win::Memo>("Texto");
    win::Button& Cerrar = field<win::Button>("Cerrar");

    void CerrarClick();
    // Writes the press into the window, whether it shows or not.
    void Mostrar(const TPulsacion& pulsacion);
};

extern const win::FormLayout kVentanaDetalleLayout;
