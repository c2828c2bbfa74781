#include "Evolucion.h"

double Diversidad(const TPoblacion& poblacion, int numInd, int longCad) {
    if (numInd < 2 || longCad < 1) {
        return 0.0;
    }
    long distancia = 0;
    for (int i = 1; i <= numInd; ++i) {
        for (int j = i + 1; j <= numInd; ++j) {
            for (int k = 1; k <= longCad; ++k) {
                distancia += poblacion[i].Cromosoma[k] != poblacion[j].Cromosoma[k] ? 1 : 0;
            }
        }
    }
    const double pares = numInd * (numInd - 1) / 2.0;
    return static_cast<double>(distancia) / pares / longCad;
}

TEvolucion::TEvolucion() {
    motor_.MostrarEn(this);
}

void TEvolucion::Empezar(const TPulsacion& pulsacion) {
    pulsacion_ = pulsacion;
    Reiniciar();
}

void TEvolucion::Reiniciar() {
    generaciones_.clear();
    if (pulsacion_.numero == 0) {
        return;
    }
    motor_.NumInd = pulsacion_.NumInd;
    motor_.LongCad = pulsacion_.LongCad;
    motor_.Poblacion = pulsacion_.Poblacion;
    motor_.Maximo = pulsacion_.Maximo;
    motor_.Promedio = pulsacion_.Promedio;
    motor_.Minimo = pulsacion_.Minimo;
    motor_.SumaFitness = pulsacion_.SumaFitness;
    motor_.ProbCruce = pulsacion_.ProbCruce;
    motor_.ProbMut = pulsacion_.ProbMut;
    motor_.Azar.Semilla = pulsacion_.semillaTrasPoblacion;
    generaciones_.push_back(actual());
}

TGeneracion TEvolucion::actual() const {
    TGeneracion g;
    g.Poblacion = motor_.Poblacion;
    g.Maximo = motor_.Maximo;
    g.Promedio = motor_.Promedio;
    g.Minimo = motor_.Minimo;
    g.SumaFitness = motor_.SumaFitness;
    g.diversidad = Diversidad(motor_.Poblacion, motor_.NumInd, motor_.LongCad);
    g.ProbCruce = motor_.ProbCruce;
    g.ProbMut = motor_.ProbMut;
    return g;
}

void TEvolucion::Siguiente(float cruce, float mutacion) {
    if (!empezada()) {
        return;
    }
    motor_.ProbCruce = cruce;
    motor_.ProbMut = mutacion;
    cruces_.clear();
    motor_.NuevaGeneracion();
    TGeneracion& anterior = generaciones_.back();
    anterior.cruces = cruces_;
    for (std::size_t m = 0; m < anterior.cruces.size(); ++m) {
        TCruceGeneracion& c = anterior.cruces[m];
        ++anterior.elegido[c.padre1];
        ++anterior.elegido[c.padre2];
        // The children as the new generation holds them, decoded and scored.
        c.hijo1 = motor_.Poblacion[static_cast<int>(2 * m + 1)];
        c.hijo2 = motor_.Poblacion[static_cast<int>(2 * m + 2)];
    }
    generaciones_.push_back(actual());
}

void TEvolucion::MostrarTiradaCruce(const TTirada& tirada) {
    cruza_ = tirada.acierto;
}

void TEvolucion::MostrarSitio() {}

void TEvolucion::MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                     const TIndividuo& hijo2) {
    cruces_.push_back({padre1, padre2, cruza_, motor_.SitioCruce, hijo1, hijo2});
}
