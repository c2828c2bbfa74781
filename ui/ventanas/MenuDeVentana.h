// The context menu of a window beside the main one, the same on every platform: its zoom, its
// own commands (what it copies, its next exercise), "Correr" and the other windows, the help,
// and closing it. A finger reaches it through the page's title bar button or a long press, a
// mouse through a right click.
#pragma once

#include <vector>

#include "ui/ventanas/Ordenes.h"
#include "window/Window.h"

// The zoom's three commands, the same in every window's menu.
std::vector<win::Command> MenuDeZoom(win::Form& ventana);

// The window's menu: the zoom, its own commands, "Correr" and the other windows (not itself),
// the help, and closing it.
std::vector<win::Command> MenuDeVentana(win::Form& ventana, std::vector<win::Command> propias,
                                        IOrdenes& ordenes);
