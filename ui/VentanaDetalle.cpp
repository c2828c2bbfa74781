#include "VentanaDetalle.h"

#include <array>

#include "ui/Detalle.h"
#include "ui/IconoPrograma.h"
#include "ui/Ventanas.h"

namespace {

constexpr std::array kControls = textoYCerrar(444, 370, "Detalle de la pulsación", true);

}  // namespace

constinit const win::FormLayout kVentanaDetalleLayout = ventanaDeTexto(
    "VentanaDetalle", "Detalle de la pulsación", {460, 419}, kControls, kIconoPrograma);

TVentanaDetalle::TVentanaDetalle(win::Application& app) : Form(app, kVentanaDetalleLayout) {
    Cerrar.setOnClick([this] { CerrarClick(); });
    Mostrar(TPulsacion{});
}

void TVentanaDetalle::CerrarClick() {
    close();
}

void TVentanaDetalle::Mostrar(const TPulsacion& pulsacion) {
    Texto.setText(TextoDetalle(pulsacion, application().decimalSeparator()));
}
