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

// One mating of a generation: the parents' places in it, whether they crossed and where, the
// two children, decoded and scored, as they stand in the next generation, and which of their
// bits mutation changed.
struct TCruceGeneracion {
    int padre1 = 0;
    int padre2 = 0;
    bool cruzan = false;
    int sitio = 0;
    TIndividuo hijo1;
    TIndividuo hijo2;
    std::array<bool, kMaxCad + 1> mutado1{};  // by position, from 1
    std::array<bool, kMaxCad + 1> mutado2{};
};

struct TGeneracion {
    TPoblacion Poblacion;
    float Maximo = 0.0f;
    float Promedio = 0.0f;
    float Minimo = 0.0f;
    float SumaFitness = 0.0f;
    double diversidad = 0.0;
    // The probabilities its matings are drawn with, and those matings: the five that make the
    // next generation, and how often each individual of this one was chosen as a parent in
    // them. The last generation's are drawn afresh whenever its probabilities change.
    float ProbCruce = 0.0f;
    float ProbMut = 0.0f;
    std::vector<TCruceGeneracion> cruces;
    std::array<int, kMaxInd + 1> elegido{};
    std::uint32_t semilla = 0;  // the window's source as its matings start drawing
};

// The mean fitness worked from the integer fitnesses in double: 38746 / 10 is 3874.6.
double PromedioExacto(const TGeneracion& generacion, int numInd);

// The mean Hamming distance between the pairs of individuals, as a share of the chromosome's
// length: 0 for a population of copies.
double Diversidad(const TPoblacion& poblacion, int numInd, int longCad);

class TEvolucion : private IVistaCruce {
  public:
    TEvolucion();
    TEvolucion(const TEvolucion&) = delete;
    TEvolucion& operator=(const TEvolucion&) = delete;

    // Generation 0: the press's population, its source's state right after drawing it, and
    // its matings drawn with the press's probabilities.
    void Empezar(const TPulsacion& pulsacion);
    // Generation 0 again, the rest forgotten; its matings drawn from where they first started,
    // with these probabilities.
    void Reiniciar(float cruce, float mutacion);
    // The last generation's matings drawn again from the same state, with these probabilities.
    void Proponer(float cruce, float mutacion);
    // The generation the last one's matings make, drawn with these probabilities if those
    // differ; its own matings then drawn with them too.
    void Siguiente(float cruce, float mutacion);

    bool empezada() const { return !generaciones_.empty(); }
    // The generation that generation g's matings make: the next one made, or for the last
    // the one Siguiente will add.
    const TGeneracion& hechaPor(int g) const {
        const std::size_t siguiente = static_cast<std::size_t>(g) + 1;
        return siguiente < generaciones_.size() ? generaciones_[siguiente] : siguiente_;
    }
    const std::vector<TGeneracion>& generaciones() const { return generaciones_; }
    int pulsacion() const { return pulsacion_.numero; }  // which press, counted from launch
    int NumInd() const { return motor_.NumInd; }
    int LongCad() const { return motor_.LongCad; }

  private:
    void MostrarTiradaCruce(const TTirada& tirada) override;
    void MostrarSitio() override;
    void MostrarMutacion(int hijo, int bit, const TTirada& tirada) override;
    void MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                             const TIndividuo& hijo2) override;
    // The last generation's matings drawn with these probabilities; the generation they make
    // kept for Siguiente.
    void Cruzar(float cruce, float mutacion);
    TGeneracion actual() const;

    TMotor motor_;
    TPulsacion pulsacion_;
    std::vector<TGeneracion> generaciones_;
    TGeneracion siguiente_;                 // what the last generation's matings make
    std::vector<TCruceGeneracion> cruces_;  // of the generation being made
    TCruceGeneracion cruce_;                // the mating being drawn
};
