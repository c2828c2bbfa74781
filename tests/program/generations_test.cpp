// "Generaciones" as data, without a window: generation 0 is the press's population and its first
// mating the press's own; the matings drawn at once and again for new probabilities, the bits
// mutation changed, the chosen counts, exact means, the diversity, starting again, the boxes'
// readings, and the copied blocks, against figures worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Bits.h"
#include "Copiado.h"
#include "Extent.h"
#include "Grabacion.h"
#include "base/Error.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Evolucion.h"
#include "ui/modelo/Lectura.h"
#include "ui/vistas/Generaciones.h"

namespace {

// The first press after launch carried on that many generations with these probabilities.
void carriedOn(TEvolucion& e, int generations, float cruce, float mutacion) {
    Grabacion g;
    e.Empezar(g.press(0.6f, 0.0f));
    for (int k = 0; k < generations; ++k) {
        e.Siguiente(cruce, mutacion);
    }
}

TEST(Generations, GenerationZeroIsThePressAndItsFirstMatingThePresssOwn) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.0f);
    TEvolucion e;
    e.Empezar(p);
    ASSERT_EQ(e.generaciones().size(), 1u);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(bits(e.generaciones()[0].Poblacion[i], 6), bits(p.Poblacion[i], 6)) << i;
    }
    const TCruceGeneracion& first = e.generaciones()[0].cruces.at(0);
    // The first press after launch: parents 1 and 6, crossed after bit 4.
    EXPECT_EQ(first.padre1, 1);
    EXPECT_EQ(first.padre2, 6);
    EXPECT_TRUE(first.cruzan);
    EXPECT_EQ(first.sitio, 4);
    EXPECT_EQ(bits(first.hijo1, 6), "110100");
    EXPECT_EQ(bits(first.hijo2, 6), "110110");
    EXPECT_EQ(first.hijo1.X, 52);
    EXPECT_EQ(first.hijo1.Fitness, 2704.0f);
    e.Siguiente(0.6f, 0.0f);
    EXPECT_EQ(bits(e.generaciones()[1].Poblacion[1], 6), "110100");
}

std::string matings(const TGeneracion& g) {
    std::string t;
    for (const TCruceGeneracion& c : g.cruces) {
        t += std::to_string(c.padre1) + "," + std::to_string(c.padre2) + "," +
             std::to_string(c.cruzan ? c.sitio : 0) + "," + bits(c.hijo1, 6) + "," +
             bits(c.hijo2, 6) + ";";
    }
    return t;
}

// The last generation's matings are drawn at once, drawn again from the same state when its
// probabilities change, and make the next generation exactly as shown; earlier ones stay.
TEST(Generations, TheMatingsShownAreDrawnAtOnceAndMakeTheNextGeneration) {
    Grabacion g;
    TEvolucion e;
    e.Empezar(g.press(0.6f, 0.0f));
    const std::string first = matings(e.generaciones()[0]);
    ASSERT_EQ(e.generaciones()[0].cruces.size(), 5u);
    e.Proponer(1.0f, 0.5f);
    const std::string other = matings(e.generaciones()[0]);
    EXPECT_NE(other, first);
    EXPECT_EQ(e.generaciones()[0].ProbMut, 0.5f);
    e.Proponer(0.6f, 0.0f);
    EXPECT_EQ(matings(e.generaciones()[0]), first) << "the same state, the same draws";
    e.Proponer(1.0f, 0.5f);
    e.Siguiente(1.0f, 0.5f);
    ASSERT_EQ(e.generaciones().size(), 2u);
    EXPECT_EQ(matings(e.generaciones()[0]), other);
    for (std::size_t m = 0; m < 5; ++m) {
        const TCruceGeneracion& c = e.generaciones()[0].cruces[m];
        EXPECT_EQ(bits(e.generaciones()[1].Poblacion[static_cast<int>(2 * m + 1)], 6),
                  bits(c.hijo1, 6));
        EXPECT_EQ(bits(e.generaciones()[1].Poblacion[static_cast<int>(2 * m + 2)], 6),
                  bits(c.hijo2, 6));
    }
    EXPECT_EQ(e.generaciones()[1].cruces.size(), 5u) << "the new last one's, at once";
    EXPECT_EQ(e.generaciones()[1].ProbMut, 0.5f);
    const TGeneracion next = e.hechaPor(1);
    e.Siguiente(1.0f, 0.5f);
    EXPECT_EQ(bits(e.generaciones()[2].Poblacion[1], 6), bits(next.Poblacion[1], 6));
}

