// Row builders shared by the forms' layout tables: a label is a name, a place, a caption and
// perhaps a font of its own; a button of the windows' usual height, a name, a place, a width, a
// caption and its place in the tab order.
#pragma once

#include <optional>
#include <string_view>

#include "window/Window.h"

constexpr win::ControlLayout etiqueta(std::string_view name, int left, int top, int width,
                                      int height, std::string_view caption,
                                      std::optional<win::Font> font = {}) {
    return {.kind = win::ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = caption,
            .font = font};
}

// An edit box: a name, a place, its text, its place in the tab order and what a screen reader
// calls it.
constexpr win::ControlLayout caja(std::string_view name, int left, int top, int width, int height,
                                  std::string_view text, int tabOrder, std::string_view spoken) {
    return {.kind = win::ControlKind::Edit,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .tabOrder = tabOrder,
            .accessibleName = spoken};
}

// A box for a probability: a touch screen's keyboard offers digits and the separator; for a
// whole number, digits.
constexpr win::ControlLayout decimal(win::ControlLayout box) {
    box.keypad = win::Keypad::Decimal;
    return box;
}

constexpr win::ControlLayout entero(win::ControlLayout box) {
    box.keypad = win::Keypad::Digits;
    return box;
}

// A control in a block of the compact arrangement, which moves it with the rest of its block
// where the window does not fit the screen; the blocks go in their numbers' order.
constexpr win::ControlLayout en(int bloque, win::ControlLayout control) {
    control.group = bloque;
    return control;
}

constexpr win::ControlLayout boton(std::string_view name, int left, int top, int width,
                                   std::string_view caption, int tabOrder, bool isCancel = false) {
    return {.kind = win::ControlKind::Button,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 25,
            .text = caption,
            .tabOrder = tabOrder,
            .isCancel = isCancel};
}
