/*
 * Carries a recorded press forward on an engine of its own and keeps each generation together with
 * the matings drawn from it. Cruzar is the core: it loads the last generation and its seed into
 * the engine, runs NuevaGeneracion, gathers the matings through the Mostrar callbacks and leaves
 * the result in siguiente_. Siguiente appends that result and calls Cruzar again, so the last
 * generation has its successor worked out beforehand. Since a generation stores its seed, its
 * matings can be redrawn from the same state with other probabilities.
 */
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
    // The early return keeps both divisors at 1 or more. Ten individuals make 10 · 9 / 2 = 45
    // pairs; just two, 1100 and 1010, make one pair with 2 differing bits of 4, which gives 0.5.
    const double pares = numInd * (numInd - 1) / 2.0;
    return static_cast<double>(distancia) / pares / longCad;
}

double PromedioExacto(const TGeneracion& generacion, int numInd) {
    if (numInd < 1) {
        return 0.0;
    }
    double suma = 0.0;
    for (int i = 1; i <= numInd; ++i) {
        suma += static_cast<double>(generacion.Poblacion[i].Fitness);
    }
    return suma / numInd;
}

namespace {

// The engine's population and statistics as a press or a generation left them, its source at
// that state.
template <typename Estado>
void cargar(TMotor& motor, const Estado& estado, std::uint32_t semilla) {
    motor.Poblacion = estado.Poblacion;
    motor.Maximo = estado.Maximo;
    motor.Promedio = estado.Promedio;
    motor.Minimo = estado.Minimo;
    motor.SumaFitness = estado.SumaFitness;
    motor.Azar.Semilla = semilla;
}

}  // namespace

TEvolucion::TEvolucion() {
    motor_.MostrarEn(this);
}

void TEvolucion::Empezar(const TPulsacion& pulsacion) {
    pulsacion_ = pulsacion;
    Reiniciar(pulsacion.ProbCruce, pulsacion.ProbMut);
}

void TEvolucion::Reiniciar(float cruce, float mutacion) {
    generaciones_.clear();
    // Number 0 stands for no press: the history stays empty and empezada() is false.
    if (pulsacion_.numero == 0) {
        return;
    }
    // The sizes must be set before actual(), which measures the diversity with them.
    motor_.NumInd = pulsacion_.NumInd;
    motor_.LongCad = pulsacion_.LongCad;
    cargar(motor_, pulsacion_, pulsacion_.semillaTrasPoblacion);
    generaciones_.push_back(actual());
    Cruzar(cruce, mutacion);
}

TGeneracion TEvolucion::actual() const {
    TGeneracion g;
    g.Poblacion = motor_.Poblacion;
    g.Maximo = motor_.Maximo;
    g.Promedio = motor_.Promedio;
    g.Minimo = motor_.Minimo;
    g.SumaFitness = motor_.SumaFitness;
    g.diversidad = Diversidad(motor_.Poblacion, motor_.NumInd, motor_.LongCad);
    g.semilla = motor_.Azar.Semilla;
    return g;
}

// Needs a generation in the list: Reiniciar and Siguiente add one before calling, and Proponer
// checks.
void TEvolucion::Cruzar(float cruce, float mutacion) {
    TGeneracion& ultima = generaciones_.back();
    // The engine may still hold the children of an earlier draw. Loading the parents and their
    // seed again makes equal probabilities give equal matings.
    cargar(motor_, ultima, ultima.semilla);
    motor_.ProbCruce = cruce;
    motor_.ProbMut = mutacion;
    cruces_.clear();
    motor_.NuevaGeneracion();
    ultima.ProbCruce = cruce;
    ultima.ProbMut = mutacion;
    ultima.cruces = cruces_;
    // A redraw must not add its choices to those of the matings it replaces.
    ultima.elegido = {};
    for (std::size_t m = 0; m < ultima.cruces.size(); ++m) {
        TCruceGeneracion& c = ultima.cruces[m];
        ++ultima.elegido[c.padre1];
        ++ultima.elegido[c.padre2];
        // The children as the new generation holds them, decoded and scored.
        c.hijo1 = motor_.Poblacion[static_cast<int>(2 * m + 1)];
        // Mating m fills places 2m + 1 and 2m + 2: mating 0 makes individuals 1 and 2, mating 4
        // makes 9 and 10.
        c.hijo2 = motor_.Poblacion[static_cast<int>(2 * m + 2)];
    }
    // Taken after the generation is made, so its seed is where the next matings will start
    // drawing.
    siguiente_ = actual();
}

void TEvolucion::Proponer(float cruce, float mutacion) {
    if (empezada()) {
        Cruzar(cruce, mutacion);
    }
}

void TEvolucion::Siguiente(float cruce, float mutacion) {
    if (!empezada()) {
        return;
    }
    const TGeneracion& ultima = generaciones_.back();
    // siguiente_ was drawn with the probabilities stored in ultima, so it can be appended as it is
    // only when they match. Exact comparison works because Cruzar stores them unchanged.
    if (ultima.ProbCruce != cruce || ultima.ProbMut != mutacion) {
        Cruzar(cruce, mutacion);
    }
    // This may move the generations in memory, so ultima must not be used from here on.
    generaciones_.push_back(siguiente_);
    Cruzar(cruce, mutacion);
}

void TEvolucion::MostrarTiradaCruce(const TTirada& tirada) {
    // Starts a clean record for a mating. The site and the mutations are then added to it, and
    // MostrarPadresEHijos completes and stores it; the callbacks must come in that order.
    cruce_ = {};
    cruce_.cruzan = tirada.acierto;
}

void TEvolucion::MostrarSitio() {
    cruce_.sitio = motor_.SitioCruce;
}

void TEvolucion::MostrarMutacion(int hijo, int bit, const TTirada& tirada) {
    // Index 0 of the marks is unused; a bit outside 1 to kMaxCad is ignored rather than written
    // out of bounds.
    if (tirada.acierto && bit >= 1 && bit <= kMaxCad) {
        (hijo == 1 ? cruce_.mutado1 : cruce_.mutado2)[static_cast<std::size_t>(bit)] = true;
    }
}

void TEvolucion::MostrarPadresEHijos(int padre1, int padre2, const TIndividuo& hijo1,
                                     const TIndividuo& hijo2) {
    cruce_.padre1 = padre1;
    cruce_.padre2 = padre2;
    cruce_.hijo1 = hijo1;
    cruce_.hijo2 = hijo2;
    cruces_.push_back(cruce_);
}