// A child's bit marked as mutated is exactly one that differs from what the crossover alone
// gives it: its own parent's bit up to the site, the other's after it.
TEST(Generations, TheMutatedBitsAreThoseThatDifferFromTheCrossedParents) {
    TEvolucion e;
    carriedOn(e, 8, 0.7f, 0.2f);
    int mutated = 0;
    for (const TGeneracion& gen : e.generaciones()) {
        for (const TCruceGeneracion& c : gen.cruces) {
            const int site = c.cruzan ? c.sitio : 6;
            const auto& p1 = gen.Poblacion[c.padre1].Cromosoma;
            const auto& p2 = gen.Poblacion[c.padre2].Cromosoma;
            for (int b = 1; b <= 6; ++b) {
                const bool crossed1 = (b <= site ? p1[b] : p2[b]) != 0;
                const bool crossed2 = (b <= site ? p2[b] : p1[b]) != 0;
                EXPECT_EQ(c.mutado1[b], (c.hijo1.Cromosoma[b] != 0) != crossed1);
                EXPECT_EQ(c.mutado2[b], (c.hijo2.Cromosoma[b] != 0) != crossed2);
                mutated += c.mutado1[b] + c.mutado2[b];
            }
        }
    }
    EXPECT_GT(mutated, 0);
}

// The mean is the integer fitnesses' sum over ten, exact: one decimal at most, never a single's
// noise, in every generation of a long run.
TEST(Generations, MeansAreExactDecimals) {
    TEvolucion e;
    carriedOn(e, 60, 0.6f, 0.03f);
    // Digits, then at most a point and one more digit.
    const auto oneDecimal = [](const std::string& cell) {
        const auto point = cell.find('.');
        const std::string whole = cell.substr(0, point);
        const bool digits =
            !whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos;
        return digits &&
               (point == std::string::npos ||
                (cell.size() == point + 2 && cell[point + 1] >= '0' && cell[point + 1] <= '9'));
    };
    for (const TGeneracion& gen : e.generaciones()) {
        std::int64_t sum = 0;
        for (int i = 1; i <= 10; ++i) {
            sum += static_cast<std::int64_t>(gen.Poblacion[i].Fitness);
        }
        EXPECT_EQ(PromedioExacto(gen, 10), TRacional(sum, 10));
    }
    const std::vector<std::string> copied = lines(TextoGeneraciones(e, 0, 60, U'.'));
    std::size_t history = 0;
    while (history < copied.size() && copied[history].rfind("Generación\t", 0) != 0) {
        ++history;
    }
    ASSERT_EQ(copied.size(), history + 62);
    for (std::size_t k = history + 1; k < copied.size(); ++k) {
        const std::vector<std::string> row = cells(copied[k]);
        ASSERT_GE(row.size(), 3u);
        EXPECT_TRUE(oneDecimal(row[2])) << copied[k];
    }
}

// Each of the five matings chooses two parents: ten choices in all, each counted where it fell.
TEST(Generations, TheChosenCountsAddUpToThePopulation) {
    TEvolucion e;
    carriedOn(e, 6, 0.7f, 0.05f);
    for (std::size_t k = 0; k < e.generaciones().size(); ++k) {
        const TGeneracion& gen = e.generaciones()[k];
        ASSERT_EQ(gen.cruces.size(), 5u);
        int total = 0;
        std::array<int, kMaxInd + 1> seen{};
        for (const TCruceGeneracion& c : gen.cruces) {
            ++seen[c.padre1];
            ++seen[c.padre2];
        }
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(gen.elegido[i], seen[i]) << k << " " << i;
            total += gen.elegido[i];
        }
        EXPECT_EQ(total, 10) << k;
    }
}

