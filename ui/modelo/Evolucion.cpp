/*
 * Carries a population forward one generation at a time on an engine of its own, and works out
 * exact figures about it. Empezar fills inicio_, Reiniciar turns that into generation 0, and
 * Cruzar draws the last generation's matings while the engine's callbacks gather them. The
 * generation they make waits in siguiente_ until Siguiente appends it. Each generation keeps the
 * source's state from before its matings, so they can be redrawn with other probabilities.
 */
#include "Evolucion.h"

TRacional Diversidad(const TPoblacion& poblacion, int numInd, int longCad) {
    // Without a pair or a bit the denominator would be 0, which TRacional refuses by throwing.
    if (numInd < 2 || longCad < 1) {
        return 0;
    }
    std::int64_t distancia = 0;
    for (int i = 1; i <= numInd; ++i) {
        for (int j = i + 1; j <= numInd; ++j) {
            for (int k = 1; k <= longCad; ++k) {
                distancia += poblacion[i].Cromosoma[k] != poblacion[j].Cromosoma[k] ? 1 : 0;
            }
        }
    }
    const std::int64_t pares = numInd * (numInd - 1) / 2;
    // Differing bits over the most there could be: 0000, 0011 and 0111 differ in 2 + 3 + 1 = 6
    // bits out of 3 pairs × 4, so 1/2.
    return {distancia, pares * longCad};
}

namespace {

// Fitnesses are whole numbers, their sums exact in 64 bits.
std::int64_t entero(float fitness) {
    return static_cast<std::int64_t>(fitness);
}

}  // namespace

TRacional PromedioExacto(const TGeneracion& generacion, int numInd) {
    if (numInd < 1) {
        return 0;
    }
    std::int64_t suma = 0;
    for (int i = 1; i <= numInd; ++i) {
        suma += entero(generacion.Poblacion[i].Fitness);
    }
    return {suma, numInd};
}

TRacional Parte(const TGeneracion& generacion, int i) {
    const std::int64_t suma = entero(generacion.SumaFitness);
    return suma > 0 ? TRacional(entero(generacion.Poblacion[i].Fitness), suma) : TRacional(0);
}

TEvolucion::TEvolucion() {
    motor_.MostrarEn(this);
}

void TEvolucion::Empezar(const TPulsacion& pulsacion) {
    // The whole struct is replaced, so propia falls back to false after a typed-in run.
    inicio_ = {.pulsacion = pulsacion.numero,
               .NumInd = pulsacion.NumInd,
               .LongCad = pulsacion.LongCad,
               .Poblacion = pulsacion.Poblacion,
               .semilla = pulsacion.semillaTrasPoblacion};
    Reiniciar({pulsacion.ProbCruce, pulsacion.exactaCruce},
              {pulsacion.ProbMut, pulsacion.exactaMut});
}

void TEvolucion::Empezar(const TPoblacionPropia& poblacion, TProbabilidad cruce,
                         TProbabilidad mutacion) {
    inicio_ = {.propia = true,
               .NumInd = poblacion.NumInd,
               .LongCad = poblacion.LongCad,
               .Poblacion = poblacion.Poblacion,
               .semilla = TAzar{}.Semilla};
    Reiniciar(cruce, mutacion);
}

void TEvolucion::Reiniciar(TProbabilidad cruce, TProbabilidad mutacion) {
    generaciones_.clear();
    ++comienzo_;
    // With neither a press nor a typed population the run stays empty and empezada() is false,
    // though comienzo_ has already counted up.
    if (inicio_.pulsacion == 0 && !inicio_.propia) {
        return;
    }
    // Decoded, scored and summarised as a press does it: a press's own figures again.
    motor_.NumInd = inicio_.NumInd;
    motor_.LongCad = inicio_.LongCad;
    motor_.Poblacion = inicio_.Poblacion;
    for (int i = 1; i <= motor_.NumInd; ++i) {
        motor_.Poblacion[i].X = motor_.decod(motor_.Poblacion[i].Cromosoma);
    }
    motor_.Score();
    motor_.Estadistica();
    // Must precede actual(), which copies this state into the generation for Cruzar to rewind to.
    motor_.Azar.Semilla = inicio_.semilla;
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

void TEvolucion::Cruzar(TProbabilidad cruce, TProbabilidad mutacion) {
    TGeneracion& ultima = generaciones_.back();
    // The engine as the last generation left it, its source where its matings start.
    motor_.Poblacion = ultima.Poblacion;
    motor_.Maximo = ultima.Maximo;
    motor_.Promedio = ultima.Promedio;
    motor_.Minimo = ultima.Minimo;
    motor_.SumaFitness = ultima.SumaFitness;
    motor_.Azar.Semilla = ultima.semilla;
    motor_.ProbCruce = cruce.motor;
    motor_.ProbMut = mutacion.motor;
    // MostrarPadresEHijos appends here during NuevaGeneracion, so the matings of the last drawing
    // must go first.
    cruces_.clear();
    motor_.NuevaGeneracion();
    ultima.ProbCruce = cruce;
    ultima.ProbMut = mutacion;
    ultima.cruces = cruces_;
    // Counted from zero each time, or a redraw would add to the earlier counts.
    ultima.elegido = {};
    for (std::size_t m = 0; m < ultima.cruces.size(); ++m) {
        TCruceGeneracion& c = ultima.cruces[m];
        ++ultima.elegido[c.padre1];
        ++ultima.elegido[c.padre2];
        // The children as the new generation holds them, decoded and scored.
        c.hijo1 = motor_.Poblacion[static_cast<int>(2 * m + 1)];
        c.hijo2 = motor_.Poblacion[static_cast<int>(2 * m + 2)];
    }
    // Its own matings and probabilities stay empty until it is appended and Cruzar runs on it.
    siguiente_ = actual();
}

void TEvolucion::Proponer(TProbabilidad cruce, TProbabilidad mutacion) {
    if (empezada()) {
        Cruzar(cruce, mutacion);
    }
}

void TEvolucion::Siguiente(TProbabilidad cruce, TProbabilidad mutacion) {
    if (!empezada()) {
        return;
    }
    const TGeneracion& ultima = generaciones_.back();
    if (ultima.ProbCruce != cruce || ultima.ProbMut != mutacion) {
        Cruzar(cruce, mutacion);
    }
    // push_back may move the vector's storage, so ultima must not be used past this point.
    generaciones_.push_back(siguiente_);
    Cruzar(cruce, mutacion);
}

void TEvolucion::MostrarTiradaCruce(const TTirada& tirada) {
    // The crossing draw opens a mating: clearing here keeps the previous one's site and mutation
    // marks out of it.
    cruce_ = {};
    cruce_.cruzan = tirada.acierto;
}

void TEvolucion::MostrarSitio() {
    cruce_.sitio = motor_.SitioCruce;
}

void TEvolucion::MostrarMutacion(int hijo, int bit, const TTirada& tirada) {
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
