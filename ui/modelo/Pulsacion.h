// What one press of "Correr" drew and worked out, as the engine reported it: what the detail
// window lays open and what "Copiar resultados" copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Individuo.h"
#include "engine/Motor.h"
#include "engine/VistaCruce.h"
#include "ui/modelo/Exacto.h"

struct TSeleccion {
    double azar = 0.0;
    double objetivo = 0.0;  // the draw times the fitness sum
    int individuo = 0;
};

struct TMutacion {
    int hijo = 0;
    int bit = 0;
    TTirada tirada;
};

struct TPulsacion {
    int numero = 0;  // since launch; 0 before the first
    // The probabilities as typed, and the random source's state right after the population was
    // drawn, before the first selection: where "Generaciones" starts.
    std::string textoCruce;
    std::string textoMut;
    TRacional exactaCruce;  // their values as typed, exact, clamped to [0, 1]
    TRacional exactaMut;
    std::uint32_t semillaTrasPoblacion = 0;
    std::int32_t NumInd = 0;
    std::int32_t LongCad = 0;
    TPoblacion Poblacion;
    float ProbCruce = 0.0f;
    float ProbMut = 0.0f;
    float Maximo = 0.0f;
    float Promedio = 0.0f;
    float Minimo = 0.0f;
    float SumaFitness = 0.0f;
    std::vector<TSeleccion> selecciones;  // the two, in the order drawn
    TTirada tiradaCruce;
    std::optional<std::uint32_t> azarSitio;  // when they cross
    std::int32_t SitioCruce = 0;
    int padre1 = 0;
    int padre2 = 0;
    TIndividuo hijo1;
    TIndividuo hijo2;
    std::vector<TMutacion> mutaciones;  // one per child bit, in the order drawn

    const TIndividuo& hijo(int cual) const { return cual == 1 ? hijo1 : hijo2; }
    // What the engine reported at the end of the mating step.
    void PonerPadresEHijos(int p1, int p2, const TIndividuo& h1, const TIndividuo& h2) {
        padre1 = p1;
        padre2 = p2;
        hijo1 = h1;
        hijo2 = h2;
    }
    // The press is done: what the engine worked out, taken from its state.
    void TomarDelMotor(const TMotor& motor) {
        NumInd = motor.NumInd;
        LongCad = motor.LongCad;
        Poblacion = motor.Poblacion;
        ProbCruce = motor.ProbCruce;
        ProbMut = motor.ProbMut;
        Maximo = motor.Maximo;
        Promedio = motor.Promedio;
        Minimo = motor.Minimo;
        SumaFitness = motor.SumaFitness;
        SitioCruce = motor.SitioCruce;
    }
    // The parent, 1 or 2, that a child's bit was copied from: up to the site the child's own.
    int padreDelBit(int cual, int bit) const { return (bit <= SitioCruce) == (cual == 1) ? 1 : 2; }
};

// A parent of the press, 1 or 2: the individual it is in the population.
inline const TIndividuo& Padre(const TPulsacion& p, int cual) {
    return p.Poblacion[cual == 1 ? p.padre1 : p.padre2];
}

// A child's bit before mutation: its parent's.
inline bool BitAntesDeMutar(const TPulsacion& p, int hijo, int bit) {
    return Padre(p, p.padreDelBit(hijo, bit)).Cromosoma[bit] != 0;
}
