// The stages a press is walked through in "Paso a paso": each a picture and a sentence, all
// taken from the record of the press, none drawing anything of its own.
#pragma once

#include <string>

#include "ui/Pulsacion.h"
#include "window/Window.h"

inline constexpr int kNumEtapas = 10;
// The pictures' designed size.
inline constexpr win::Size kTamDibujo{480, 290};

struct TEtapa {
    std::string titulo;
    std::string frase;
    win::Drawing dibujo;
};

// Stage numero, from 1 to kNumEtapas, of the press, reals rounded for reading with the
// separator; before the first press, a picture and a sentence that say so.
TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep);

// The colour an individual keeps through every stage; red and blue are the parents'.
win::Color ColorIndividuo(int individuo);
inline constexpr win::Color kRojoPadre1 = win::kRed;
inline constexpr win::Color kAzulPadre2 = win::kBlue;

// The wheel: its centre and radius. A slice or a draw at a share of "Suma Fitness" stands at
// that share of the whole turn, from the top, clockwise; the pointer is a triangle whose first
// corner, its tip, touches the rim.
inline constexpr win::PointF kCentroRuleta{150.0, 150.0};
inline constexpr double kRadioRuleta = 115.0;
double AnguloRuleta(const TPulsacion& p, double suma);
