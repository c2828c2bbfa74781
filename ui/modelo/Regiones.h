// The names of the parts of a question's picture that a press can choose, written once for
// the picture that draws them and the practice that reads the answer they give.
#pragma once

#include <string>
#include <string_view>

#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"

// A slice of the wheel: "individuo 3".
inline constexpr std::string_view kRegionTramo = "individuo ";
// The gap after a bit, where the cut may fall: "corte 2".
inline constexpr std::string_view kRegionCorte = "corte ";
// A bit of a child's row that a mutation may change: "bit 5".
inline constexpr std::string_view kRegionBit = "bit ";

inline std::string NombreDeTramo(int individuo) {
    return unir({kRegionTramo, conv::intToText(individuo)});
}

inline std::string NombreDeCorte(int sitio) {
    return unir({kRegionCorte, conv::intToText(sitio)});
}

inline std::string NombreDeBit(int bit) {
    return unir({kRegionBit, conv::intToText(bit)});
}

// A bit of a child that the student writes: "hijo 1 bit 4".
inline std::string NombreBitDeHijo(int hijo, int bit) {
    return unir({"hijo ", conv::intToText(hijo), " bit ", conv::intToText(bit)});
}
