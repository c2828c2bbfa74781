// One press of the run command, engine side, as the main window makes it.
#pragma once

#include "engine/Motor.h"

inline void correr(TMotor& motor, float cruce, float mutacion) {
    motor.ProbCruce = cruce;
    motor.ProbMut = mutacion;
    motor.InitPob("10", "6");
    motor.Score();
    motor.Estadistica();
    motor.Generacion();
}
