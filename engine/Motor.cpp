/*
 * Draws a random population of bit strings, decodes each string to an integer, scores it by its
 * square and sums the scores up as total, mean, smallest and largest. The steps hand over through
 * the engine's own fields, so InitPob must run before Score, and Score before Estadistica.
 * Individuals and bits are counted from 1.
 */
#include "Motor.h"

#include "convert/Errors.h"
#include "convert/NumberText.h"

namespace {

// Sizes beyond the arrays are refused before they are stored; the mating step needs two bits.
std::int32_t enRango(std::int32_t valor, std::int32_t minimo, std::int32_t maximo) {
    if (valor < minimo || valor > maximo) {
        throw conv::ERangeError();
    }
    return valor;
}

}  // namespace

void TMotor::InitPob(std::string_view textoNoInd, std::string_view textoTamCad) {
    NumInd = enRango(conv::textToInt(textoNoInd), 1, kMaxInd);
    LongCad = enRango(conv::textToInt(textoTamCad), 2, kMaxCad);
    for (int i = 1; i <= NumInd; ++i) {
        for (int k = 1; k <= LongCad; ++k) {
            // One toss per bit, individual by individual; another order would give another
            // population from the same random sequence.
            Poblacion[i].Cromosoma[k] = flip(0.5f) ? 1 : 0;
        }
        Poblacion[i].X = decod(Poblacion[i].Cromosoma);
    }
}

bool TMotor::flip(float p) {
    // A certain toss takes no draw, so it leaves the random sequence where it was.
    if (p == 1.0f) {
        ultimaTirada_ = {.conAzar = false, .azar = 0.0, .acierto = true};
        return true;
    }
    const double azar = Azar.AzarReal();
    ultimaTirada_ = {.conAzar = true, .azar = azar, .acierto = azar <= static_cast<double>(p)};
    return ultimaTirada_.acierto;
}

std::int32_t TMotor::decod(const decltype(TIndividuo::Cromosoma)& cromosoma) const {
    std::int32_t x = 0;
    std::int32_t peso = 1;
    // The last bit weighs 1 and the first the most: 110110 gives 2 + 4 + 16 + 32 = 54, whose
    // fitness is 2916.
    for (int k = LongCad; k >= 1; --k) {
        if (cromosoma[k] != 0) {
            x += peso;
        }
        peso *= 2;
    }
    return x;
}

std::int32_t TMotor::fitness(std::int32_t x) {
    return x * x;
}

void TMotor::Score() {
    for (int i = 1; i <= NumInd; ++i) {
        Poblacion[i].Fitness = static_cast<float>(fitness(Poblacion[i].X));
    }
}

void TMotor::Estadistica() {
    SumaFitness = Poblacion[1].Fitness;
    Minimo = Poblacion[1].Fitness;
    Maximo = Poblacion[1].Fitness;
    for (int i = 2; i <= NumInd; ++i) {
        SumaFitness = SumaFitness + Poblacion[i].Fitness;
        if (Poblacion[i].Fitness > Maximo) {
            Maximo = Poblacion[i].Fitness;
        }
        if (Poblacion[i].Fitness < Minimo) {
            Minimo = Poblacion[i].Fitness;
        }
    }
    Promedio = SumaFitness / static_cast<float>(NumInd);
}
