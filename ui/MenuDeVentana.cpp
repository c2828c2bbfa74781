/*
 * Builds a window's context menu in a fixed order: zoom, the caller's own commands, help if
 * wanted, and closing. The actions hold the window by reference, so they must not run after it is
 * gone.
 */
#include "MenuDeVentana.h"

#include "ui/Ventana_ppal.h"

std::vector<win::Command> MenuDeVentana(win::Form& ventana, std::vector<win::Command> propias,
                                        bool conAyuda) {
    using win::Key;
    std::vector<win::Command> menu{
        {"Ampliar", {Key::Plus, true}, [&ventana] { ventana.zoomIn(); }},
        {"Reducir", {Key::Minus, true}, [&ventana] { ventana.zoomOut(); }},
        {"Tamaño normal", {Key::Zero, true}, [&ventana] { ventana.zoomReset(); }},
    };
    for (win::Command& propia : propias) {
        menu.push_back(std::move(propia));
    }
    if (conAyuda) {
        // The help the main window shows, where the main window is the program's.
        menu.push_back({"Ayuda", {Key::F1}, [&ventana] {
                            // With a main form of another class, or none, the cast gives null and
                            // the command does nothing.
                            if (auto* principal = dynamic_cast<TVentana_ppal*>(
                                    ventana.application().mainForm())) {
                                principal->AyudaClick();
                            }
                        }});
    }
    menu.push_back({"Cerrar", {}, [&ventana] { ventana.close(); }});
    return menu;
}
