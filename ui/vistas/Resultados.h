// The latest press as a table: tab-separated rows that paste into a spreadsheet as cells and
// read as lines in a text editor.
#pragma once

#include <string>

#include "ui/modelo/Pulsacion.h"

std::string TextoResultados(const TPulsacion& pulsacion, char32_t separador);

// Before the first press there is nothing to copy or lay open.
inline constexpr const char* kSinPulsacion = "Aún no se ha pulsado «Correr».";
