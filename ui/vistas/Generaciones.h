// What "Generaciones" shows of a generation and of the whole run so far: the generation's
// table, its matings, the plot of every generation made, each a picture with its full text for
// a screen reader; and the three blocks it copies.
#pragma once

#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Evolucion.h"

// The pictures' designed sizes.
inline constexpr win::Size kTamTabla{400, 280};
inline constexpr win::Size kTamCruces{368, 280};
inline constexpr win::Size kTamGrafico{776, 236};
inline constexpr win::Size kTamEsquemas{776, 196};
inline constexpr win::Size kTamGraficoEsquemas{776, 170};

// Each picture is drawn for a width: its designed one, or down to kAnchoMinimo, for a window
// narrower than that; narrower, it may be taller, its lines broken or its rows in cards.
inline constexpr int kAnchoMinimo = 300;

// A picture and what it says in words.
struct TVista {
    win::Drawing dibujo;
    std::string texto;
};

// Which run and generation it is, of how many to reach: "Pulsación 1, generación 8 de 30", or
// "Población propia, generación 0 de 50" for a population typed in.
std::string Encabezado(const TEvolucion& e, int g, int hasta);

// Generation g: each individual with its chromosome, x, fitness, share of the fitness sum,
// expected copies and how often it was chosen as a parent; then the sum, mean and largest.
// With a schema given, the fixed bits of each of its instances marked.
TVista TablaGeneracion(const TEvolucion& e, int g, char32_t sep, const TEsquema* marcado = nullptr,
                       int anchoDibujo = kTamTabla.width);
// The matings that make generation g + 1 from g, with the probabilities they are drawn with,
// the bits mutation changed, and the sum, mean and largest fitness of the generation they make.
TVista CrucesGeneracion(const TEvolucion& e, int g, char32_t sep,
                        int anchoDibujo = kTamCruces.width);
// The largest, mean and smallest fitness of every generation made, the best possible fitness
// and the generation on screen marked, the diversity on a scale of its own; across the
// generations up to hasta.
TVista GraficoGeneraciones(const TEvolucion& e, int g, int hasta, char32_t sep,
                           int anchoDibujo = kTamGrafico.width);

// The schemata's pictures and copy read the rows of TFilasEsquemas, brought up to the run
// before; rows that are not show nothing.
//
// What the schema theorem says of each schema in generation g, a row each, the one chosen
// (from 1, 0 for none) marked, a sentence on whether the generation bore it out, and the
// chosen row's bound worked out (the first row's while none is chosen). A press on a row
// answers its region, "esquema 1" to "esquema 3".
TVista EsquemasGeneracion(const TEvolucion& e, int g, const TFilasEsquemas& filas, int elegido,
                          char32_t sep, int anchoDibujo = kTamEsquemas.width);
inline constexpr std::string_view kRegionEsquema = "esquema ";
// A row's bound with its own figures, for a student to work again:
// "1****0: 2,4 × (1 − 0,6 × 4/4 − 2 × 0,01) = 0,912", "≈" where a figure is rounded.
std::string Sustitucion(const TFilaEsquema& fila, char32_t sep);
// Each schema's instances in every generation made, a series each with a mark of its own, and
// the theorem's expectation for each generation beside it in hollow marks; the generation on
// screen marked; across the generations up to hasta.
// Its words list every generation's figures: drawn again only for another width, without them.
TVista GraficoDeEsquemas(const TEvolucion& e, int g, int hasta, const TFilasEsquemas& filas,
                         char32_t sep, int anchoDibujo = kTamGraficoEsquemas.width,
                         bool conPalabras = true);

// The copied text: which run and generation it is, of how many to reach; then the
// generation with its sum, mean and largest, its matings and the history, each block under its
// header; with schemata, what the schema theorem says of each in the generation, and each
// one's instances in every generation made.
std::string TextoGeneraciones(const TEvolucion& e, int g, int hasta, char32_t sep,
                              const TFilasEsquemas& filas = {});
