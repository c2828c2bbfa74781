/*
 * Sends the Cerrar button's click to the form's own close.
 */
#include "VentanaDeTexto.h"

TVentanaDeTexto::TVentanaDeTexto(win::Application& app, const win::FormLayout& layout)
    : Form(app, layout) {
    Cerrar.setOnClick([this] { CerrarClick(); });
}

void TVentanaDeTexto::CerrarClick() {
    close();
}
