/*
 * Lays the individuals' fitness end to end as slices of a wheel, each starting at the very sum
 * where the one before ended. Tramos builds that list anew on each call for SinTramo and
 * TramoElegido, and DecimalesDelObjetivo gives the decimals to pass to Extremos.
 */
#include "Tramos.h"

#include <algorithm>

#include "ui/modelo/Frases.h"
#include "ui/modelo/Texto.h"

double AnguloRuleta(const TPulsacion& p, double suma) {
    return p.SumaFitness > 0.0f ? 360.0 * suma / static_cast<double>(p.SumaFitness) : 0.0;
}

std::vector<Tramo> Tramos(const TPulsacion& p) {
    std::vector<Tramo> t;
    double suma = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        const double hasta = suma + static_cast<double>(p.Poblacion[i].Fitness);
        const double inicio = AnguloRuleta(p, suma);
        // Fitness 100, 0 and 300 give slices starting at 0, 90 and 90 degrees, with widths 90, 0
        // and 270.
        t.push_back({i, suma, hasta, inicio, AnguloRuleta(p, hasta) - inicio});
        suma = hasta;
    }
    return t;
}

std::vector<int> SinTramo(const TPulsacion& p) {
    std::vector<int> sin;
    for (const Tramo& t : Tramos(p)) {
        if (!t.existe()) {
            sin.push_back(t.individuo);
        }
    }
    return sin;
}

Tramo TramoElegido(const TPulsacion& p, int individuo) {
    const std::vector<Tramo> tramos = Tramos(p);
    // Needs at least one individual, or the clamp has no valid range. Number 0 gives the first
    // slice.
    return tramos[static_cast<std::size_t>(std::clamp(individuo, 1, p.NumInd) - 1)];
}

int DecimalesDelObjetivo(double objetivo, const Tramo& tramo) {
    return std::max(decimalesParaDistinguir(objetivo, tramo.desde),
                    decimalesParaDistinguir(objetivo, tramo.hasta));
}

std::string Extremos(const Tramo& tramo, char32_t sep, int decimales) {
    const std::string desde = real(tramo.desde, sep, decimales);
    const std::string hasta = real(tramo.hasta, sep, decimales);
    return tramo.individuo == 1 ? unir({"de ", desde, " a ", hasta, ", los dos incluidos"})
                                : unir({"más de ", desde, " y hasta ", hasta, " incluido"});
}
