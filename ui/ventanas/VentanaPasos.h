// "Paso a paso": a window beside the main one that walks the latest press through its stages,
// one picture and one sentence at a time, and starts again at the first with each new press.
#pragma once

#include "ui/modelo/Pulsacion.h"
#include "ui/ventanas/Ordenes.h"
#include "ui/ventanas/Reproductor.h"
#include "ui/ventanas/VentanaDeClase.h"
#include "ui/vistas/Pasos.h"
#include "window/Window.h"

class TVentanaPasos : public TVentanaDeClase {
  public:
    static constexpr std::string_view kNombre = "VentanaPasos";

    TVentanaPasos(win::Application& app, IOrdenes& ordenes);

    win::Canvas& Dibujo = field<win::Canvas>("Dibujo");
    win::Label& Explicacion = field<win::Label>("Explicacion");
    win::Label& Paso = field<win::Label>("Paso");
    win::Button& Anterior = field<win::Button>("Anterior");
    win::Button& Siguiente = field<win::Button>("Siguiente");
    win::Button& Reproducir = field<win::Button>("Reproducir");
    win::Button& Cerrar = field<win::Button>("Cerrar");

    void AnteriorClick();
    void SiguienteClick();
    void ReproducirClick();
    void CerrarClick();
    // The keys of the window.
    void PrimeroClick();
    void UltimoClick();
    void CopiarClick();

    // Takes the press and shows its first stage, whether the window shows or not.
    void Mostrar(const TPulsacion& pulsacion);
    void Pulsada(const TPulsacion& pulsacion) override { Mostrar(pulsacion); }
    // Shows the window at the first stage of the press, "Siguiente" focused.
    void Abrir(const TPulsacion& pulsacion) override;
    int etapa() const { return etapa_; }

    // How long each stage shows while playing.
    static constexpr int kIntervalo = 2000;

  private:
    void IrA(int etapa);
    void Mover(int etapa);
    // The player's step: the next stage; whether there is one after it.
    bool Avanzar();

    TPulsacion pulsacion_;
    int etapa_ = 1;
    TReproductor reproductor_;
};

extern const win::FormLayout kVentanaPasosLayout;
