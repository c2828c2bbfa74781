#include "Programa.h"

#include "ui/AcercaDe.h"
#include "ui/Ayuda.h"
#include "ui/VentanaDetalle.h"
#include "ui/VentanaPasos.h"
#include "ui/Ventana_ppal.h"

Programa::Programa(const char* programPath) : app_(programPath) {
    auto& ventana = app_.createForm<TVentana_ppal>(motor_);  // the first form is the main one
    ventana.setAboutBox(&app_.createForm<TAboutBox>());      // created hidden
    ventana.setDetalle(&app_.createForm<TVentanaDetalle>());
    ventana.setPasos(&app_.createForm<TVentanaPasos>());
    ventana.setAyuda(&app_.createForm<TVentanaAyuda>());
}
