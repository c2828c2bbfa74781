// The genetic engine: its whole state in one value, and the operations of one press of the
// run command that work on it.
#pragma once

#include <cstdint>
#include <string_view>

#include "Azar.h"
#include "Individuo.h"
#include "VistaCruce.h"

// The last bit a cut may fall after: Cruce's site runs from 1 to LongCad - 2, never after the
// last-but-one bit.
constexpr int UltimoSitio(int longCad) {
    return longCad - 2;
}

class TMotor {
  public:
    TPoblacion Poblacion;
    TPoblacion NuevaPob;
    std::int32_t NumInd = 0;
    std::int32_t LongCad = 0;
    float ProbCruce = 0.0f;
    float ProbMut = 0.0f;
    std::int32_t SitioCruce = 0;
    float Maximo = 0.0f;
    float Promedio = 0.0f;
    float Minimo = 0.0f;
    float SumaFitness = 0.0f;
    TAzar Azar;

    // Population, random draws and evaluation.
    // Reads the sizes from the texts of the two size boxes, then draws the population.
    void InitPob(std::string_view textoNoInd, std::string_view textoTamCad);
    bool flip(float p);
    std::int32_t decod(const decltype(TIndividuo::Cromosoma)& cromosoma) const;
    static std::int32_t fitness(std::int32_t x);
    void Score();
    void Estadistica();

    // The mating step; the display, when given, is told of the site and of the children.
    bool Mutacion(bool bit);
    void Cruce(int padre1, int padre2, TIndividuo& hijo1, TIndividuo& hijo2);
    int select();
    void Generacion();
    // A whole generation, beyond what a press does: NumInd / 2 matings on the population, each
    // as Generacion makes its one, the children of mating m in slots 2m - 1 and 2m of NuevaPob;
    // then the children are the population, decoded, scored and summarised.
    void NuevaGeneracion();
    void MostrarEn(IVistaCruce* vista) { vista_ = vista; }

  private:
    void InformarMutacion(int hijo, int bit);

    IVistaCruce* vista_ = nullptr;
    TTirada ultimaTirada_;  // flip's latest toss, for the display
};
