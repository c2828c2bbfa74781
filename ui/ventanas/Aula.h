// The one owner of the program's windows: it makes the main window, makes each classroom window
// of the table (VentanasDeClase.h) the first time it is opened, keeps the latest press, hands
// each press to the windows that follow presses, and gives every window the program's commands.
// The program, its tests and its tools build the windows through it alone.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Motor.h"
#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/AboutBox.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/VentanaDeClase.h"
#include "ui/ventanas/Ventana_ppal.h"
#include "window/Window.h"

class TAula : public IOrdenes {
  public:
    // The main window, hidden, on the program's one engine.
    TAula(win::Application& app, TMotor& motor);
    TAula(const TAula&) = delete;
    TAula& operator=(const TAula&) = delete;

    // Every classroom window and the About box made now, hidden, where a test or a tool wants
    // them all before any is opened.
    void CrearVentanasDeClase();

    TVentana_ppal& ventana() const { return *ventana_; }
    // Made the first time it is asked for: the main window's first paint waits for no window
    // that does not show.
    TAboutBox& acercaDe();
    // The classroom window of that row, made now, hidden, if it was not.
    TVentanaDeClase& ventanaDeClase(std::string_view nombre);
    // Whether the window of that row has been made.
    bool hecha(std::string_view nombre) const;
    // The same, by its class.
    template <typename Ventana>
    Ventana* de() {
        return static_cast<Ventana*>(&ventanaDeClase(Ventana::kNombre));
    }

    const TPulsacion& ultima() const { return ventana_->ultimaPulsacion(); }

    void Correr() override;
    // One already open stays where it is and comes to the front.
    void Abrir(std::string_view nombre) override;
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
    std::vector<std::unique_ptr<TVentanaDeClase>> deClase_;  // a row each, none until made
};
