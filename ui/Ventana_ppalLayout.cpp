// The main window's designed layout, in creation order. Places are in pixels at 96 pixels per
// inch, relative to the client area.
#include <array>

#include "Ventana_ppal.h"

namespace {

using win::ControlKind;
using win::ControlLayout;
using win::Font;

constexpr Font kBlack10{10, win::kBlack};
constexpr Font kBlue10{10, win::kBlue};
constexpr Font kBlue12{12, win::kBlue};
// Only a starting colour: MostrarHijo gives each bit red or blue once there is a child to show.
constexpr Font kBit{12, win::kWindowText};
// Red for parent 1's row, and blue for parent 2's, are the colours MostrarHijo uses for the bits
// each parent passes on.
constexpr Font kRed12{12, win::kRed};

// Needs at least as many line breaks as the largest count a memo asks for, 13 in the table below;
// a shorter text would quietly yield fewer.
constexpr std::string_view kEmptyLines = "\n\n\n\n\n\n\n\n\n\n\n\n\n";

// Builds a label's entry. Fields not named in these helpers keep the defaults of ControlLayout,
// and a label without a font of its own passes an empty optional.
constexpr ControlLayout label(std::string_view name, int left, int top, int width, int height,
                              std::string_view caption, std::optional<Font> font = {}) {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = caption,
            .font = font};
}

// One bit of a child, empty until a press fills it. All twelve share the same height on the
// window, so only the left edge varies, 15 or 16 pixels from one bit to the next within a child.
constexpr ControlLayout bit(std::string_view name, int left) {
    return label(name, left, 330, 4, 20, "", kBit);
}

// A boxed field. Only the two probabilities are open to typing; the other boxes are read-only and
// hold either a fixed parameter or a result of the press.
constexpr ControlLayout box(std::string_view name, int left, int top, int width, int height,
                            std::string_view text, bool readOnly, int tabOrder) {
    return {.kind = ControlKind::Edit,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .readOnly = readOnly,
            .tabOrder = tabOrder};
}

// A parent's row of bits: an edit without border on the window's own background, so that it looks
// like plain text. It is given no text here because each press writes it.
constexpr ControlLayout row(std::string_view name, int left, int width, Font font, int tabOrder) {
    return {.kind = ControlKind::Edit,
            .name = name,
            .left = left,
            .top = 259,
            .width = width,
            .height = 24,
            .font = font,
            .readOnly = true,
            .border = false,
            .background = win::kButtonFace,
            .tabOrder = tabOrder};
}

// The text is a view of the first emptyLines characters of kEmptyLines. Nothing is copied, and the
// view stays valid because a string literal lives as long as the program.
constexpr ControlLayout memo(std::string_view name, int left, int top, int width, int height,
                             int emptyLines, int tabOrder) {
    return {.kind = ControlKind::Memo,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = kEmptyLines.substr(0, emptyLines),
            .readOnly = true,
            .tabOrder = tabOrder};
}

// The buttons stand in one row, so the top and height are fixed here and only the left edge and
// width vary.
constexpr ControlLayout button(std::string_view name, int left, int width, std::string_view caption,
                               int tabOrder) {
    return {.kind = ControlKind::Button,
            .name = name,
            .left = left,
            .top = 393,
            .width = width,
            .height = 25,
            .text = caption,
            .tabOrder = tabOrder};
}

// The names are keys as well as labels for the reader: MostrarHijo finds the bits by "Hijo", child
// and bit number, so renaming one leaves that bit blank without an error. The last number of each
// box, row, memo and button is its place in the tab order, from 0 to 15 without gaps or repeats; a
// control added in the middle means renumbering those after it. Six labels per child match the 6
// in Tam_cad.
constexpr std::array kControls{
    label("Label1", 18, 56, 102, 13, "Número de individuos"),
    label("Label2", 133, 56, 78, 13, "Tamaño cadena"),
    label("Label3", 31, 125, 60, 13, "Cromosomas"),
    label("Label4", 141, 125, 33, 13, "Fitness"),
    label("Label5", 251, 56, 47, 13, "Pro Cruce"),
    label("Label6", 326, 56, 37, 13, "Pro Mut"),
    label("Label7", 387, 56, 66, 13, "Generaciones"),
    label("Label8", 233, 151, 52, 16, "de cruce", kBlack10),
    label("Label9", 296, 151, 65, 16, "de padre 1", kBlack10),
    label("Label10", 369, 151, 65, 16, "de padre 2", kBlack10),
    label("Label11", 257, 238, 47, 16, "Padre 1", kBlack10),
    label("Label12", 359, 238, 47, 16, "Padre 2", kBlack10),
    label("Label13", 255, 306, 34, 16, "Hijo 1", kBlack10),
    label("Label14", 368, 306, 34, 16, "Hijo 2", kBlack10),
    label("Label15", 160, -2, 163, 20, "Visualización del Cruce", kBlue12),
    label("Label16", 165, 25, 152, 16, "Parámetros del Algoritmo", kBlue10),
    label("Label17", 32, 100, 151, 16, "Información del Algoritmo", kBlue10),
    label("Label18", 263, 100, 129, 16, "Información del Cruce", kBlue10),
    label("Label19", 73, 290, 53, 13, "Estadística"),
    label("Label20", 302, 127, 52, 16, "Posición", kBlack10),
    bit("Hijo11", 240),
    bit("Hijo12", 256),
    bit("Hijo13", 271),
    bit("Hijo14", 287),
    bit("Hijo15", 302),
    bit("Hijo16", 318),
    bit("Hijo21", 351),
    bit("Hijo22", 367),
    bit("Hijo23", 382),
    bit("Hijo24", 398),
    bit("Hijo25", 413),
    bit("Hijo26", 429),
    box("No_ind", 49, 72, 25, 21, "10", true, 0),
    box("Tam_cad", 160, 72, 24, 21, "6", true, 1),
    button("Salir", 207, 75, "Salir", 2),
    memo("Memo1", 16, 144, 86, 142, 11, 3),
    memo("Memo2", 108, 144, 86, 145, 13, 4),
    button("Todo_boton", 108, 77, "Correr", 5),
    memo("Memo3", 15, 309, 182, 72, 13, 6),
    box("Pro_cruce", 245, 72, 55, 21, "0.6", false, 7),
    box("Pro_mut", 319, 72, 56, 21, "0", false, 8),
    box("Max_gen", 392, 72, 57, 21, "0", true, 9),
    box("Pcruce1", 234, 170, 30, 21, "", true, 10),
    row("Pad_1", 225, 109, kRed12, 11),
    row("Pad_2", 340, 108, kBlue12, 12),
    box("P1", 312, 170, 30, 21, "", true, 13),
    box("P2", 402, 170, 30, 21, "", true, 14),
    button("Acerca_De", 300, 75, "Acerca De", 15),
};

}  // namespace

// Refers to the table above, which has static storage and so outlives any window built from it.
// The controls reach 453 pixels across and 418 down, so the client area left inside the outer size
// has to be at least that large to show them all.
constinit const win::FormLayout kVentana_ppalLayout{
    .name = "Ventana_ppal",
    .caption = "Visualización del Cruce",
    .border = win::BorderStyle::Sizeable,
    .outerSize = {490, 470},
    .controls = kControls,
};
