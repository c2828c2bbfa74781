#include "Aula.h"

TAula::TAula(win::Application& app, TMotor& motor) : app_(app), motor_(motor) {
    ventana_ = std::make_unique<TVentana_ppal>(app_, motor_, *this);
}

TAboutBox& TAula::acercaDe() {
    if (acercaDe_ == nullptr) {
        acercaDe_ = std::make_unique<TAboutBox>(app_);
    }
    return *acercaDe_;
}

void TAula::CrearVentanasDeClase() {
    if (detalle_ != nullptr) {
        return;
    }
    acercaDe();
    detalle_ = std::make_unique<TVentanaDetalle>(app_, *this);
    pasos_ = std::make_unique<TVentanaPasos>(app_, *this);
    generaciones_ = std::make_unique<TVentanaGeneraciones>(app_, *this);
    practica_ = std::make_unique<TVentanaPractica>(app_, *this);
    ayuda_ = std::make_unique<TVentanaAyuda>(app_, *this);
}

// Each window that follows presses, while it shows.
void TAula::Pulsada(const TPulsacion& pulsacion) {
    if (detalle_ != nullptr && detalle_->isVisible()) {
        detalle_->Mostrar(pulsacion);
    }
    if (pasos_ != nullptr && pasos_->isVisible()) {
        pasos_->Mostrar(pulsacion);
    }
    if (generaciones_ != nullptr && generaciones_->isVisible()) {
        generaciones_->Mostrar(pulsacion);
    }
}

// As a click on the main window's button: its handler, through the application.
void TAula::Correr() {
    ventana_->Todo_boton.click();
}

namespace {

// Already open, a window stays where it is and comes to the front: whether it was open.
bool AlFrente(win::Form& ventana) {
    if (!ventana.isVisible()) {
        return false;
    }
    ventana.bringToFront();
    return true;
}

}  // namespace

void TAula::AbrirAyuda() {
    if (ayuda_ != nullptr && !AlFrente(*ayuda_)) {
        ayuda_->show();
    }
}

// Showing the latest press, open or not.
void TAula::AbrirDetalle() {
    if (detalle_ != nullptr) {
        detalle_->Mostrar(ultima());
        if (!AlFrente(*detalle_)) {
            detalle_->show();
        }
    }
}

// Opened at the first stage of the latest press.
void TAula::AbrirPasos() {
    if (pasos_ != nullptr && !AlFrente(*pasos_)) {
        pasos_->Abrir(ultima());
    }
}

// At generation 0 of the latest press, unless it already shows that press.
void TAula::AbrirGeneraciones() {
    if (generaciones_ != nullptr && !AlFrente(*generaciones_)) {
        generaciones_->Abrir(ultima());
    }
}

// At the exercise it was left at, or the first. Its exercises come from a source of its own:
// the presses are not touched.
void TAula::AbrirPractica() {
    if (practica_ != nullptr && !AlFrente(*practica_)) {
        practica_->Abrir();
    }
}

void TAula::MostrarPrincipal() {
    ventana_->bringToFront();
}

void TAula::MostrarAcercaDe() {
    acercaDe().showModal();
}
