// "Práctica" as the pictures in docs/ show it on every back end: the first exercise after
// launch, its fitness answered right, at the first throw's question; then that throw answered
// wrong, and the correction.
#pragma once

#include "ui/ventanas/VentanaPractica.h"

inline void showFirstThrowQuestion(TVentanaPractica& practica) {
    practica.Abrir(TPulsacion{});
    practica.Respuesta.setText("2916");
    practica.ComprobarClick();
    practica.SiguienteClick();
}

inline void answerFirstThrowWrong(TVentanaPractica& practica) {
    practica.Respuesta.setText("3");
    practica.ComprobarClick();
}
