// Schemata of the chromosomes, templates such as 1***** or *10***, and what the schema theorem
// says of one in a generation of "Generaciones": its instances before reproduction with their
// mean fitness, the count expected after selection, the actual count in the mating pool, the
// count the theorem expects after crossover and mutation, and the actual count in the next
// generation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Individuo.h"
#include "ui/modelo/Evolucion.h"
#include "ui/modelo/Exacto.h"

// A schema as written, "1*****": its symbol k is texto[k - 1], each 0, 1 or '*'.
struct TEsquema {
    std::string texto;
    int longCad = 0;
    bool operator==(const TEsquema&) const = default;
};

// A schema of longCad symbols, each 0, 1 or *; none for an empty text; else an error whose
// message says the form expected.
std::optional<TEsquema> LeerEsquema(std::string_view texto, int longCad);

// o(H): how many of its symbols are fixed. δ(H): the last fixed position minus the first, 0
// for an order of 0 or 1. c(H): how many of the crossover's sites, a cut after bit 1 to bit
// l - 2, fall inside it and so separate its fixed symbols: a cut after bit k does when its
// first fixed position ≤ k < its last.
int Orden(const TEsquema& h);
int Longitud(const TEsquema& h);
int Cortes(const TEsquema& h);
// The crossover's sites for chromosomes of that length: l - 2, at least 1.
int Sitios(int longCad);
bool Cumple(const TEsquema& h, const TIndividuo& individuo);

// One schema in generation g, every figure exact.
struct TFilaEsquema {
    TEsquema esquema;
    int orden = 0;
    int longitud = 0;
    int cortes = 0;
    int sitios = 1;                         // l - 2
    std::vector<int> instancias;            // the individuals that match it, by number
    std::optional<TRacional> fitnessMedio;  // none without instances
    TRacional esperadoSeleccion;            // m · f(H) / f̄
    int enGrupo = 0;                        // the parent places its instances fill
    // The probabilities its matings are drawn with, as the engine takes them, clamped to
    // [0, 1]; the share of its instances that survive crossover and mutation at least,
    // 1 - Pro Cruce · c(H) / (l - 2) - o(H) · Pro Mut, which may fall below 0; and the
    // theorem's bound, max(0, esperado tras selección × that share).
    TRacional proCruce;
    TRacional proMut;
    TRacional sobrevive;
    TRacional esperadoCruce;
    int siguiente = 0;  // its instances among the children

    // Whether the next generation has fewer instances than the bound.
    bool porDebajo() const { return siguiente < esperadoCruce; }
};

// The row of schema h in generation g, with the probabilities its matings are drawn with.
TFilaEsquema FilaEsquema(const TEvolucion& e, int g, const TEsquema& h);

// Each schema's row in every generation made, worked out once and read by every picture,
// sentence and copy. A generation's row changes only while it is the last one (its matings
// drawn again, or made again with other probabilities when the next generation is made), so
// bringing the rows up to a run works out the last one they hold again and those added since;
// a run started again, or other schemata, works them all out again.
class TFilasEsquemas {
  public:
    TFilasEsquemas() = default;
    TFilasEsquemas(const TEvolucion& e, std::vector<TEsquema> esquemas);

    // The schemata the rows are of: other schemata forget every row; the same keep them.
    void Tomar(std::vector<TEsquema> esquemas);
    void Actualizar(const TEvolucion& e);

    const std::vector<TEsquema>& esquemas() const { return esquemas_; }
    int generaciones() const { return static_cast<int>(filas_.size()); }
    // Generation g's rows, a schema each in the schemata's order.
    const std::vector<TFilaEsquema>& de(int g) const { return filas_[static_cast<std::size_t>(g)]; }

  private:
    std::vector<TEsquema> esquemas_;
    std::vector<std::vector<TFilaEsquema>> filas_;  // by generation
    unsigned comienzo_ = 0;                         // the run's start they are of
};
