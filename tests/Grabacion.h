// The record of a press made by an engine of the test's own, from the engine's reports alone:
// what the step window is given, without the main window.
#pragma once

#include <functional>

#include "engine/Motor.h"
#include "ui/Pulsacion.h"

class Grabacion : private IVistaCruce {
  public:
    Grabacion() { motor.MostrarEn(this); }
    Grabacion(const Grabacion&) = delete;

    // One more press with these probabilities; its record. A case that the sequence seldom
    // gives is built by changing the population the press drew before it is scored.
    const TPulsacion& press(float cruce, float mutacion,
                            const std::function<void(TMotor&)>& cambiarPoblacion = {}) {
        const int numero = p_.numero + 1;
        p_ = TPulsacion{};
        p_.numero = numero;
        motor.ProbCruce = cruce;
        motor.ProbMut = mutacion;
        motor.InitPob("10", "6");
        if (cambiarPoblacion) {
            cambiarPoblacion(motor);
        }
        p_.semillaTrasPoblacion = motor.Azar.Semilla;
        motor.Score();
        motor.Estadistica();
        motor.Generacion();
        p_.NumInd = motor.NumInd;
        p_.LongCad = motor.LongCad;
        p_.Poblacion = motor.Poblacion;
        p_.ProbCruce = motor.ProbCruce;
        p_.ProbMut = motor.ProbMut;
        p_.Maximo = motor.Maximo;
        p_.Promedio = motor.Promedio;
        p_.Minimo = motor.Minimo;
        p_.SumaFitness = motor.SumaFitness;
        p_.SitioCruce = motor.SitioCruce;
        return p_;
    }

    TMotor motor;

  private:
    void MostrarSeleccion(double azar, double objetivo, int individuo) override {
        p_.selecciones.push_back({azar, objetivo, individuo});
    }
    void MostrarTiradaCruce(const TTirada& tirada) override { p_.tiradaCruce = tirada; }
    void MostrarAzarSitio(std::uint32_t azar) override { p_.azarSitio = azar; }
    void MostrarMutacion(int hijo, int bit, const TTirada& tirada) override {
        p_.mutaciones.push_back({hijo, bit, tirada});
    }
    void MostrarSitio() override {}
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                             const TIndividuo& hijo2) override {
        p_.padre1 = padre1;
        p_.padre2 = padre2;
        p_.hijo1 = hijo1;
        p_.hijo2 = hijo2;
    }

    TPulsacion p_;
};
