#include "Ordenes.h"

#include <array>
#include <string_view>

namespace {

using win::Key;

struct Orden {
    std::string_view texto;
    win::Shortcut atajo;
    TAbrir accion;
};

constexpr std::array kOrdenes{
    Orden{"Correr", {Key::F9}, &IOrdenes::Correr},
    Orden{"Visualización del Cruce", {}, &IOrdenes::MostrarPrincipal},
    Orden{"Detalle de la pulsación", {Key::F2}, &IOrdenes::AbrirDetalle},
    Orden{"Paso a paso", {Key::F3}, &IOrdenes::AbrirPasos},
    Orden{"Generaciones", {Key::F4}, &IOrdenes::AbrirGeneraciones},
    Orden{"Práctica", {Key::F5}, &IOrdenes::AbrirPractica},
};

}  // namespace

// The commands may run "Correr", whose error box waits in the page: they are built here, where
// the page's code may wait, not beside the menus' other rows.
std::vector<win::Command> ComandosDelPrograma(IOrdenes& ordenes, TAbrir propia) {
    std::vector<win::Command> comandos;
    for (const Orden& orden : kOrdenes) {
        if (orden.accion != propia) {
            comandos.push_back({orden.texto, orden.atajo,
                                [&ordenes, accion = orden.accion] { (ordenes.*accion)(); }});
        }
    }
    return comandos;
}

win::Command ComandoDeAyuda(IOrdenes& ordenes) {
    return {"Ayuda", {Key::F1}, [&ordenes] { ordenes.AbrirAyuda(); }};
}
