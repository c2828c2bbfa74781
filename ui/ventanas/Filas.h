// The one vocabulary of the forms' layout tables: a row builder for each kind of control, and
// the modifiers that change one thing of a row. A label is a name, a place, a caption and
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

// An edit box in which Enter presses this button.
constexpr win::ControlLayout intro(std::string_view boton, win::ControlLayout box) {
    box.enterPresses = boton;
    return box;
}

// A memo: an edit box's row, of several lines.
constexpr win::ControlLayout lineas(win::ControlLayout box) {
    box.kind = win::ControlKind::Memo;
    return box;
}

// A box the person reads and does not type in.
constexpr win::ControlLayout soloLectura(win::ControlLayout box) {
    box.readOnly = true;
    return box;
}

// What a window that opens later leaves uncovered above all, where the screen allows.
constexpr win::ControlLayout enVista(win::ControlLayout control) {
    control.keepUncovered = true;
    return control;
}

// A canvas: a name, a place, its drawing's size and what a screen reader calls it.
constexpr win::ControlLayout lienzo(std::string_view name, int left, int top, win::Size size,
                                    std::string_view spoken) {
    return {.kind = win::ControlKind::Canvas,
            .name = name,
            .left = left,
            .top = top,
            .width = size.width,
            .height = size.height,
            .accessibleName = spoken};
}

// A canvas drawn for the width its window has, down to that.
constexpr win::ControlLayout estrechable(win::ControlLayout canvas, int narrowest) {
    canvas.narrowest = narrowest;
    return canvas;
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
