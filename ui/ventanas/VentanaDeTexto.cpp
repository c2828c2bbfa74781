/*
 * Closes the window from its Cerrar button and leaves filling Texto to derived classes.
 */
#include "VentanaDeTexto.h"

TVentanaDeTexto::TVentanaDeTexto(win::Application& app, const win::FormLayout& layout)
    : TVentanaDeClase(app, layout) {
    Cerrar.setOnClick([this] { CerrarClick(); });
}

void TVentanaDeTexto::CerrarClick() {
    close();
}