TEST(Generations, DiversityIsTheMeanHammingDistanceOverTheLength) {
    TPoblacion copies;
    TPoblacion alternating;
    for (int i = 1; i <= 10; ++i) {
        for (int k = 1; k <= 6; ++k) {
            copies[i].Cromosoma[k] = k % 2;
            alternating[i].Cromosoma[k] = i % 2;  // 111111, 000000, 111111, ...
        }
    }
    EXPECT_EQ(Diversidad(copies, 10, 6), TRacional(0));
    // 25 of the 45 pairs differ in all 6 bits: 25 × 6 / 45 / 6 = 5 / 9.
    EXPECT_EQ(Diversidad(alternating, 10, 6), TRacional(5, 9));
}

TEST(Generations, StartingAgainGivesTheSameGenerations) {
    Grabacion g;
    TEvolucion e;
    e.Empezar(g.press(0.6f, 0.0f));
    e.Siguiente(0.6f, 0.1f);
    e.Siguiente(0.6f, 0.1f);
    const std::string before = TextoGeneraciones(e, 2, 50, U'.');
    e.Reiniciar(0.6f, 0.1f);
    ASSERT_EQ(e.generaciones().size(), 1u);
    EXPECT_EQ(e.generaciones()[0].cruces.size(), 5u);
    e.Siguiente(0.6f, 0.1f);
    e.Siguiente(0.6f, 0.1f);
    EXPECT_EQ(TextoGeneraciones(e, 2, 50, U'.'), before);
}

// The first press after launch: which press and generation, its population with its exact
// figures and its sum, mean and largest, the five matings that make generation 1 with the
// press's probabilities, and the history of both generations.
TEST(Generations, TheCopiedBlocksOfGenerationZero) {
    TEvolucion e;
    carriedOn(e, 1, 0.6f, 0.0f);
    const std::vector<std::string> copied = lines(TextoGeneraciones(e, 0, 50, U','));
    ASSERT_EQ(copied.size(), 2u + 1 + 10 + 3 + 1 + 1 + 5 + 1 + 1 + 2);
    EXPECT_EQ(copied[0], "Pulsación 1, generación 0 de 50");
    EXPECT_EQ(copied[1], "");
    EXPECT_EQ(copied[2], "Individuo\tCromosoma\tx\tFitness\tParte\tEsperado\tElegido");
    EXPECT_EQ(copied[3].substr(0, 22), "1\t1 1 0 1 1 0\t54\t2916\t");
    EXPECT_EQ(copied[13], "Suma\t\t\t17586\t1\t10\t10");
    EXPECT_EQ(copied[14], "Promedio\t\t\t1758,6\t0,1\t1\t");
    EXPECT_EQ(copied[15].rfind("Máximo\t\t\t3969\t", 0), 0u) << copied[15];
    EXPECT_EQ(copied[17],
              "Cruce\tPadre 1\tPadre 2\tSe cruzan\tSitio\tHijo 1\tHijo 2\tMutados 1\t"
              "Mutados 2");
    EXPECT_EQ(copied[18], "1\t1\t6\tsí\t4\t1 1 0 1 0 0\t1 1 0 1 1 0\t\t");
    EXPECT_EQ(copied[24],
              "Generación\tMáximo\tPromedio\tMínimo\tSuma Fitness\tDiversidad\tPro Cruce\tPro Mut");
    EXPECT_EQ(copied[25].substr(0, 22), "0\t3969\t1758,6\t16\t17586");
    EXPECT_EQ(copied[25].substr(copied[25].size() - 6), "\t0,6\t0");
}

// An uncrossed mating leaves its site empty; a mutated child lists its changed bits' positions.
TEST(Generations, TheCopiedMatingsSayWhatTheScreenSays) {
    TEvolucion e;
    carriedOn(e, 0, 0.6f, 0.0f);
    e.Proponer(0.0f, 0.5f);
    const std::vector<std::string> copied = lines(TextoGeneraciones(e, 0, 50, U'.'));
    const TGeneracion& gen = e.generaciones()[0];
    for (std::size_t m = 0; m < 5; ++m) {
        const TCruceGeneracion& c = gen.cruces[m];
        std::string changed1, changed2;
        for (int b = 1; b <= 6; ++b) {
            if (c.mutado1[b])
                changed1 += (changed1.empty() ? "" : " ") + std::to_string(b);
            if (c.mutado2[b])
                changed2 += (changed2.empty() ? "" : " ") + std::to_string(b);
        }
        const std::string row = copied[18 + m];
        EXPECT_NE(row.find("\tno\t\t"), std::string::npos) << row;
        EXPECT_EQ(row.substr(row.size() - changed1.size() - changed2.size() - 1),
                  changed1 + "\t" + changed2)
            << row;
    }
}

