// The stages a press is walked through in "Paso a paso": each a picture and a sentence, all
// taken from the record of the press, none drawing anything of its own.
#pragma once

#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "ui/modelo/Borrador.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/vistas/Lienzo.h"
#include "ui/vistas/Ruleta.h"

inline constexpr int kNumEtapas = 10;
// A stage is drawn for a width: its designed one, kTamDibujo's, or down to this, for a window as
// narrow as a phone's. Below the designed width it is laid out again, perhaps taller, with the
// same bits, slices and regions and its texts at their sizes, a line broken where it runs
// longer than the width. Wider is drawn as designed, narrower as this.
inline constexpr int kAnchoMinimoEtapa = 300;

struct TEtapa {
    std::string titulo;
    std::string frase;
    win::Drawing dibujo;
};

// Stage numero, from 1 to kNumEtapas, of the press, reals rounded for reading with the
// separator; before the first press, a picture and a sentence that say so. The sentence is the
// same at every width.
TEtapa Etapa(const TPulsacion& p, int numero, char32_t sep, int ancho = kTamDibujo.width);

// The picture of a stage as it stands before its decision is known, for a question on it: the
// population with one individual's fitness unknown (stage 1), the wheel without the throw (3,
// 4), the scale without the draw (5), the parents without the cut (6), the children as the
// student writes them (7), a child's bits and draws without the change (8, 9). The parts a
// press can answer with are its regions.
win::Drawing DibujoSinRespuesta(const TPulsacion& p, int numero, char32_t sep, int individuo,
                                const TBorrador& borrador, int ancho = kTamDibujo.width);
