/*
 * Holds the table of classroom windows and the two ways to read it: whole, as a span, or one row
 * by name. Each row pairs a window's name, menu title, key and help line with a function that
 * builds it, so a caller can open a window without knowing its class. Nothing is built until a
 * row's crear is called.
 */
#include "VentanasDeClase.h"

#include <algorithm>
#include <array>

#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"

namespace {

using win::Key;

// One instance per window class, all with the same signature, so their addresses fit the crear
// field. The caller owns the window returned.
template <typename Ventana>
std::unique_ptr<TVentanaDeClase> Crear(win::Application& app, IOrdenes& ordenes) {
    return std::make_unique<Ventana>(app, ordenes);
}

constexpr std::array kVentanas{
    TFilaDeVentana{
        TVentanaAyuda::kNombre, "Ayuda", {Key::F1}, false, "esta ayuda.", &Crear<TVentanaAyuda>},
    TFilaDeVentana{TVentanaDetalle::kNombre,
                   "Detalle de la pulsación",
                   {Key::F2},
                   true,
                   "Detalle de la pulsación, cada tiro de azar de la última pulsación.",
                   &Crear<TVentanaDetalle>},
    TFilaDeVentana{TVentanaPasos::kNombre,
                   "Paso a paso",
                   {Key::F3},
                   true,
                   "Paso a paso, la última pulsación en diez dibujos.",
                   &Crear<TVentanaPasos>},
    TFilaDeVentana{TVentanaGeneraciones::kNombre,
                   "Generaciones",
                   {Key::F4},
                   true,
                   "Generaciones, la población de la última pulsación generación tras "
                   "generación.",
                   &Crear<TVentanaGeneraciones>},
    TFilaDeVentana{TVentanaPractica::kNombre,
                   "Práctica",
                   {Key::F5},
                   false,
                   "Práctica, una pulsación hecha a mano: el programa pregunta cada paso y lo "
                   "corrige.",
                   &Crear<TVentanaPractica>},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const TFilaDeVentana> VentanasDeClase() {
    return kVentanas;
}

// Matches the name exactly. The pointer is into the table itself, so callers must not free it, and
// must check for null.
const TFilaDeVentana* FilaDeVentana(std::string_view nombre) {
    const auto* fila =
        std::find_if(kVentanas.begin(), kVentanas.end(),
                     [nombre](const TFilaDeVentana& f) { return f.nombre == nombre; });
    return fila != kVentanas.end() ? fila : nullptr;
}
