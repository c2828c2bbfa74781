/*
 * Makes one press on the recorder's own engine: press sets it up and runs it in a fixed order,
 * while the overrides add the selections, mutations and children it reports to the record p_.
 */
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
    // Read after any change to the population and before the generation makes its own draws.
    p_.semillaTrasPoblacion = motor.Azar.Semilla;
    motor.Score();
    motor.Estadistica();
    motor.Generacion();
    p_.tomarDelMotor(motor);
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
    p_.ponerPadresEHijos(padre1, padre2, hijo1, hijo2);
}
