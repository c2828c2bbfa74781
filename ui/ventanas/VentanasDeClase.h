// The one table of the classroom windows: a row each, with what every window's menu, every
// window's keys, the help's list of keys, the owner and the tests read of it. A new window is
// its own files and one row here.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeClase.h"
#include "window/Window.h"

struct TFilaDeVentana {
    std::string_view nombre;  // the window's object name, its class's kNombre
    std::string_view titulo;  // its entry in the other windows' menus
    win::Shortcut atajo;      // the key that opens it from every window
    bool siguePulsaciones;    // a new press shows in it while it shows
    std::string_view ayuda;   // its line in the help's list of keys, after the key
    std::unique_ptr<TVentanaDeClase> (*crear)(win::Application&, IOrdenes&);
};

// In the order of their keys, the help first: every menu ends with it.
std::span<const TFilaDeVentana> VentanasDeClase();
// The row of that name; none for another.
const TFilaDeVentana* FilaDeVentana(std::string_view nombre);
inline constexpr std::string_view kVentanaAyuda = "VentanaAyuda";
