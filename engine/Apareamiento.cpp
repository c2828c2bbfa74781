// The mating step of TMotor: roulette-wheel selection, one-point crossover and mutation.
#include "Motor.h"

#include "convert/Errors.h"

bool TMotor::Mutacion(bool bit) {
    // The toss is made whatever the bit's value, so the number of draws does not depend on the
    // chromosomes.
    return flip(ProbMut) ? !bit : bit;
}

void TMotor::Cruce(int padre1, int padre2, TIndividuo& hijo1, TIndividuo& hijo2) {
    // Reported at once, because the next flip overwrites ultimaTirada_.
    const bool cruza = flip(ProbCruce);
    if (vista_ != nullptr) {
        vista_->MostrarTiradaCruce(ultimaTirada_);
    }
    if (cruza) {
        // With LongCad 6 the draw is 0 to 3 and the site 1 to 4. With LongCad 2 it is 0, still
        // costing one step, and the site is 1.
        const std::uint32_t azar = Azar.AzarEntero(LongCad - 2);
        if (vista_ != nullptr) {
            vista_->MostrarAzarSitio(azar);
        }
        SitioCruce = static_cast<std::int32_t>(azar) + 1;
    } else {
        // A site at the full length leaves the second loop empty, so each child follows a single
        // parent.
        SitioCruce = LongCad;
    }
    if (vista_ != nullptr) {
        vista_->MostrarSitio();
    }

    const auto& p1 = Poblacion[padre1].Cromosoma;
    const auto& p2 = Poblacion[padre2].Cromosoma;
    // Child 1 tosses before child 2 at each position; another order would give the same draws to
    // different bits.
    for (int k = 1; k <= SitioCruce; ++k) {
        hijo1.Cromosoma[k] = Mutacion(p1[k] != 0);
        InformarMutacion(1, k);
        hijo2.Cromosoma[k] = Mutacion(p2[k] != 0);
        InformarMutacion(2, k);
    }
    for (int k = SitioCruce + 1; k <= LongCad; ++k) {
        hijo1.Cromosoma[k] = Mutacion(p2[k] != 0);
        InformarMutacion(1, k);
        hijo2.Cromosoma[k] = Mutacion(p1[k] != 0);
        InformarMutacion(2, k);
    }
    if (vista_ != nullptr) {
        vista_->MostrarPadresEHijos(padre1, padre2, hijo1, hijo2);
    }
}

// Must directly follow the Mutacion call it reports, since only the latest toss is kept.
void TMotor::InformarMutacion(int hijo, int bit) {
    if (vista_ != nullptr) {
        vista_->MostrarMutacion(hijo, bit, ultimaTirada_);
    }
}

// Relies on SumaFitness matching the current Poblacion. For fitnesses 0, 1, 0, 3 and a draw of
// 0.25 the target is 1, reached at individual 2.
int TMotor::select() {
    const double azar = Azar.AzarReal();
    const double objetivo = azar * static_cast<double>(SumaFitness);
    double suma = 0.0;
    int posicion = 0;
    do {
        ++posicion;
        suma += static_cast<double>(Poblacion[posicion].Fitness);
    } while (suma < objetivo && posicion != NumInd);
    if (vista_ != nullptr) {
        vista_->MostrarSeleccion(azar, objetivo, posicion);
    }
    return posicion;
}

namespace {

// Before any population there is nobody to select: refused before any draw.
void ExigirPoblacion(const TMotor& motor) {
    // A length below 2 would make LongCad - 2 negative, a huge unsigned range for the site draw.
    if (motor.NumInd < 1 || motor.NumInd > kMaxInd || motor.LongCad < 2 ||
        motor.LongCad > kMaxCad) {
        throw conv::ERangeError();
    }
}

}  // namespace

// Both selections may pick the same individual. The children stay in NuevaPob and Poblacion is
// unchanged.
void TMotor::Generacion() {
    ExigirPoblacion(*this);
    const int padre1 = select();
    const int padre2 = select();
    Cruce(padre1, padre2, NuevaPob[1], NuevaPob[2]);
}

void TMotor::NuevaGeneracion() {
    ExigirPoblacion(*this);
    // Children wait in NuevaPob so that later matings still select from the old population.
    for (int m = 1; 2 * m <= NumInd; ++m) {
        const int padre1 = select();
        const int padre2 = select();
        Cruce(padre1, padre2, NuevaPob[2 * m - 1], NuevaPob[2 * m]);
    }
    // An odd population's last individual has no mate: it goes on as it is.
    const int hijos = NumInd - NumInd % 2;
    for (int i = 1; i <= hijos; ++i) {
        Poblacion[i].Cromosoma = NuevaPob[i].Cromosoma;
        Poblacion[i].X = decod(Poblacion[i].Cromosoma);
    }
    // Fitness was not copied with the chromosomes, so it is recomputed before the summary is
    // taken.
    Score();
    Estadistica();
}
