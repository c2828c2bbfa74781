// Small forms of the tests' own, for the window library's behaviour, on every back end.
#pragma once

#include <array>

#include "window/Window.h"

namespace test_forms {

using win::ControlKind;

// Tests rely on details here. Lista comes first in tab order although Caja is declared first, and
// its text ends in a blank line that the memo tests expect back unchanged. Etiqueta and ETIQUETA
// differ only in case. Etiqueta has no text, and the Qt label test expects it to measure one space
// of its font, whatever width is given here.
constexpr std::array kControls{
    win::ControlLayout{.kind = ControlKind::Edit,
                       .name = "Caja",
                       .left = 10,
                       .top = 10,
                       .width = 60,
                       .height = 21,
                       .text = "uno",
                       .tabOrder = 1},
    win::ControlLayout{.kind = ControlKind::Label,
                       .name = "Etiqueta",
                       .left = 10,
                       .top = 40,
                       .width = 4,
                       .height = 13},
    win::ControlLayout{.kind = ControlKind::Label, .name = "ETIQUETA", .left = 10, .top = 60},
    win::ControlLayout{.kind = ControlKind::Memo,
                       .name = "Lista",
                       .left = 80,
                       .top = 10,
                       .width = 80,
                       .height = 100,
                       .text = "a\nb\n\n",
                       .readOnly = true,
                       .tabOrder = 0},
    win::ControlLayout{.kind = ControlKind::Button,
                       .name = "Boton",
                       .left = 10,
                       .top = 120,
                       .width = 75,
                       .height = 25,
                       .text = "Pulsar",
                       .tabOrder = 2},
    win::ControlLayout{.kind = ControlKind::Button,
                       .name = "Aceptar",
                       .left = 90,
                       .top = 120,
                       .width = 75,
                       .height = 25,
                       .text = "OK",
                       .tabOrder = 3,
                       .isDefault = true,
                       .modalResult = 1},
};

// The name is also the object name that the Qt tests pass to topLevel, so renaming the form breaks
// those look-ups.
constexpr win::FormLayout kLayout{
    .name = "Prueba", .caption = "Prueba", .clientSize = {200, 160}, .controls = kControls};
// Has the same controls under another form name, so that with both forms open topLevel can tell
// them apart; it returns the first widget whose name matches.
constexpr win::FormLayout kOtherLayout{.name = "Otra",
                                       .caption = "Otra",
                                       .border = win::BorderStyle::Dialog,
                                       .clientSize = {200, 160},
                                       .controls = kControls};

// The references are bound by name after the base constructor has run, so the controls must exist
// by the time Form(app, layout) returns. A layout passed in place of kLayout needs these five
// names with the same kinds of control.
struct Prueba : win::Form {
    explicit Prueba(win::Application& app, const win::FormLayout& layout = kLayout)
        : Form(app, layout) {}
    win::Edit& Caja = field<win::Edit>("Caja");
    win::Label& Etiqueta = field<win::Label>("Etiqueta");
    win::Memo& Lista = field<win::Memo>("Lista");
    win::Button& Boton = field<win::Button>("Boton");
    win::Button& Aceptar = field<win::Button>("Aceptar");
};

}  // namespace test_forms
