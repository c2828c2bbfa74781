// The latest press laid open in Spanish, every random draw with what it decided.
#pragma once

#include <string>

#include "ui/modelo/Pulsacion.h"

// Line by line; before the first press, a sentence that says so.
std::string TextoDetalle(const TPulsacion& pulsacion, char32_t separador);
