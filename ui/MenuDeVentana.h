// The context menu of a window beside the main one, the same on every platform: its zoom, its
// own commands (what it copies, its next exercise), the help, and closing it. A finger reaches
// it through the page's title bar button or a long press, a mouse through a right click.
#pragma once

#include <vector>

#include "window/Window.h"

std::vector<win::Command> MenuDeVentana(win::Form& ventana, std::vector<win::Command> propias,
                                        bool conAyuda = true);
