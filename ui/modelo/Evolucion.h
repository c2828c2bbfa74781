// "Generaciones": the population of a press, or one typed in, carried on generation after
// generation by a random source of its own: for a press it starts where the press's stood once
// it had drawn its population, for a population typed in where the program's starts at launch.
// The main window's source is never touched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Motor.h"
#include "engine/VistaCruce.h"
#include "ui/modelo/Exacto.h"
#include "ui/modelo/Poblacion.h"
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
    TRacional diversidad;
    // The probabilities its matings are drawn with, and those matings: the five that make the
    // next generation, and how often each individual of this one was chosen as a parent in
    // them. The last generation's are drawn afresh whenever its probabilities change.
    TProbabilidad ProbCruce;
    TProbabilidad ProbMut;
    std::vector<TCruceGeneracion> cruces;
    std::array<int, kMaxInd + 1> elegido{};
    std::uint32_t semilla = 0;  // the window's source as its matings start drawing
};

// The mean fitness worked exactly from the whole fitnesses: 38746 / 10 is 3874.6.
TRacional PromedioExacto(const TGeneracion& generacion, int numInd);
// An individual's share of the fitness sum, exact; 0 where the sum is 0.
TRacional Parte(const TGeneracion& generacion, int i);

// The mean Hamming distance between the pairs of individuals, as a share of the chromosome's
// length: 0 for a population of copies.
TRacional Diversidad(const TPoblacion& poblacion, int numInd, int longCad);

class TEvolucion : private IVistaCruce {
  public:
    TEvolucion();
    TEvolucion(const TEvolucion&) = delete;
    TEvolucion& operator=(const TEvolucion&) = delete;

    // Generation 0: the press's population, its source's state right after drawing it, and
    // its matings drawn with the press's probabilities.
    void Empezar(const TPulsacion& pulsacion);
    // Generation 0: a population typed in, decoded, scored and summarised, its matings drawn
    // with these probabilities from the source's state at launch.
    void Empezar(const TPoblacionPropia& poblacion, TProbabilidad cruce, TProbabilidad mutacion);
    // Generation 0 again, the rest forgotten; its matings drawn from where they first started,
    // with these probabilities.
    void Reiniciar(TProbabilidad cruce, TProbabilidad mutacion);
    // The last generation's matings drawn again from the same state, with these probabilities.
    void Proponer(TProbabilidad cruce, TProbabilidad mutacion);
    // The generation the last one's matings make, drawn with these probabilities if those
    // differ; its own matings then drawn with them too.
    void Siguiente(TProbabilidad cruce, TProbabilidad mutacion);

    bool empezada() const { return !generaciones_.empty(); }
    // The generation that generation g's matings make: the next one made, or for the last
    // the one Siguiente will add.
    const TGeneracion& hechaPor(int g) const {
        const std::size_t siguiente = static_cast<std::size_t>(g) + 1;
        return siguiente < generaciones_.size() ? generaciones_[siguiente] : siguiente_;
    }
    const std::vector<TGeneracion>& generaciones() const { return generaciones_; }
    // Which press it started from, counted from launch; 0 for a population typed in.
    int pulsacion() const { return inicio_.pulsacion; }
    bool propia() const { return inicio_.propia; }
    // Which start of the run this is, counted up at every start: what was worked out of one
    // run is not taken for another.
    unsigned comienzo() const { return comienzo_; }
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
    void Cruzar(TProbabilidad cruce, TProbabilidad mutacion);
    TGeneracion actual() const;

    // Generation 0's chromosomes and the source's state its matings start from.
    struct Inicio {
        int pulsacion = 0;
        bool propia = false;
        std::int32_t NumInd = 0;
        std::int32_t LongCad = 0;
        TPoblacion Poblacion;
        std::uint32_t semilla = 0;
    };

    TMotor motor_;
    Inicio inicio_;
    unsigned comienzo_ = 0;
    std::vector<TGeneracion> generaciones_;
    TGeneracion siguiente_;                 // what the last generation's matings make
    std::vector<TCruceGeneracion> cruces_;  // of the generation being made
    TCruceGeneracion cruce_;                // the mating being drawn
};
