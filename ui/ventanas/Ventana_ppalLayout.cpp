// The main window's designed layout, in creation order. Places are in pixels at 96 pixels per
// inch, relative to the client area.
#include <array>

#include "Ventana_ppal.h"
#include "ui/ventanas/Filas.h"
#include "ui/ventanas/IconoPrograma.h"

namespace {

using win::ControlKind;
using win::ControlLayout;
using win::Font;

constexpr Font kBlack10{10, win::kBlack};
constexpr Font kBlue10{10, win::kBlue};
constexpr Font kBlue12{12, win::kBlue};
constexpr Font kBit{12, win::kWindowText};
constexpr Font kRed12{12, win::kRed};

// Where the window does not fit the screen, its compact arrangement moves these blocks, each as
// one, in this order: the title, the population's size, the probabilities, the lists and the
// statistics, the crossover display and the buttons.
enum Bloque : int { kTitulo = 1, kTamano, kProbabilidades, kListas, kCruce, kBotones };

constexpr std::string_view kEmptyLines = "\n\n\n\n\n\n\n\n\n\n\n\n\n";

// Bits are announced by the captions a person reads beside them; they and the crossover
// display, with the buttons, are what the windows the program opens beside this one leave
// uncovered above all.
constexpr ControlLayout bit(std::string_view name, int left, std::string_view spoken) {
    ControlLayout bitLabel = enVista(etiqueta(name, left, 330, 4, 20, "", kBit));
    bitLabel.accessibleName = spoken;
    return bitLabel;
}

// A read-only box, announced by its caption.
constexpr ControlLayout campo(std::string_view name, int left, int top, int width, int height,
                              std::string_view text, int tabOrder, std::string_view spoken) {
    return soloLectura(caja(name, left, top, width, height, text, tabOrder, spoken));
}

// A parent's row: coloured digits on the window's own background, with no border.
constexpr ControlLayout padre(std::string_view name, int left, int width, Font font, int tabOrder,
                              std::string_view spoken) {
    ControlLayout row = enVista(campo(name, left, 259, width, 24, "", tabOrder, spoken));
    row.font = font;
    row.border = false;
    row.background = win::kButtonFace;
    return row;
}

// A listing: read-only lines, as many empty ones as designed.
constexpr ControlLayout listado(std::string_view name, int left, int top, int width, int height,
                                int emptyLines, int tabOrder, std::string_view spoken) {
    return lineas(
        campo(name, left, top, width, height, kEmptyLines.substr(0, emptyLines), tabOrder, spoken));
}

// The buttons' row, at the bottom.
constexpr ControlLayout abajo(std::string_view name, int left, int width, std::string_view caption,
                              int tabOrder) {
    return enVista(boton(name, left, 393, width, caption, tabOrder));
}

constexpr std::array kControls{
    en(kTamano, etiqueta("Label1", 18, 56, 102, 13, "Número de individuos")),
    en(kTamano, etiqueta("Label2", 133, 56, 78, 13, "Tamaño cadena")),
    en(kListas, etiqueta("Label3", 31, 125, 60, 13, "Cromosomas")),
    en(kListas, etiqueta("Label4", 141, 125, 33, 13, "Fitness")),
    en(kProbabilidades, etiqueta("Label5", 251, 56, 47, 13, "Pro Cruce")),
    en(kProbabilidades, etiqueta("Label6", 326, 56, 37, 13, "Pro Mut")),
    en(kProbabilidades, etiqueta("Label7", 387, 56, 66, 13, "Generaciones")),
    en(kCruce, enVista(etiqueta("Label8", 233, 151, 52, 16, "de cruce", kBlack10))),
    en(kCruce, enVista(etiqueta("Label9", 296, 151, 65, 16, "de padre 1", kBlack10))),
    en(kCruce, enVista(etiqueta("Label10", 369, 151, 65, 16, "de padre 2", kBlack10))),
    en(kCruce, enVista(etiqueta("Label11", 257, 238, 47, 16, "Padre 1", kBlack10))),
    en(kCruce, enVista(etiqueta("Label12", 359, 238, 47, 16, "Padre 2", kBlack10))),
    en(kCruce, enVista(etiqueta("Label13", 255, 306, 34, 16, "Hijo 1", kBlack10))),
    en(kCruce, enVista(etiqueta("Label14", 368, 306, 34, 16, "Hijo 2", kBlack10))),
    en(kTitulo, etiqueta("Label15", 160, -2, 163, 20, "Visualización del Cruce", kBlue12)),
    en(kTitulo, etiqueta("Label16", 165, 25, 152, 16, "Parámetros del Algoritmo", kBlue10)),
    en(kListas, etiqueta("Label17", 32, 100, 151, 16, "Información del Algoritmo", kBlue10)),
    en(kCruce, enVista(etiqueta("Label18", 263, 100, 129, 16, "Información del Cruce", kBlue10))),
    en(kListas, etiqueta("Label19", 73, 290, 53, 13, "Estadística")),
    en(kCruce, enVista(etiqueta("Label20", 302, 127, 52, 16, "Posición", kBlack10))),
    en(kCruce, bit("Hijo11", 240, "Hijo 1, bit 1")),
    en(kCruce, bit("Hijo12", 256, "Hijo 1, bit 2")),
    en(kCruce, bit("Hijo13", 271, "Hijo 1, bit 3")),
    en(kCruce, bit("Hijo14", 287, "Hijo 1, bit 4")),
    en(kCruce, bit("Hijo15", 302, "Hijo 1, bit 5")),
    en(kCruce, bit("Hijo16", 318, "Hijo 1, bit 6")),
    en(kCruce, bit("Hijo21", 351, "Hijo 2, bit 1")),
    en(kCruce, bit("Hijo22", 367, "Hijo 2, bit 2")),
    en(kCruce, bit("Hijo23", 382, "Hijo 2, bit 3")),
    en(kCruce, bit("Hijo24", 398, "Hijo 2, bit 4")),
    en(kCruce, bit("Hijo25", 413, "Hijo 2, bit 5")),
    en(kCruce, bit("Hijo26", 429, "Hijo 2, bit 6")),
    en(kTamano, campo("No_ind", 49, 72, 25, 21, "10", 0, "Número de individuos")),
    en(kTamano, campo("Tam_cad", 160, 72, 24, 21, "6", 1, "Tamaño cadena")),
    en(kBotones, abajo("Salir", 207, 75, "Salir", 2)),
    en(kListas, listado("Memo1", 16, 144, 86, 142, 11, 3, "Cromosomas")),
    en(kListas, listado("Memo2", 108, 144, 86, 145, 13, 4, "Fitness")),
    en(kBotones, abajo("Todo_boton", 108, 77, "Correr", 5)),
    en(kListas, listado("Memo3", 15, 309, 182, 72, 13, 6, "Estadística")),
    en(kProbabilidades, decimal(caja("Pro_cruce", 245, 72, 55, 21, "0.6", 7, "Pro Cruce"))),
    en(kProbabilidades, decimal(caja("Pro_mut", 319, 72, 56, 21, "0", 8, "Pro Mut"))),
    en(kProbabilidades, campo("Max_gen", 392, 72, 57, 21, "0", 9, "Generaciones")),
    en(kCruce, enVista(campo("Pcruce1", 234, 170, 30, 21, "", 10, "Posición de cruce"))),
    en(kCruce, padre("Pad_1", 225, 109, kRed12, 11, "Padre 1")),
    en(kCruce, padre("Pad_2", 340, 108, kBlue12, 12, "Padre 2")),
    en(kCruce, enVista(campo("P1", 312, 170, 30, 21, "", 13, "Posición de padre 1"))),
    en(kCruce, enVista(campo("P2", 402, 170, 30, 21, "", 14, "Posición de padre 2"))),
    en(kBotones, abajo("Acerca_De", 300, 75, "Acerca De", 15)),
};

}  // namespace

constinit const win::FormLayout kVentana_ppalLayout{
    .name = TVentana_ppal::kNombre,
    .caption = "Visualización del Cruce",
    .border = win::BorderStyle::Sizeable,
    .outerSize = {490, 470},
    .controls = kControls,
    .icon = kIconoPrograma,
};
