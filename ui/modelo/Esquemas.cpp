/*
 * Reads a schema from text, measures it, and sets what the schema theorem expects of it in each
 * generation beside what the run really gave. A text becomes a TEsquema once its length and
 * symbols are checked, and the counting functions index it relying on that. FilaEsquema joins
 * those measures with one generation's fitnesses, choices and probabilities into a row of exact
 * fractions. TFilasEsquemas keeps the rows by generation: Tomar sets the schemata, and Actualizar
 * must follow to fill the rows in.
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

// Positions count from 1, so 0 can stand for no fixed symbol found yet. "*10***" gives 3 - 2 = 1.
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

// The floor of 1 keeps the fraction of cuts over sites in FilaEsquema from having a zero
// denominator.
int Sitios(int longCad) {
    return std::max(1, UltimoSitio(longCad));
}

int Cortes(const TEsquema& h) {
    if (Orden(h) < 2) {
        return 0;
    }
    const std::size_t primero = h.texto.find_first_not_of('*') + 1;
    const std::size_t ultimo = h.texto.find_last_not_of('*') + 1;
    // The last site can lie before the schema's last gap: "1****1" spans 5 gaps, but with 4 sites
    // only 4 cuts count.
    const int hasta = std::min(static_cast<int>(ultimo) - 1, UltimoSitio(h.longCad));
    return std::max(0, hasta - static_cast<int>(primero) + 1);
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
    fila.cortes = Cortes(h);
    fila.sitios = Sitios(h.longCad);
    const TGeneracion& gen = e.generaciones()[static_cast<std::size_t>(g)];
    const int n = e.NumInd();
    // Fitnesses are whole numbers, their sums exact in 64 bits.
    std::int64_t suma = 0, total = 0;
    for (int i = 1; i <= n; ++i) {
        const auto f = static_cast<std::int64_t>(gen.Poblacion[i].Fitness);
        total += f;
        if (Cumple(h, gen.Poblacion[i])) {
            fila.instancias.push_back(i);
            suma += f;
            fila.enGrupo += gen.elegido[i];
        }
    }
    const auto m = static_cast<std::int64_t>(fila.instancias.size());
    // Without instances there is no mean to divide out, so fitnessMedio stays empty.
    if (m > 0) {
        fila.fitnessMedio = TRacional(suma, m);
        // m · f(H) / f̄: the instances' expected copies added up.
        fila.esperadoSeleccion = total > 0 ? TRacional(suma * n, total) : TRacional(0);
    }
    // A schema survives crossover unless cut inside it, at c(H) of the l - 2 sites, and
    // mutation unless one of its fixed bits changes.
    fila.proCruce = gen.ProbCruce.exacta;
    fila.proMut = gen.ProbMut.exacta;
    // For "*10***", with one cut in 4 sites, crossover at 1/2 and mutation at 1/100: 1 - 1/8 -
    // 2/100 = 0.855.
    fila.sobrevive = TRacional(1) - fila.proCruce * TRacional(fila.cortes, fila.sitios) -
                     TRacional(fila.orden) * fila.proMut;
    fila.esperadoCruce = max(TRacional(0), fila.esperadoSeleccion * fila.sobrevive);
    fila.siguiente = Instancias(h, e.hechaPor(g), n);
    return fila;
}

TFilasEsquemas::TFilasEsquemas(const TEvolucion& e, std::vector<TEsquema> esquemas) {
    // The schemata go in first, since Actualizar builds the rows from them and Tomar would clear
    // rows already built.
    Tomar(std::move(esquemas));
    Actualizar(e);
}

void TFilasEsquemas::Tomar(std::vector<TEsquema> esquemas) {
    if (esquemas != esquemas_) {
        esquemas_ = std::move(esquemas);
        filas_.clear();
    }
}

void TFilasEsquemas::Actualizar(const TEvolucion& e) {
    if (e.comienzo() != comienzo_) {
        comienzo_ = e.comienzo();
        filas_.clear();
    }
    const std::size_t hechas = e.generaciones().size();
    // The last row held may have changed with its matings; those before it cannot.
    const std::size_t desde = std::min(hechas, filas_.empty() ? 0 : filas_.size() - 1);
    filas_.resize(hechas);
    for (std::size_t g = desde; g < hechas; ++g) {
        // A row worked out again still holds its old entries, which would otherwise stay ahead of
        // the new ones.
        filas_[g].clear();
        for (const TEsquema& h : esquemas_) {
            filas_[g].push_back(FilaEsquema(e, static_cast<int>(g), h));
        }
    }
}
