// The keys of a window that walks through steps, the step window's and the generations': the
// next step and the one before, the first and the last, play or pause, copy.
#pragma once

#include <vector>

#include "window/Window.h"

template <typename Ventana>
std::vector<win::Command> TeclasDePaso(Ventana& ventana) {
    using win::Key;
    const struct {
        win::Shortcut atajo;
        void (Ventana::*accion)();
    } teclas[] = {
        {{Key::Right}, &Ventana::SiguienteClick}, {{Key::PageDown}, &Ventana::SiguienteClick},
        {{Key::Left}, &Ventana::AnteriorClick},   {{Key::PageUp}, &Ventana::AnteriorClick},
        {{Key::Home}, &Ventana::PrimeroClick},    {{Key::End}, &Ventana::UltimoClick},
        {{Key::P}, &Ventana::ReproducirClick},    {{Key::C, true}, &Ventana::CopiarClick},
    };
    std::vector<win::Command> comandos;
    for (const auto& tecla : teclas) {
        comandos.push_back(
            {"", tecla.atajo, [&ventana, accion = tecla.accion] { (ventana.*accion)(); }});
    }
    return comandos;
}
