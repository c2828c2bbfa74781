// The stages a press is walked through in "Paso a paso": each a picture and a sentence, all
// taken from the record of the press, none drawing anything of its own.
#pragma once

#include <string>

#include "ui/Lienzo.h"
#include "ui/Pulsacion.h"
#include "ui/Ruleta.h"
#include "window/Window.h"

inline constexpr int kNumEtapas = 10;

struct TEtapa {
    std::string titulo;
    std::string frase;
    win::Drawing dibujo;
};

// Stage numero, from 1 to kNumEtapas, of the press, reals rounded for reading with the
// separator; before the first press, a picture and a sentence that say so.
TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep);
