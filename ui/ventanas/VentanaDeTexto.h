// A window beside the main one that shows a text: a read-only memo that scrolls, and a
// "Cerrar" button under it that Enter and Escape press, each a block of its own where the
// screen holds less; with the rows and the layout such windows are built from.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "ui/ventanas/VentanaDeClase.h"
#include "window/Window.h"

// The narrowest the text is shown at, on a phone or at a large zoom: its lines wrap to the
// width there is.
inline constexpr int kAnchoMinimoTexto = 150;

// The text is announced by the window's own caption.
constexpr std::array<win::ControlLayout, 2> textoYCerrar(int width, int height,
                                                         std::string_view spoken,
                                                         bool wordWrap = false) {
    return {win::ControlLayout{.kind = win::ControlKind::Memo,
                               .name = "Texto",
                               .left = 8,
                               .top = 8,
                               .width = width,
                               .height = height,
                               .readOnly = true,
                               .background = win::kWindowColor,
                               .tabOrder = 0,
                               .wordWrap = wordWrap,
                               .accessibleName = spoken,
                               .scrollBars = true,
                               .narrowest = kAnchoMinimoTexto,
                               .group = 1},
            win::ControlLayout{.kind = win::ControlKind::Button,
                               .name = "Cerrar",
                               .left = 8 + width - 75,
                               .top = 8 + height + 8,
                               .width = 75,
                               .height = 25,
                               .text = "Cerrar",
                               .tabOrder = 1,
                               .isDefault = true,
                               .isCancel = true,
                               .group = 2}};
}

constexpr win::FormLayout ventanaDeTexto(std::string_view name, std::string_view caption,
                                         win::Size client,
                                         std::span<const win::ControlLayout> controls,
                                         std::span<const std::uint8_t> icon) {
    return {.name = name,
            .caption = caption,
            .border = win::BorderStyle::Sizeable,
            .clientSize = client,
            .controls = controls,
            .icon = icon,
            .outsideRecord = true,
            .sharesZoom = true};
}

class TVentanaDeTexto : public TVentanaDeClase {
  public:
    TVentanaDeTexto(win::Application& app, const win::FormLayout& layout);

    win::Memo& Texto = field<win::Memo>("Texto");
    win::Button& Cerrar = field<win::Button>("Cerrar");

    void CerrarClick();
};