// The classroom boxes take spaces around a number, and a text of another form gets a message
// that says the form expected, in the locale's separator.
TEST(Generations, TheBoxesReadingsAndTheirMessages) {
    EXPECT_EQ(LeerProCruce(" 0,5 ", U','), 0.5f);
    EXPECT_EQ(LeerGeneraciones(" 50"), 50);
    EXPECT_EQ(LeerGeneraciones("7 "), 7);
    const struct {
        std::function<void()> read;
        const char* message;
    } refused[] = {
        {[] { LeerProCruce("abc", U','); }, "Pro Cruce debe ser un número, como 0,6."},
        {[] { LeerProMut("0,1,2", U','); }, "Pro Mut debe ser un número, como 0,05."},
        {[] { LeerProMut("", U'.'); }, "Pro Mut debe ser un número, como 0.05."},
        {[] { LeerGeneraciones("x"); }, "El número de generaciones va de 1 a 1000."},
        {[] { LeerGeneraciones("0"); }, "El número de generaciones va de 1 a 1000."},
        {[] { LeerGeneraciones("1001"); }, "El número de generaciones va de 1 a 1000."},
        {[] { LeerGeneraciones("2,5"); }, "El número de generaciones va de 1 a 1000."},
    };
    for (const auto& r : refused) {
        try {
            r.read();
            ADD_FAILURE() << "taken: " << r.message;
        } catch (const base::Error& error) {
            EXPECT_EQ(std::string(error.what()), r.message);
        }
    }
}

// The plot names the probabilities the run started with and marks each generation whose
// matings were drawn with others, with the new values, in its picture and in its words.
TEST(Generations, ThePlotMarksWhereAProbabilityChanged) {
    Grabacion g;
    TEvolucion e;
    e.Empezar(g.press(0.6f, 0.0f));
    e.Siguiente(0.6f, 0.0f);
    e.Siguiente(0.6f, 0.0f);
    e.Siguiente(0.6f, 0.2f);  // generation 2's matings, typed at generation 2
    e.Siguiente(0.6f, 0.2f);
    e.Proponer(0.9f, 0.2f);
    const TVista plot = GraficoGeneraciones(e, 4, 10, U',');
    EXPECT_NE(plot.texto.find("Desde la generación 0, Pro Cruce 0,6 · Pro Mut 0; cambian en la "
                              "generación 2, Pro Mut 0,2 y en la generación 4, Pro Cruce 0,9."),
              std::string::npos)
        << plot.texto;
    std::vector<std::string> labels;
    for (const win::Shape& s : plot.dibujo.shapes) {
        if (s.kind == win::Shape::Kind::Text) {
            labels.push_back(s.text);
        }
    }
    for (const char* wanted : {"Pro Mut 0,2", "Pro Cruce 0,9", "fitness", "diversidad",
                               "generación", "3969", "1000", "3000"}) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), wanted), labels.end()) << wanted;
    }
}

TEST(Schemata, ReadOrderAndDefiningLength) {
    const struct {
        const char* text;
        int order, length;
    } read[] = {{"1*****", 1, 0}, {"*10***", 2, 1}, {"1****0", 2, 5},
                {"******", 0, 0}, {"1*1*1*", 3, 4}, {"010101", 6, 5}};
    for (const auto& r : read) {
        const std::optional<TEsquema> h = LeerEsquema(r.text, 6);
        ASSERT_TRUE(h) << r.text;
        EXPECT_EQ(Orden(*h), r.order) << r.text;
        EXPECT_EQ(Longitud(*h), r.length) << r.text;
    }
    EXPECT_EQ(LeerEsquema("", 6), std::nullopt) << "an empty box is no schema";
    for (const char* bad : {"1****", "1******", "1****2", "abcdef", " 1****", "1*****\t"}) {
        try {
            LeerEsquema(bad, 6);
            ADD_FAILURE() << "taken: " << bad;
        } catch (const base::Error& error) {
            EXPECT_EQ(error.message(), "Un esquema tiene 6 símbolos, cada uno 0, 1 o *.") << bad;
        }
    }
}

