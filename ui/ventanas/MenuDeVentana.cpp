/*
 * Builds the menus as lists of commands. Their handlers hold the window by reference, so a menu
 * must not outlive its window.
 */
#include "MenuDeVentana.h"

#include "ui/ventanas/VentanasDeClase.h"

std::vector<win::Command> MenuDeZoom(win::Form& ventana) {
    using win::Key;
    return {
        {"Ampliar", {Key::Plus, true}, [&ventana] { ventana.zoomIn(); }},
        {"Reducir", {Key::Minus, true}, [&ventana] { ventana.zoomOut(); }},
        {"Tamaño normal", {Key::Zero, true}, [&ventana] { ventana.zoomReset(); }},
    };
}

std::vector<win::Command> MenuDeVentana(win::Form& ventana, std::vector<win::Command> propias,
                                        IOrdenes& ordenes) {
    // The name decides what is left out: the window's own entry, and the help in the help's menu.
    const std::string& propia = ventana.name();
    std::vector<win::Command> menu = MenuDeZoom(ventana);
    // propias is this function's own copy, so its commands can be moved out.
    for (win::Command& comando : propias) {
        menu.push_back(std::move(comando));
    }
    for (win::Command& comando : ComandosDelPrograma(ordenes, propia)) {
        menu.push_back(std::move(comando));
    }
    if (propia != kVentanaAyuda) {
        menu.push_back(ComandoDeAyuda(ordenes));
    }
    menu.push_back({"Cerrar", {}, [&ventana] { ventana.close(); }});
    return menu;
}
