// Row builders shared by the forms' layout tables: a label is a name, a place, a caption and
// perhaps a font of its own.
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
