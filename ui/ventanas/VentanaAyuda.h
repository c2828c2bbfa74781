// "Ayuda": what the program shows, and its keys.
#pragma once

#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeTexto.h"

class TVentanaAyuda : public TVentanaDeTexto {
  public:
    static constexpr std::string_view kNombre = "VentanaAyuda";

    TVentanaAyuda(win::Application& app, IOrdenes& ordenes);
    void Abrir(const TPulsacion& ultima) override;
};

extern const win::FormLayout kVentanaAyudaLayout;
