#include "Ordenes.h"

#include "ui/ventanas/Ventana_ppal.h"
#include "ui/ventanas/VentanasDeClase.h"

namespace {

// A command that opens a row's window.
win::Command Abre(IOrdenes& ordenes, const TFilaDeVentana& fila) {
    return {fila.titulo, fila.atajo, [&ordenes, nombre = fila.nombre] { ordenes.Abrir(nombre); }};
}

}  // namespace

// The commands may run "Correr", whose error box waits in the page: they are built here, where
// the page's code may wait, not beside the menus' other rows.
std::vector<win::Command> ComandosDelPrograma(IOrdenes& ordenes, std::string_view propia) {
    std::vector<win::Command> comandos{
        {"Correr", {win::Key::F9}, [&ordenes] { ordenes.Correr(); }}};
    if (propia != TVentana_ppal::kNombre) {
        comandos.push_back(
            {"Visualización del Cruce", {}, [&ordenes] { ordenes.MostrarPrincipal(); }});
    }
    for (const TFilaDeVentana& fila : VentanasDeClase()) {
        if (fila.nombre != propia && fila.nombre != kVentanaAyuda) {
            comandos.push_back(Abre(ordenes, fila));
        }
    }
    return comandos;
}

win::Command ComandoDeAyuda(IOrdenes& ordenes) {
    return Abre(ordenes, *FilaDeVentana(kVentanaAyuda));
}
