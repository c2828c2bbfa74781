#include "Grabadora.h"

const TPulsacion& TGrabadora::press(float cruce, float mutacion,
                                    const std::function<void(TMotor&)>& cambiarPoblacion) {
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

void TGrabadora::MostrarSeleccion(double azar, double objetivo, int individuo) {
    p_.selecciones.push_back({azar, objetivo, individuo});
}

void TGrabadora::MostrarMutacion(int hijo, int bit, const TTirada& tirada) {
    p_.mutaciones.push_back({hijo, bit, tirada});
}

void TGrabadora::MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                     const TIndividuo& hijo2) {
    p_.padre1 = padre1;
    p_.padre2 = padre2;
    p_.hijo1 = hijo1;
    p_.hijo2 = hijo2;
}