// The first population after launch and its matings, worked out here from its figures: 1*****
// has instances 1, 2, 3, 5, 6 and 7.
TEST(Schemata, TheTheoremsFiguresForTheFirstPopulation) {
    TEvolucion e;
    carriedOn(e, 1, 0.6f, 0.0f);
    const TGeneracion& gen = e.generaciones()[0];
    std::int64_t total = 0;
    for (int i = 1; i <= 10; ++i) {
        total += static_cast<std::int64_t>(gen.Poblacion[i].Fitness);
    }
    for (const char* text : {"1*****", "*10***", "1****0"}) {
        SCOPED_TRACE(text);
        const TEsquema h = *LeerEsquema(text, 6);
        std::vector<int> instances;
        std::int64_t sum = 0;
        int pool = 0, next = 0;
        for (int i = 1; i <= 10; ++i) {
            const std::string b = bits(gen.Poblacion[i], 6);
            bool match = true;
            for (int k = 0; k < 6; ++k) {
                match = match && (text[k] == '*' || text[k] == b[static_cast<std::size_t>(k)]);
            }
            if (match) {
                instances.push_back(i);
                sum += static_cast<std::int64_t>(gen.Poblacion[i].Fitness);
                pool += gen.elegido[i];
            }
            const std::string child = bits(e.generaciones()[1].Poblacion[i], 6);
            bool childMatch = true;
            for (int k = 0; k < 6; ++k) {
                childMatch =
                    childMatch && (text[k] == '*' || text[k] == child[static_cast<std::size_t>(k)]);
            }
            next += childMatch ? 1 : 0;
        }
        const TFilaEsquema row = FilaEsquema(e, 0, h);
        EXPECT_EQ(row.instancias, instances);
        ASSERT_TRUE(row.fitnessMedio);
        EXPECT_EQ(*row.fitnessMedio, TRacional(sum, static_cast<std::int64_t>(instances.size())));
        EXPECT_EQ(row.esperadoSeleccion, TRacional(sum * 10, total));
        EXPECT_EQ(row.enGrupo, pool);
        // Cut at c(H) of the 4 sites, with Pro Cruce 0.6 exactly, as typed.
        const TRacional survives = TRacional(1) - TRacional(3, 5) * TRacional(row.cortes, 4);
        EXPECT_EQ(row.esperadoCruce, max(TRacional(0), TRacional(sum * 10, total) * survives));
        EXPECT_EQ(row.siguiente, next);
    }
    EXPECT_EQ(FilaEsquema(e, 0, *LeerEsquema("1*****", 6)).instancias,
              (std::vector<int>{1, 2, 3, 5, 6, 7}));
    const TFilaEsquema none = FilaEsquema(e, 0, *LeerEsquema("000000", 6));
    EXPECT_TRUE(none.instancias.empty());
    EXPECT_FALSE(none.fitnessMedio);
    EXPECT_EQ(none.esperadoSeleccion, TRacional(0));
}

// The copy's blocks 4 and 5: the theorem's figures for the generation on screen, and each
// schema's instances in every generation made.
TEST(Schemata, TheCopiedBlocks) {
    TEvolucion e;
    carriedOn(e, 2, 0.6f, 0.0f);
    const std::vector<TEsquema> schemata = {*LeerEsquema("1*****", 6), *LeerEsquema("*10***", 6),
                                            *LeerEsquema("1****0", 6)};
    const std::vector<std::string> copied =
        lines(TextoGeneraciones(e, 0, 50, U',', TFilasEsquemas(e, schemata)));
    const auto header = std::find(copied.begin(), copied.end(),
                                  "Esquema\tOrden\tLongitud\tCortes\tInstancias\tFitness medio\t"
                                  "Esperado tras selección\tEn el grupo de cruce\tEsperado tras "
                                  "cruce y mutación\tEn la generación siguiente");
    ASSERT_NE(header, copied.end());
    EXPECT_EQ(header[1].rfind("1*****\t1\t0\t0\t6\t", 0), 0u) << header[1];
    EXPECT_EQ(header[2].rfind("*10***\t2\t1\t1\t", 0), 0u) << header[2];
    EXPECT_EQ(header[3].rfind("1****0\t2\t5\t4\t", 0), 0u) << header[3];
    EXPECT_EQ(header[4], "");
    EXPECT_EQ(header[5], "Generación\t1*****\t*10***\t1****0");
    EXPECT_EQ(header[6].rfind("0\t6\t", 0), 0u) << header[6];
    EXPECT_EQ(copied.end() - (header + 6), 3) << "a row for each generation made";
}

