/*
 * Makes the program's windows as they are needed and carries commands and presses between them.
 * The constructor makes the main window alone; the other pointers stay empty until first asked
 * for. deClase_ runs parallel to the table VentanasDeClase(), entry k holding row k's window, so
 * the table must keep its order and size while a TAula lives.
 */
#include "Aula.h"

#include <stdexcept>

#include "ui/ventanas/VentanasDeClase.h"

TAula::TAula(win::Application& app, TMotor& motor) : app_(app), motor_(motor) {
    ventana_ = std::make_unique<TVentana_ppal>(app_, motor_, *this);
    deClase_.resize(VentanasDeClase().size());
}

TAboutBox& TAula::acercaDe() {
    if (acercaDe_ == nullptr) {
        acercaDe_ = std::make_unique<TAboutBox>(app_);
    }
    return *acercaDe_;
}

void TAula::CrearVentanasDeClase() {
    acercaDe();
    for (const TFilaDeVentana& fila : VentanasDeClase()) {
        ventanaDeClase(fila.nombre);
    }
}

TVentanaDeClase& TAula::ventanaDeClase(std::string_view nombre) {
    const TFilaDeVentana* fila = FilaDeVentana(nombre);
    if (fila == nullptr) {
        throw std::logic_error("no classroom window has that name");
    }
    // The subtraction gives an index only because fila points into that same table: its third row
    // gives 2.
    std::unique_ptr<TVentanaDeClase>& ventana =
        deClase_[static_cast<std::size_t>(fila - VentanasDeClase().data())];
    if (ventana == nullptr) {
        ventana = fila->crear(app_, *this);
    }
    return *ventana;
}

bool TAula::hecha(std::string_view nombre) const {
    const TFilaDeVentana* fila = FilaDeVentana(nombre);
    return fila != nullptr &&
           deClase_[static_cast<std::size_t>(fila - VentanasDeClase().data())] != nullptr;
}

// Each window that follows presses, while it shows.
void TAula::Pulsada(const TPulsacion& pulsacion) {
    for (std::size_t k = 0; k < deClase_.size(); ++k) {
        TVentanaDeClase* ventana = deClase_[k].get();
        // Null means not made yet, so it is tested before isVisible(). A hidden window misses the
        // press, and Abrir gives it the latest one later.
        if (ventana != nullptr && VentanasDeClase()[k].siguePulsaciones && ventana->isVisible()) {
            ventana->Pulsada(pulsacion);
        }
    }
}

// As a click on the main window's button: its handler, through the application.
void TAula::Correr() {
    ventana_->Todo_boton.click();
}

void TAula::Abrir(std::string_view nombre) {
    TVentanaDeClase& ventana = ventanaDeClase(nombre);
    if (ventana.isVisible()) {
        ventana.bringToFront();
    } else {
        ventana.Abrir(ultima());
    }
}

void TAula::MostrarPrincipal() {
    ventana_->bringToFront();
}

void TAula::MostrarAcercaDe() {
    acercaDe().showModal();
}
