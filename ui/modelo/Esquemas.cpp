/*
 * Turns a typed template into a checked schema and measures it against the generations of a run.
 * LeerEsquema guarantees a text of longCad symbols, and Orden, Longitud and Cumple rely on that to
 * index it without checks of their own. FilaEsquema joins these measures to a generation's
 * fitnesses, to how often its individuals were chosen as parents and to the generation its matings
 * make. Positions and individuals count from 1, while texto counts from 0, hence the k - 1.
 */
#include "Esquemas.h"

#include <algorithm>

#include "base/Error.h"
#include "convert/NumberText.h"
#include "ui/modelo/Texto.h"

std::optional<TEsquema> LeerEsquema(std::string_view texto, int longCad) {
    if (texto.empty()) {
        return std::nullopt;
    }
    TEsquema h;
    h.texto = std::string(texto);
    h.longCad = longCad;
    // The length is tested first, so the symbols are looked at only in a text of the right size.
    // With longCad 6, "1****" fails by its length and "1****2" by its last symbol.
    const bool forma = static_cast<int>(texto.size()) == longCad &&
                       std::all_of(texto.begin(), texto.end(),
                                   [](char c) { return c == '0' || c == '1' || c == '*'; });
    if (!forma) {
        throw base::Error(
            unir({"Un esquema tiene ", conv::intToText(longCad), " símbolos, cada uno 0, 1 o *."}));
    }
    return h;
}

int Orden(const TEsquema& h) {
    int orden = 0;
    for (int k = 1; k <= h.longCad; ++k) {
        orden += h.texto[static_cast<std::size_t>(k - 1)] != '*' ? 1 : 0;
    }
    return orden;
}

// primero at 0 means no fixed symbol met yet, which works because positions start at 1. *10***
// gives 3 - 2 = 1; a single fixed symbol sets both ends alike and an all-* schema leaves both at
// 0, so each of those gives 0.
int Longitud(const TEsquema& h) {
    int primero = 0, ultimo = 0;
    for (int k = 1; k <= h.longCad; ++k) {
        if (h.texto[static_cast<std::size_t>(k - 1)] != '*') {
            primero = primero == 0 ? k : primero;
            ultimo = k;
        }
    }
    return ultimo - primero;
}

bool Cumple(const TEsquema& h, const TIndividuo& individuo) {
    for (int k = 1; k <= h.longCad; ++k) {
        const char s = h.texto[static_cast<std::size_t>(k - 1)];
        if (s != '*' && (s == '1') != (individuo.Cromosoma[k] != 0)) {
            return false;
        }
    }
    return true;
}

namespace {

// How many of a generation's n individuals are instances of h.
int Instancias(const TEsquema& h, const TGeneracion& gen, int n) {
    int m = 0;
    for (int i = 1; i <= n; ++i) {
        m += Cumple(h, gen.Poblacion[i]) ? 1 : 0;
    }
    return m;
}

}  // namespace

TFilaEsquema FilaEsquema(const TEvolucion& e, int g, const TEsquema& h) {
    TFilaEsquema fila;
    fila.esquema = h;
    fila.orden = Orden(h);
    fila.longitud = Longitud(h);
    // g is not checked here: it must be the index of a generation already made.
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    const int n = e.NumInd();
    double suma = 0.0;
    for (int i = 1; i <= n; ++i) {
        if (Cumple(h, gen.Poblacion[i])) {
            fila.instancias.push_back(i);
            suma += static_cast<double>(gen.Poblacion[i].Fitness);
            // Adds parent places, not individuals: an instance chosen three times adds 3.
            fila.enGrupo += gen.elegido[i];
        }
    }
    const double m = static_cast<double>(fila.instancias.size());
    const double media = PromedioExacto(gen, n);
    if (m > 0) {
        fila.fitnessMedio = suma / m;
        // m · f(H) / f̄: the instances' expected copies added up.
        fila.esperadoSeleccion = media > 0 ? suma / media : 0.0;
    }
    // The theorem's bound for one-point crossover at one of longCad - 1 sites and a mutation
    // of each fixed bit: a schema survives crossover unless cut inside it, and mutation unless
    // one of its fixed bits changes.
    const double cortes = std::max(1, h.longCad - 1);
    // The max above keeps a chromosome of one bit from dividing by 0. For *10*** with crossover
    // 0.6 and mutation 0.05: 1 - 0.6 · 1 / 5 - 2 · 0.05 = 0.78.
    const double sobrevive = 1.0 - static_cast<double>(gen.ProbCruce) * fila.longitud / cortes -
                             fila.orden * static_cast<double>(gen.ProbMut);
    // High probabilities can take sobrevive below 0, as for 1****1 with crossover 1 and any
    // mutation; a count of instances cannot go below 0.
    fila.esperadoCruce = std::max(0.0, fila.esperadoSeleccion * sobrevive);
    // hechaPor also answers for the last generation, with the one its matings are to make, so that
    // row has an actual count too.
    fila.siguiente = Instancias(h, e.hechaPor(g), n);
    return fila;
}

std::vector<int> InstanciasPorGeneracion(const TEvolucion& e, const TEsquema& h) {
    std::vector<int> cuentas;
    cuentas.reserve(e.generaciones().size());
    for (const TGeneracion& gen : e.generaciones()) {
        cuentas.push_back(Instancias(h, gen, e.NumInd()));
    }
    return cuentas;
}
