// The one recorder of a press: it runs a press's steps on an engine, in the order "Correr"
// takes them, and records what the engine reports. The main window's presses and the
// practice's exercises are recorded by it alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Motor.h"
#include "engine/VistaCruce.h"
#include "ui/modelo/Pulsacion.h"

class TGrabadora : private IVistaCruce {
  public:
    // Records the presses made on this engine; the display, when there is one, is told of the
    // site and of the children as the engine tells of them.
    explicit TGrabadora(TMotor& motor, IVistaCruce* pantalla = nullptr);
    TGrabadora(const TGrabadora&) = delete;
    TGrabadora& operator=(const TGrabadora&) = delete;
    ~TGrabadora() override;

    // What one press takes: the probabilities and their texts as typed, and the size boxes'
    // texts.
    struct Entrada {
        TProbabilidad cruce = {};
        TProbabilidad mutacion = {};
        std::string textoCruce = {};
        std::string textoMut = {};
        std::string_view textoNoInd = "10";
        std::string_view textoTamCad = "6";
    };
    // What a press does between the engine's steps: a case the sequence seldom gives is built
    // by changing the population it drew before it is scored; the main window lists the
    // population once it is summarised, before the mating step.
    struct Pasos {
        std::function<void(TMotor&)> cambiarPoblacion = {};
        std::function<void()> listar = {};
    };

    // One press, from where the last one left the engine's source: the probabilities set,
    // the population drawn, scored and summarised, then the mating step. Its record is the
    // latest once the press is done; a press that fails on the way leaves the latest as it was.
    const TPulsacion& Pulsar(Entrada entrada, const Pasos& pasos);
    const TPulsacion& Pulsar(Entrada entrada) { return Pulsar(std::move(entrada), Pasos{}); }
    const TPulsacion& ultima() const { return ultima_; }

  private:
    void MostrarSeleccion(double azar, double objetivo, int individuo) override;
    void MostrarTiradaCruce(const TTirada& tirada) override { nueva_.tiradaCruce = tirada; }
    void MostrarAzarSitio(std::uint32_t azar) override { nueva_.azarSitio = azar; }
    void MostrarMutacion(int hijo, int bit, const TTirada& tirada) override;
    void MostrarSitio() override;
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                             const TIndividuo& hijo2) override;

    TMotor& motor_;
    IVistaCruce* pantalla_;
    TPulsacion ultima_;
    TPulsacion nueva_;  // the press being made; its buffers kept from one press to the next
};
