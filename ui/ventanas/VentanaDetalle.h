// "Detalle de la pulsación": a window beside the main one that lays open the latest press and
// follows each new one while it shows.
#pragma once

#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeTexto.h"

class TVentanaDetalle : public TVentanaDeTexto {
  public:
    static constexpr std::string_view kNombre = "VentanaDetalle";

    TVentanaDetalle(win::Application& app, IOrdenes& ordenes);

    // Writes the press into the window, whether it shows or not.
    void Mostrar(const TPulsacion& pulsacion);
    void Abrir(const TPulsacion& ultima) override;
    void Pulsada(const TPulsacion& pulsacion) override { Mostrar(pulsacion); }
};

extern const win::FormLayout kVentanaDetalleLayout;
