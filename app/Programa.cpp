#include "Programa.h"

#include "ui/AcercaDe.h"
#include "ui/Ventana_ppal.h"

Programa::Programa(const char* programPath) : app_(programPath) {
    auto& ventana = app_.createForm<TVentana_ppal>(motor_);  // the first form is the main one
    ventana.setAboutBox(&app_.createForm<TAboutBox>());      // created hidden
}
