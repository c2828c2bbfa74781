/*
 * Shows a press as text: Abrir and Pulsada both go through Mostrar, which rewrites the whole memo.
 */
#include "VentanaDetalle.h"

#include <array>

#include "ui/ventanas/IconoPrograma.h"
#include "ui/ventanas/MenuDeVentana.h"
#include "ui/vistas/Detalle.h"

namespace {

constexpr std::array kControls = textoYCerrar(444, 370, "Detalle de la pulsación", true);

}  // namespace

// The client size follows from the 444 by 370 memo: 8 + 444 + 8 = 460 across, and 8 + 370 + 8 + 25
// + 8 = 419 down with the button.
constinit const win::FormLayout kVentanaDetalleLayout = ventanaDeTexto(
    TVentanaDetalle::kNombre, "Detalle de la pulsación", {460, 419}, kControls, kIconoPrograma);

TVentanaDetalle::TVentanaDetalle(win::Application& app, IOrdenes& ordenes)
    : TVentanaDeTexto(app, kVentanaDetalleLayout) {
    setContextMenu(MenuDeVentana(*this, {}, ordenes));
    Mostrar(TPulsacion{});
}

void TVentanaDetalle::Abrir(const TPulsacion& ultima) {
    Mostrar(ultima);
    show();
}

void TVentanaDetalle::Mostrar(const TPulsacion& pulsacion) {
    Texto.setText(TextoDetalle(pulsacion, application().decimalSeparator()));
}
