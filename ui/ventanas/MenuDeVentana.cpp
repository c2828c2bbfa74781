#include "MenuDeVentana.h"

std::vector<win::Command> MenuDeZoom(win::Form& ventana) {
    using win::Key;
    return {
        {"Ampliar", {Key::Plus, true}, [&ventana] { ventana.zoomIn(); }},
        {"Reducir", {Key::Minus, true}, [&ventana] { ventana.zoomOut(); }},
        {"Tamaño normal", {Key::Zero, true}, [&ventana] { ventana.zoomReset(); }},
    };
}

std::vector<win::Command> MenuDeVentana(win::Form& ventana, std::vector<win::Command> propias,
                                        IOrdenes* ordenes) {
    std::vector<win::Command> menu = MenuDeZoom(ventana);
    for (win::Command& propia : propias) {
        menu.push_back(std::move(propia));
    }
    if (ordenes != nullptr) {
        menu.push_back({"Ayuda", {win::Key::F1}, [ordenes] { ordenes->AbrirAyuda(); }});
    }
    menu.push_back({"Cerrar", {}, [&ventana] { ventana.close(); }});
    return menu;
}
