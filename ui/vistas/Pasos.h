// The stages a press is walked through in "Paso a paso": each a picture and a sentence, all
// taken from the record of the press, none drawing anything of its own.
#pragma once

#include <string>
#include <vector>

#include "ui/modelo/Borrador.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/vistas/Lienzo.h"
#include "ui/vistas/Ruleta.h"
#include "drawing/Drawing.h"

inline constexpr int kNumEtapas = 10;

struct TEtapa {
    std::string titulo;
    std::string frase;
    win::Drawing dibujo;
};

// Stage numero, from 1 to kNumEtapas, of the press, reals rounded for reading with the
// separator; before the first press, a picture and a sentence that say so.
TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep);

// The picture of a stage as it stands before its decision is known, for a question on it: the
// population with one individual's fitness unknown (stage 1), the wheel without the throw (3,
// 4), the scale without the draw (5), the parents without the cut (6), the children as the
// student writes them (7), a child's bits and draws without the change (8, 9). The parts a
// press can answer with are its regions.
win::Drawing DibujoSinRespuesta(const TPulsacion& p, int numero, char32_t sep, int individuo,
                                const TBorrador& borrador);
