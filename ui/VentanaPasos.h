// "Paso a paso": a window beside the main one that walks the latest press through its stages,
// one picture and one sentence at a time, and starts again at the first with each new press.
#pragma once

#include "ui/Pasos.h"
#include "ui/Pulsacion.h"
#include "window/Window.h"

class TVentanaPasos : public win::Form {
  public:
    explicit TVentanaPasos(win::Application& app);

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
    void RelojTimer();

    // Takes the press and shows its first stage, whether the window shows or not.
    void Mostrar(const TPulsacion& pulsacion);
    // Shows the window at the first stage of the press, "Siguiente" focused.
    void Abrir(const TPulsacion& pulsacion);
    int etapa() const { return etapa_; }

    // How long each stage shows while playing.
    static constexpr int kIntervalo = 2000;

  private:
    void IrA(int etapa);
    void Mover(int etapa);
    void Parar();

    TPulsacion pulsacion_;
    int etapa_ = 1;
    win::Timer reloj_;
};

extern const win::FormLayout kVentanaPasosLayout;