TEST(Generations, BeforeAnyPressThereIsNothing) {
    TEvolucion e;
    e.Empezar(TPulsacion{});
    EXPECT_FALSE(e.empezada());
    e.Siguiente(0.6f, 0.0f);
    EXPECT_FALSE(e.empezada());
    EXPECT_EQ(TextoGeneraciones(e, 0, 50, U'.'), "Aún no se ha pulsado «Correr».\n");
}

}  // namespace

namespace {

std::vector<double> textSizes(const win::Drawing& d) {
    std::vector<double> sizes;
    for (const win::Shape& s : d.shapes) {
        if (s.kind == win::Shape::Kind::Text) {
            sizes.push_back(s.textSize);
        }
    }
    return sizes;
}

std::vector<std::string> regionNames(const win::Drawing& d) {
    std::vector<std::string> names;
    for (const win::Region& r : d.regions) {
        names.push_back(r.name);
    }
    return names;
}

}  // namespace

// Drawn for a width narrower than designed, every picture of the generations keeps within it,
// in faces no smaller than the designed picture's, with the same parts a press can choose and
// the same words for a screen reader.
TEST(Generations, EveryPictureDrawnForANarrowWidthKeepsWithinIt) {
    TEvolucion e;
    carriedOn(e, 12, 0.6f, 0.0f);
    e.Proponer(0.9f, 0.05f);
    const TFilasEsquemas filas(
        e, {*LeerEsquema("1*****", 6), *LeerEsquema("*10***", 6), *LeerEsquema("1****0", 6)});
    const TEsquema marcado = *LeerEsquema("1****0", 6);
    using Dibujar = std::function<TVista(int width)>;
    const struct {
        const char* name;
        win::Size designed;
        Dibujar draw;
    } pictures[] = {
        {"table", kTamTabla, [&](int w) { return TablaGeneracion(e, 7, U',', &marcado, w); }},
        {"matings", kTamCruces, [&](int w) { return CrucesGeneracion(e, 7, U',', w); }},
        {"plot", kTamGrafico, [&](int w) { return GraficoGeneraciones(e, 7, 50, U',', w); }},
        {"schemata", kTamEsquemas,
         [&](int w) { return EsquemasGeneracion(e, 7, filas, 2, U',', w); }},
        {"schemata's plot", kTamGraficoEsquemas,
         [&](int w) { return GraficoDeEsquemas(e, 7, 50, filas, U',', w); }},
        {"no schema yet", kTamEsquemas,
         [&](int w) { return EsquemasGeneracion(e, 7, TFilasEsquemas(e, {}), 0, U',', w); }},
    };
    for (const auto& p : pictures) {
        const TVista designed = p.draw(p.designed.width);
        EXPECT_EQ(designed.dibujo.size, p.designed) << p.name;
        const std::vector<double> designedSizes = textSizes(designed.dibujo);
        const double smallest = *std::min_element(designedSizes.begin(), designedSizes.end());
        for (const int width : {kAnchoMinimo, 340, 380, p.designed.width - 1}) {
            SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(width));
            const TVista narrow = p.draw(width);
            EXPECT_EQ(narrow.dibujo.size.width, width);
            EXPECT_GE(narrow.dibujo.size.height, p.designed.height);
            for (const win::Shape& s : narrow.dibujo.shapes) {
                EXPECT_GE(LeftOf(s), 0) << s.text;
                EXPECT_LE(RightOf(s), width + 0.5) << s.text;
            }
            for (const double size : textSizes(narrow.dibujo)) {
                EXPECT_GE(size, smallest);
            }
            EXPECT_EQ(regionNames(narrow.dibujo), regionNames(designed.dibujo));
            EXPECT_EQ(narrow.texto, designed.texto);
        }
    }
}
