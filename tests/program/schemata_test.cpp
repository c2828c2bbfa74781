// The schema theorem as "Generaciones" works it, against figures worked by hand: exact figures
// from the probabilities as typed, the crossover's own sites (a cut after bit 1 to bit l - 2),
// the bound written out, a population typed in, and the classic textbook's example.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Copiado.h"
#include "base/Error.h"
#include "convert/Errors.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Evolucion.h"
#include "ui/modelo/Exacto.h"
#include "ui/modelo/Poblacion.h"
#include "ui/vistas/Generaciones.h"

namespace {

TProbabilidad typed(const char* text) {
    return {0.0f, ProbabilidadTecleada(text, U',')};
}

// A run of a population typed in, with these probabilities as typed.
void start(TEvolucion& e, const char* population, const char* cruce, const char* mutacion) {
    e.Empezar(*LeerPoblacion(population), typed(cruce), typed(mutacion));
}

TEST(Exact, ProbabilitiesAreReadAsTypedAndClampedAsTheDrawsTreatThem) {
    const struct {
        const char* text;
        TRacional value;
    } read[] = {
        {"0,6", TRacional(3, 5)},
        {" 0,05 ", TRacional(1, 20)},
        {"0,60", TRacional(3, 5)},
        {"5E-3", TRacional(1, 200)},
        {",5", TRacional(1, 2)},
        {"1", TRacional(1)},
        {"1,5", TRacional(1)},
        {"2e3", TRacional(1)},
        {"-0,2", TRacional(0)},
        {"0", TRacional(0)},
        {"1e-24", TRacional(1, TRacional::Entero{1000000} * 1000000 * 1000000 * 1000000)},
        {"4e-25", TRacional(0)},  // beyond the 24th decimal, rounded
        {"1e-99999999", TRacional(0)},
    };
    for (const auto& r : read) {
        EXPECT_EQ(ProbabilidadTecleada(r.text, U','), r.value) << r.text;
    }
    EXPECT_THROW(ProbabilidadTecleada("0.6", U','), conv::EConvertError);
    // A single in code stands for the digits a person types for it.
    EXPECT_EQ(TProbabilidad(0.6f).exacta, TRacional(3, 5));
    EXPECT_EQ(TProbabilidad(0.05f).exacta, TRacional(1, 20));
    EXPECT_EQ(TProbabilidad(1.5f).exacta, TRacional(1));
    EXPECT_EQ(TProbabilidad(-1.0f).exacta, TRacional(0));
}

TEST(Exact, FiguresAreRoundedHalfAwayFromZeroOnlyToBeWritten) {
    const struct {
        TRacional value;
        int decimals;
        const char* written;
    } rounded[] = {
        {TRacional(12, 5) * TRacional(19, 50), 4, "0,912"},
        {TRacional(1, 8), 2, "0,13"},
        {TRacional(-1, 8), 2, "-0,13"},
        {TRacional(-1, 1000), 2, "0"},
        {TRacional(38746, 10), 4, "3874,6"},
        {TRacional(2, 3), 4, "0,6667"},
        {TRacional(19, 2), 4, "9,5"},
        {TRacional(0), 3, "0"},
        {TRacional(1, 1000), 24, "0,001"},
    };
    for (const auto& r : rounded) {
        EXPECT_EQ(realExacto(r.value, U',', r.decimals), r.written);
    }
    const struct {
        TRacional value;
        const char* written;
    } whole[] = {
        {TRacional(19, 2), "9,5"},
        {TRacional(1, 3), "0,333333333333333"},
        {TRacional(2, 3), "0,666666666666667"},
        {TRacional(1, 10000), "0,0001"},
        {TRacional(1, 100000), "1E-5"},
        {TRacional(-7, 4), "-1,75"},
        {TRacional(999999999999999), "999999999999999"},
        {TRacional(1000000000000000), "1E15"},
        {TRacional(9999999999999999, 10), "1E15"},
        {TRacional(123456789012345678), "1,23456789012346E17"},
    };
    for (const auto& w : whole) {
        EXPECT_EQ(realCompleto(w.value, U','), w.written);
    }
    EXPECT_TRUE(TRacional(912, 1000).exactoCon(3));
    EXPECT_FALSE(TRacional(912, 1000).exactoCon(2));
    EXPECT_TRUE(TRacional(3).exactoCon(0));
    EXPECT_FALSE(TRacional(1, 1000).exactoCon(2));
    EXPECT_TRUE(TRacional(1, 1000).exactoCon(3));
    EXPECT_TRUE(TRacional(3, 8).exactoCon(3));
    EXPECT_FALSE(TRacional(1, 3).exactoCon(10));
    EXPECT_LT(TRacional(1, 3), TRacional(34, 100));
    EXPECT_EQ(TRacional(1) - TRacional(9, 10) - TRacional(1, 10), TRacional(0));
}

// A cut after bit k separates a schema when its first fixed position ≤ k < its last, and the
// crossover cuts after bit 1 to bit l - 2 only: a schema on the last two bits is never cut.
TEST(Schemata, CutsAreTheSitesInsideTheDefiningLength) {
    const struct {
        const char* text;
        int length, order, definingLength, cuts;
    } read[] = {
        {"1*****", 6, 1, 0, 0}, {"*10***", 6, 2, 1, 1},      {"1****0", 6, 2, 5, 4},
        {"****01", 6, 2, 1, 0}, {"***11*", 6, 2, 1, 1},      {"1*1*1*", 6, 3, 4, 4},
        {"******", 6, 0, 0, 0}, {"010101", 6, 6, 5, 4},      {"1****", 5, 1, 0, 0},
        {"*10**", 5, 2, 1, 1},  {"1***0", 5, 2, 4, 3},       {"1*0", 3, 2, 2, 1},
        {"*10", 3, 2, 1, 0},    {"1********1", 10, 2, 9, 8},
    };
    for (const auto& r : read) {
        const TEsquema h = *LeerEsquema(r.text, r.length);
        EXPECT_EQ(Orden(h), r.order) << r.text;
        EXPECT_EQ(Longitud(h), r.definingLength) << r.text;
        EXPECT_EQ(Cortes(h), r.cuts) << r.text;
    }
    EXPECT_EQ(Sitios(6), 4);
    EXPECT_EQ(Sitios(3), 1);
}

// 010000 among nine copies of 001111: *10*** has one instance of fitness 256 in a sum of 2281,
// so 2560 / 2281 ≈ 1.1223 are expected after selection and, cut at one of the four sites and
// always crossed, at least 3/4 of them after: 1920 / 2281 ≈ 0.8417, not 1.1223 × 4/5.
TEST(Schemata, TheBoundFollowsTheProgramsCrossover) {
    TEvolucion e;
    start(e, "010000 001111 001111 001111 001111 001111 001111 001111 001111 001111", "1", "0");
    const TFilaEsquema row = FilaEsquema(e, 0, *LeerEsquema("*10***", 6));
    EXPECT_EQ(row.cortes, 1);
    EXPECT_EQ(row.esperadoSeleccion, TRacional(2560, 2281));
    EXPECT_EQ(row.esperadoCruce, TRacional(1920, 2281));
    EXPECT_EQ(realExacto(row.esperadoCruce, U',', 4), "0,8417");
}

// Every figure is worked from the texts as typed: 1 - 0.9 - 2 × 0.05 is 0, not a single's
// 9.579E-9, so "0 → 0" never reads as below the bound; 10 × (1 - 0.05) is 9.5 in the copy.
TEST(Schemata, TheFiguresAreExactFromTheTextsAsTyped) {
    TEvolucion e;
    start(e, "100000 100001 110000 100011 101000 100111 111000 101111 111100 111111", "0,9",
          "0,05");
    const std::vector<TEsquema> schemata = {*LeerEsquema("1****0", 6), *LeerEsquema("1*****", 6)};
    const TFilaEsquema cut = FilaEsquema(e, 0, schemata[0]);
    EXPECT_EQ(cut.sobrevive, TRacional(0));
    EXPECT_EQ(cut.esperadoCruce, TRacional(0));
    EXPECT_FALSE(cut.porDebajo());
    const TFilaEsquema all = FilaEsquema(e, 0, schemata[1]);
    EXPECT_EQ(all.esperadoSeleccion, TRacional(10));
    EXPECT_EQ(all.esperadoCruce, TRacional(19, 2));

    const std::string table = EsquemasGeneracion(e, 0, TFilasEsquemas(e, schemata), 0, U',').texto;
    EXPECT_NE(table.find("1****0 0 → "), std::string::npos) << table;
    EXPECT_NE(table.find("1***** 9,5 → "), std::string::npos) << table;
    const std::size_t below = table.find("Por debajo en ");
    EXPECT_TRUE(below == std::string::npos || table.find("1****0", below) == std::string::npos)
        << table;
    const std::vector<std::string> copied =
        lines(TextoGeneraciones(e, 0, 50, U',', TFilasEsquemas(e, schemata)));
    const auto row = std::find_if(copied.begin(), copied.end(),
                                  [](const std::string& l) { return l.starts_with("1*****\t"); });
    ASSERT_NE(row, copied.end());
    EXPECT_EQ(cells(*row).at(8), "9,5") << *row;
}

TEST(Schemata, TheBoundIsWrittenOutWithItsOwnFigures) {
    TFilaEsquema f;
    f.esquema = {"1****0", 6};
    f.orden = 2;
    f.cortes = 4;
    f.sitios = 4;
    f.esperadoSeleccion = TRacional(12, 5);
    f.proCruce = TRacional(3, 5);
    f.proMut = TRacional(1, 100);
    f.sobrevive = TRacional(1) - f.proCruce - TRacional(2) * f.proMut;
    EXPECT_EQ(Sustitucion(f, U','), "1****0: 2,4 × (1 − 0,6 × 4/4 − 2 × 0,01) = 0,912");
    EXPECT_EQ(Sustitucion(f, U'.'), "1****0: 2.4 × (1 − 0.6 × 4/4 − 2 × 0.01) = 0.912");
    // A figure rounded to be written makes the sentence approximate.
    f.esperadoSeleccion = TRacional(7, 3);
    EXPECT_EQ(Sustitucion(f, U','), "1****0: 2,3333 × (1 − 0,6 × 4/4 − 2 × 0,01) ≈ 0,8867");
}

TEST(OwnPopulation, ReadAsStringsOfOneLengthInPairs) {
    const std::optional<TPoblacionPropia> book = LeerPoblacion(kEjemploDelLibro.poblacion);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->NumInd, 4);
    EXPECT_EQ(book->LongCad, 5);
    EXPECT_EQ(book->Poblacion[2].Cromosoma[1], 1);
    EXPECT_EQ(book->Poblacion[2].Cromosoma[3], 0);
    const std::optional<TPoblacionPropia> spaced = LeerPoblacion("  101\t 010  ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->NumInd, 2);
    EXPECT_EQ(spaced->LongCad, 3);
    EXPECT_EQ(LeerPoblacion("1111111111 0000000000 1111111111 0000000000 1111111111 "
                            "0000000000 1111111111 0000000000 1111111111 0000000000")
                  ->NumInd,
              10);
    EXPECT_EQ(LeerPoblacion(""), std::nullopt);
    EXPECT_EQ(LeerPoblacion("   "), std::nullopt);
    for (const char* bad :
         {"01101", "011 101 110", "0110 011", "01 10", "01234 01101", "10101010101 01010101010",
          "0110,1001 1111,0000", "101 101 101 101 101 101 101 101 101 101 101 101"}) {
        try {
            LeerPoblacion(bad);
            ADD_FAILURE() << "taken: " << bad;
        } catch (const base::Error& error) {
            EXPECT_EQ(error.message(),
                      "La población son de 2 a 10 cadenas de 0 y 1, en número par, todas de la "
                      "misma longitud, de 3 a 10 bits.")
                << bad;
        }
    }
}

// A run of its own: the same from generation 0 each time it starts, its own heading, and
// schemata of its own length.
TEST(OwnPopulation, ItRunsOnItsOwnLengthAndSize) {
    TEvolucion e;
    start(e, "0110 1001 1111 0000 0011 1100", "0,7", "0,01");
    EXPECT_TRUE(e.propia());
    EXPECT_EQ(e.NumInd(), 6);
    EXPECT_EQ(e.LongCad(), 4);
    EXPECT_EQ(e.generaciones()[0].cruces.size(), 3u);
    for (const TCruceGeneracion& c : e.generaciones()[0].cruces) {
        EXPECT_TRUE(!c.cruzan || (c.sitio >= 1 && c.sitio <= 2)) << c.sitio;
    }
    for (int k = 0; k < 5; ++k) {
        e.Siguiente(typed("0,7"), typed("0,01"));
    }
    const std::string five = TextoGeneraciones(e, 5, 50, U',');
    EXPECT_EQ(lines(five).at(0), "Población propia, generación 5 de 50");
    EXPECT_EQ(Encabezado(e, 5, 50), "Población propia, generación 5 de 50");
    e.Reiniciar(typed("0,7"), typed("0,01"));
    for (int k = 0; k < 5; ++k) {
        e.Siguiente(typed("0,7"), typed("0,01"));
    }
    EXPECT_EQ(TextoGeneraciones(e, 5, 50, U','), five);
    EXPECT_THROW(LeerEsquema("1*****", e.LongCad()), base::Error);
}

// The classic textbook's first table: x, f(x) = x², each one's share and expected copies, the
// sum, mean and largest; and its three schemata, with this program's sites 1 to 3 of 5 bits.
TEST(OwnPopulation, TheTextbooksExample) {
    TEvolucion e;
    e.Empezar(*LeerPoblacion(kEjemploDelLibro.poblacion), typed("1"), typed("0,001"));
    const std::vector<std::string> table = lines(TextoGeneraciones(e, 0, 50, U','));
    ASSERT_GE(table.size(), 9u);
    const char* rows[][7] = {
        {"1", "0 1 1 0 1", "13", "169", "0,144444444444444", "0,577777777777778"},
        {"2", "1 1 0 0 0", "24", "576", "0,492307692307692", "1,96923076923077"},
        {"3", "0 1 0 0 0", "8", "64", "0,0547008547008547", "0,218803418803419"},
        {"4", "1 0 0 1 1", "19", "361", "0,308547008547009", "1,23418803418803"}};
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> c = cells(table[static_cast<std::size_t>(3 + i)]);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(c.at(static_cast<std::size_t>(k)), rows[i][k]) << i << " " << k;
        }
    }
    EXPECT_EQ(table[7], "Suma\t\t\t1170\t1\t4\t4");
    EXPECT_EQ(table[8].rfind("Promedio\t\t\t292,5\t0,25\t1\t", 0), 0u) << table[8];
    EXPECT_EQ(table[9].rfind("Máximo\t\t\t576\t", 0), 0u) << table[9];
    const std::string shown = TablaGeneracion(e, 0, U',').texto;
    for (const char* figure : {"parte 0,144, esperado 0,58", "parte 0,492, esperado 1,97",
                               "parte 0,055, esperado 0,22", "parte 0,309, esperado 1,23"}) {
        EXPECT_NE(shown.find(figure), std::string::npos) << figure;
    }

    const struct {
        const char* text;
        int cuts;
        const char *mean, *selection, *bound;
    } schemata[] = {{"1****", 0, "468,5", "3,2034", "3,2002"},
                    {"*10**", 1, "320", "2,188", "1,4543"},
                    {"1***0", 3, "576", "1,9692", "0"}};
    std::vector<TEsquema> read;
    for (const auto& s : schemata) {
        SCOPED_TRACE(s.text);
        read.push_back(*LeerEsquema(s.text, 5));
        const TFilaEsquema f = FilaEsquema(e, 0, read.back());
        EXPECT_EQ(f.cortes, s.cuts);
        EXPECT_EQ(f.sitios, 3);
        EXPECT_EQ(realExacto(*f.fitnessMedio, U',', 4), s.mean);
        EXPECT_EQ(realExacto(f.esperadoSeleccion, U',', 4), s.selection);
        EXPECT_EQ(realExacto(f.esperadoCruce, U',', 4), s.bound);
    }
    EXPECT_EQ(Sustitucion(FilaEsquema(e, 0, read[0]), U','),
              "1****: 3,2034 × (1 − 1 × 0/3 − 1 × 0,001) ≈ 3,2002");
    EXPECT_EQ(Sustitucion(FilaEsquema(e, 0, read[2]), U','),
              "1***0: 1,9692 × (1 − 1 × 3/3 − 2 × 0,001) ≈ −0,0039, por debajo de 0: se espera 0");
    // The row chosen is the one written out, the first while none is.
    EXPECT_NE(EsquemasGeneracion(e, 0, TFilasEsquemas(e, read), 2, U',')
                  .texto.find("Cuenta: *10**: 2,188 × "),
              std::string::npos);
    EXPECT_NE(
        EsquemasGeneracion(e, 0, TFilasEsquemas(e, read), 0, U',').texto.find("Cuenta: 1****: "),
        std::string::npos);
}

}  // namespace

