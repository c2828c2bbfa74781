// Presses made on an engine of the test's own and recorded by the program's recorder.
#pragma once

#include <functional>

#include "engine/Motor.h"
#include "ui/modelo/Grabadora.h"

struct Grabacion {
    // One more press with these probabilities; its record. The population the press drew can
    // be changed before it is scored.
    const TPulsacion& press(float cruce, float mutacion,
                            const std::function<void(TMotor&)>& cambiarPoblacion = {}) {
        return grabadora.Pulsar({.cruce = cruce, .mutacion = mutacion},
                                {.cambiarPoblacion = cambiarPoblacion});
    }

    TMotor motor;
    TGrabadora grabadora{motor};
};
