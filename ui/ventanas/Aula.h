// The one owner of the program's windows: it makes them, keeps the latest press, hands each
// press to the windows that follow presses, and gives every window the program's commands.
// The program, its tests and its tools build the windows through it alone.
#pragma once

#include <memory>

#include "engine/Motor.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/AcercaDe.h"
#include "ui/ventanas/Ayuda.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/Ventana_ppal.h"
#include "window/Window.h"

class TAula : public IOrdenes {
  public:
    // The main window, hidden, on the program's one engine.
    TAula(win::Application& app, TMotor& motor);
    TAula(const TAula&) = delete;
    TAula& operator=(const TAula&) = delete;

    // The windows beside the main one, hidden: the About box, the detail, the steps, the
    // generations, the practice and the help. Until they are made, their commands do nothing,
    // but for the About box's.
    void CrearVentanasDeClase();

    TVentana_ppal& ventana() const { return *ventana_; }
    // Made the first time it is asked for, if not with the windows beside the main one: the
    // main window's first paint waits for no window that does not show.
    TAboutBox& acercaDe();
    // None until CrearVentanasDeClase.
    TVentanaDetalle* detalle() const { return detalle_.get(); }
    TVentanaPasos* pasos() const { return pasos_.get(); }
    TVentanaGeneraciones* generaciones() const { return generaciones_.get(); }
    TVentanaPractica* practica() const { return practica_.get(); }
    TVentanaAyuda* ayuda() const { return ayuda_.get(); }

    const TPulsacion& ultima() const { return ventana_->ultimaPulsacion(); }

    void Correr() override;
    // Each opens its window; one already open stays where it is and comes to the front.
    void AbrirAyuda() override;
    void AbrirDetalle() override;
    void AbrirPasos() override;
    void AbrirGeneraciones() override;
    void AbrirPractica() override;
    void MostrarPrincipal() override;
    void MostrarAcercaDe() override;
    void Pulsada(const TPulsacion& pulsacion) override;

  private:
    win::Application& app_;
    TMotor& motor_;
    // In the order they are made, so that they go in the reverse one: the windows beside the
    // main one before it, none outliving the commands it was given.
    std::unique_ptr<TVentana_ppal> ventana_;
    std::unique_ptr<TAboutBox> acercaDe_;
    std::unique_ptr<TVentanaDetalle> detalle_;
    std::unique_ptr<TVentanaPasos> pasos_;
    std::unique_ptr<TVentanaGeneraciones> generaciones_;
    std::unique_ptr<TVentanaPractica> practica_;
    std::unique_ptr<TVentanaAyuda> ayuda_;
};
