// The forms answers are read in: what a student types, read as the right answers are written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/modelo/Preguntas.h"

// An answer in its question's form, written as the right answers are: "484", "3", "sí",
// "110100 110110", "2, 5", "ninguno"; none where the text is not of that form.
std::optional<std::string> Interpretar(Forma forma, std::string_view texto, int numInd,
                                       int longCad);
// The best fitness a chromosome of that length can have: all its bits 1, squared.
std::int32_t MayorFitness(int longCad);
// What the answers of a form look like, said after a colon to a student whose answer was not
// of it: "la respuesta es un número entero de 0 a 3969, como 25."
std::string ComoSeResponde(Forma forma, int numInd, int longCad);
// A whole number written in digits alone, within desde and hasta; none otherwise.
std::optional<int> NumeroEntre(std::string_view s, int desde, int hasta);
// An answer of bits as it is written: "2, 5", or "ninguno".
std::string ListaDeBits(const std::vector<int>& bits);
