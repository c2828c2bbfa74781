// "Generaciones" as the pictures in docs/ show it on every back end: 30 generations made with
// Pro Mut 0.05, generation 8 on screen.
#pragma once

#include "ui/ventanas/VentanaGeneraciones.h"

inline void showGenerationEightOfThirty(TVentanaGeneraciones& generaciones) {
    generaciones.Gen_mut.setText("0.05");
    generaciones.Gen_num.setText("30");
    generaciones.UltimoClick();
    generaciones.PrimeroClick();
    while (generaciones.generacion() < 8) {
        generaciones.SiguienteClick();
    }
}
