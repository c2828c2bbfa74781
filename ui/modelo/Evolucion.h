// "Generaciones": the population of a press carried on, generation after generation, by a
// random source of its own that starts where the press's stood once it had drawn its
// population. The main window's source is never touched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Motor.h"
#include "engine/VistaCruce.h"
#include "ui/modelo/Pulsacion.h"

// One mating of a generation: the parents' places in it, whether they crossed and where, and
// the two children, decoded and scored, as they stand in the next generation.
struct TCruceGeneracion {
    int padre1 = 0;
    int padre2 = 0;
    bool cruzan = false;
    int sitio = 0;
    TIndividuo hijo1;
    TIndividuo hijo2;
};

struct TGeneracion {
    TPoblacion Poblacion;
    float Maximo = 0.0f;
    float Promedio = 0.0f;
    float Minimo = 0.0f;
    float SumaFitness = 0.0f;
    double diversidad = 0.0;
    float ProbCruce = 0.0f;  // the probabilities this generation was made with: the press's
    float ProbMut = 0.0f;    // for generation 0
    // Once the next generation is made: its matings, and how often each individual of this
    // one was chosen as a parent in them.
    std::vector<TCruceGeneracion> cruces;
    std::array<int, kMaxInd + 1> elegido{};
};

// The mean Hamming distance between the pairs of individuals, as a share of the chromosome's
// length: 0 for a population of copies.
double Diversidad(const TPoblacion& poblacion, int numInd, int longCad);

class TEvolucion : private IVistaCruce {
  public:
    TEvolucion();
    TEvolucion(const TEvolucion&) = delete;
    TEvolucion& operator=(const TEvolucion&) = delete;

    // Generation 0: the press's population, and its source's state right after drawing it.
    void Empezar(const TPulsacion& pulsacion);
    // Generation 0 again, the source back where generation 0 started, the rest forgotten.
    void Reiniciar();
    // The generation after the last one, made with these probabilities.
    void Siguiente(float cruce, float mutacion);

    bool empezada() const { return !generaciones_.empty(); }
    const std::vector<TGeneracion>& generaciones() const { return generaciones_; }
    int NumInd() const { return motor_.NumInd; }
    int LongCad() const { return motor_.LongCad; }

  private:
    void MostrarTiradaCruce(const TTirada& tirada) override;
    void MostrarSitio() override;
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                             const TIndividuo& hijo2) override;
    TGeneracion actual() const;

    TMotor motor_;
    TPulsacion pulsacion_;
    std::vector<TGeneracion> generaciones_;
    std::vector<TCruceGeneracion> cruces_;  // of the generation being made
    bool cruza_ = false;
};
