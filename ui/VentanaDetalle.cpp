/*
 * Builds the detail window from the shared text-window layout and refills its text from whichever
 * press it is handed.
 */
#include "VentanaDetalle.h"

#include <array>

#include "ui/Detalle.h"
#include "ui/IconoPrograma.h"
#include "ui/MenuDeVentana.h"

namespace {

constexpr std::array kControls = textoYCerrar(444, 370, "Detalle de la pulsación", true);

}  // namespace

constinit const win::FormLayout kVentanaDetalleLayout = ventanaDeTexto(
    "VentanaDetalle", "Detalle de la pulsación", {460, 419}, kControls, kIconoPrograma);

TVentanaDetalle::TVentanaDetalle(win::Application& app)
    : TVentanaDeTexto(app, kVentanaDetalleLayout) {
    setContextMenu(MenuDeVentana(*this, {}));
    // An empty press gives the window its text before any real press has been passed to it.
    Mostrar(TPulsacion{});
}

void TVentanaDetalle::Mostrar(const TPulsacion& pulsacion) {
    Texto.setText(TextoDetalle(pulsacion, application().decimalSeparator()));
}
