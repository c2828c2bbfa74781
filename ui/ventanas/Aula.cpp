#include "Aula.h"

TAula::TAula(win::Application& app, TMotor& motor) : app_(app), motor_(motor) {
    ventana_ = std::make_unique<TVentana_ppal>(app_, motor_, *this);
    acercaDe_ = std::make_unique<TAboutBox>(app_);
}

void TAula::CrearVentanasDeClase() {
    if (detalle_ != nullptr) {
        return;
    }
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

void TAula::AbrirAyuda() {
    if (ayuda_ != nullptr && !ayuda_->isVisible()) {
        ayuda_->show();
    }
}

void TAula::AbrirDetalle() {
    if (detalle_ != nullptr) {
        detalle_->Mostrar(ultima());
        if (!detalle_->isVisible()) {
            detalle_->show();
        }
    }
}

// Opened at the first stage of the latest press; already open, it stays where it is.
void TAula::AbrirPasos() {
    if (pasos_ != nullptr && !pasos_->isVisible()) {
        pasos_->Abrir(ultima());
    }
}

// At generation 0 of the latest press, unless it already shows that press; already open, it
// stays where it is.
void TAula::AbrirGeneraciones() {
    if (generaciones_ != nullptr && !generaciones_->isVisible()) {
        generaciones_->Abrir(ultima());
    }
}

// At the exercise it was left at, or the first; already open, it stays where it is. Its
// exercises come from a source of its own: the presses are not touched.
void TAula::AbrirPractica() {
    if (practica_ != nullptr && !practica_->isVisible()) {
        practica_->Abrir();
    }
}

void TAula::MostrarAcercaDe() {
    acercaDe_->showModal();
}
