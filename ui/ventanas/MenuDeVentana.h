// The context menu of a window beside the main one, the same on every platform: its zoom, its
// own commands (what it copies, its next exercise), the program's help, and closing it. A
// finger reaches it through the page's title bar button or a long press, a mouse through a
// right click.
#pragma once

#include <vector>

#include "ui/ventanas/Ordenes.h"
#include "window/Window.h"

// The zoom's three commands, the same in every window's menu.
std::vector<win::Command> MenuDeZoom(win::Form& ventana);

// With the program's commands, the help among them; without, no help (the help's own window).
std::vector<win::Command> MenuDeVentana(win::Form& ventana, std::vector<win::Command> propias,
                                        IOrdenes* ordenes);
