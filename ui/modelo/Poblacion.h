// A population of one's own for "Generaciones", typed as its chromosomes, and the classic
// textbook's hand-worked example of the simple genetic algorithm.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Individuo.h"

// Its chromosomes, bit 1 first; what they decode to and score is the engine's to work out.
struct TPoblacionPropia {
    std::int32_t NumInd = 0;
    std::int32_t LongCad = 0;
    TPoblacion Poblacion;
};

// Strings of 0 and 1 separated by spaces: none for a text of spaces only; an error whose
// message says the form expected for any but 2 to 10 of them, in even number (the matings take
// them in pairs), all of one length from 3 to 10 bits (a cut falls after bit 1 to bit l - 2).
std::optional<TPoblacionPropia> LeerPoblacion(std::string_view texto);
inline constexpr std::string_view kPoblacionNoValida =
    "La población son de 2 a 10 cadenas de 0 y 1, en número par, todas de la misma longitud, "
    "de 3 a 10 bits.";

// The textbook's first table: four 5-bit strings scored by x², crossed always and mutated
// rarely, with the three schemata it follows. The probabilities are written with a point.
struct TEjemploDelLibro {
    std::string_view poblacion;
    std::string_view cruce;
    std::string_view mutacion;
    std::array<std::string_view, 3> esquemas;
};
inline constexpr TEjemploDelLibro kEjemploDelLibro{.poblacion = "01101 11000 01000 10011",
                                                   .cruce = "1",
                                                   .mutacion = "0.001",
                                                   .esquemas = {"1****", "*10**", "1***0"}};