namespace {

// The rows worked out once are the rows worked out afresh, whatever the run did since: more
// generations, the last one's matings drawn again, the next made with other probabilities, a
// start again, other schemata.
TEST(Schemata, RowsKeptAcrossChangesAreTheRowsWorkedOutAfresh) {
    TEvolucion e;
    start(e, "0110 1001 1111 0000 0011 1100", "0,7", "0,01");
    const std::vector<TEsquema> schemata = {*LeerEsquema("1***", 4), *LeerEsquema("*10*", 4)};
    TFilasEsquemas rows(e, schemata);
    const auto same = [&](const char* after) {
        rows.Actualizar(e);
        ASSERT_EQ(rows.generaciones(), static_cast<int>(e.generaciones().size())) << after;
        for (int g = 0; g < rows.generaciones(); ++g) {
            ASSERT_EQ(rows.de(g).size(), rows.esquemas().size()) << after;
            for (std::size_t k = 0; k < rows.esquemas().size(); ++k) {
                const TFilaEsquema fresh = FilaEsquema(e, g, rows.esquemas()[k]);
                const TFilaEsquema& kept = rows.de(g)[k];
                EXPECT_EQ(kept.instancias, fresh.instancias) << after << " " << g;
                EXPECT_EQ(kept.enGrupo, fresh.enGrupo) << after << " " << g;
                EXPECT_EQ(kept.esperadoCruce, fresh.esperadoCruce) << after << " " << g;
                EXPECT_EQ(kept.siguiente, fresh.siguiente) << after << " " << g;
            }
        }
    };
    same("the start");
    for (int k = 0; k < 5; ++k) {
        e.Siguiente(typed("0,7"), typed("0,01"));
    }
    same("five generations");
    e.Proponer(typed("1"), typed("0,5"));
    same("the last matings drawn again");
    e.Siguiente(typed("0,2"), typed("0"));
    same("the next made with other probabilities");
    e.Reiniciar(typed("0,9"), typed("0,1"));
    same("a start again");
    rows.Tomar({*LeerEsquema("**11", 4)});
    same("other schemata");
}

}  // namespace
