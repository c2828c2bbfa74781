// A press made by an engine of its own, recorded from the engine's reports alone: what the
// practice window asks about, without the main window and without touching its source.
#pragma once

#include <functional>

#include "engine/Motor.h"
#include "ui/Pulsacion.h"

class TGrabadora : private IVistaCruce {
  public:
    TGrabadora() { motor.MostrarEn(this); }
    TGrabadora(const TGrabadora&) = delete;
    TGrabadora& operator=(const TGrabadora&) = delete;

    // One more press with these probabilities, from where the last one left the source; its
    // record. A case the sequence seldom gives is built by changing the population the press
    // drew before it is scored.
    const TPulsacion& press(float cruce, float mutacion,
                            const std::function<void(TMotor&)>& cambiarPoblacion = {});
    const TPulsacion& ultima() const { return p_; }

    TMotor motor;

  private:
    void MostrarSeleccion(double azar, double objetivo, int individuo) override;
    void MostrarTiradaCruce(const TTirada& tirada) override { p_.tiradaCruce = tirada; }
    void MostrarAzarSitio(std::uint32_t azar) override { p_.azarSitio = azar; }
    void MostrarMutacion(int hijo, int bit, const TTirada& tirada) override;
    void MostrarSitio() override {}
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                             const TIndividuo& hijo2) override;

    TPulsacion p_;
};
