#include "Programa.h"

#include "ui/AcercaDe.h"
#include "ui/Ayuda.h"
#include "ui/VentanaDetalle.h"
#include "ui/VentanaGeneraciones.h"
#include "ui/VentanaPractica.h"
#include "ui/VentanaPasos.h"
#include "ui/Ventana_ppal.h"

Programa::Programa(const char* programPath)
    : app_(programPath), despues_(app_, [this] { CrearVentanasDeClase(); }) {
    ventana_ = &app_.createForm<TVentana_ppal>(motor_);    // the first form is the main one
    ventana_->setAboutBox(&app_.createForm<TAboutBox>());  // created hidden
    despues_.start(0);
}

void Programa::CrearVentanasDeClase() {
    despues_.stop();
    ventana_->setDetalle(&app_.createForm<TVentanaDetalle>());
    ventana_->setPasos(&app_.createForm<TVentanaPasos>());
    ventana_->setGeneraciones(&app_.createForm<TVentanaGeneraciones>());
    ventana_->setPractica(&app_.createForm<TVentanaPractica>());
    ventana_->setAyuda(&app_.createForm<TVentanaAyuda>());
}
