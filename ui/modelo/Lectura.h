// What the classroom windows read from their boxes, with messages in Spanish that say the form
// expected: the spaces before and after a number are taken alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/modelo/Exacto.h"

// A probability, in the locale's separator, as the engine takes it and exactly as typed; else
// an error whose message names the box and gives an example ("Pro Cruce debe ser un número,
// como 0,6").
TProbabilidad LeerProbabilidad(std::string_view texto, std::string_view nombre,
                               std::string_view ejemplo, char32_t sep);
TProbabilidad LeerProCruce(std::string_view texto, char32_t sep);
TProbabilidad LeerProMut(std::string_view texto, char32_t sep);

// The number of generations to reach, a whole number from 1 to 1000.
inline constexpr std::int32_t kMaxGeneraciones = 1000;
std::int32_t LeerGeneraciones(std::string_view texto);
