// "Generaciones" as data, without a window: generation 0 is the press's population and its first
// mating the press's own; the chosen counts, the diversity, starting again, and the copied
// blocks, against figures worked by hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Bits.h"
#include "Grabacion.h"
#include "ui/modelo/Evolucion.h"
#include "ui/vistas/Generaciones.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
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
    e.Siguiente(0.6f, 0.0f);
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
    EXPECT_EQ(bits(e.generaciones()[1].Poblacion[1], 6), "110100");
}

// Each of the five matings chooses two parents: ten choices in all, each counted where it fell.
TEST(Generations, TheChosenCountsAddUpToThePopulation) {
    Grabacion g;
    TEvolucion e;
    e.Empezar(g.press(0.6f, 0.0f));
    for (int k = 0; k < 6; ++k) {
        e.Siguiente(0.7f, 0.05f);
    }
    for (std::size_t k = 0; k + 1 < e.generaciones().size(); ++k) {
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
    EXPECT_TRUE(e.generaciones().back().cruces.empty()) << "the last one is still to mate";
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
    EXPECT_EQ(Diversidad(copies, 10, 6), 0.0);
    // 25 of the 45 pairs differ in all 6 bits: 25 × 6 / 45 / 6 = 5 / 9.
    EXPECT_NEAR(Diversidad(alternating, 10, 6), 5.0 / 9.0, 1e-15);
}

TEST(Generations, StartingAgainGivesTheSameGenerations) {
    Grabacion g;
    TEvolucion e;
    e.Empezar(g.press(0.6f, 0.0f));
    e.Siguiente(0.6f, 0.1f);
    e.Siguiente(0.6f, 0.1f);
    const std::string before = TextoGeneraciones(e, 2, U'.');
    e.Reiniciar();
    ASSERT_EQ(e.generaciones().size(), 1u);
    EXPECT_TRUE(e.generaciones()[0].cruces.empty());
    e.Siguiente(0.6f, 0.1f);
    e.Siguiente(0.6f, 0.1f);
    EXPECT_EQ(TextoGeneraciones(e, 2, U'.'), before);
}

// The first press after launch: its population with its exact figures, the five matings that
// make generation 1 with the press's probabilities, and the history of both generations.
TEST(Generations, TheCopiedBlocksOfGenerationZero) {
    Grabacion g;
    TEvolucion e;
    e.Empezar(g.press(0.6f, 0.0f));
    e.Siguiente(0.6f, 0.0f);
    const std::vector<std::string> copied = lines(TextoGeneraciones(e, 0, U','));
    ASSERT_EQ(copied.size(), 1u + 10 + 1 + 1 + 5 + 1 + 1 + 2);
    EXPECT_EQ(copied[0], "Individuo\tCromosoma\tX\tFitness\tProbabilidad\tEsperado\tElegido");
    EXPECT_EQ(copied[1].substr(0, 22), "1\t1 1 0 1 1 0\t54\t2916\t");
    EXPECT_EQ(copied[12], "Cruce\tPadre 1\tPadre 2\tSe cruzan\tSitio\tHijo 1\tHijo 2");
    EXPECT_EQ(copied[13], "1\t1\t6\tsí\t4\t1 1 0 1 0 0\t1 1 0 1 1 0");
    EXPECT_EQ(copied[19],
              "Generación\tMáximo\tPromedio\tMínimo\tSuma Fitness\tDiversidad\tPro Cruce\tPro Mut");
    EXPECT_EQ(copied[20].substr(0, 22), "0\t3969\t1758,6\t16\t17586");
    EXPECT_EQ(copied[20].substr(copied[20].size() - 6), "\t0,6\t0");
}

TEST(Generations, BeforeAnyPressThereIsNothing) {
    TEvolucion e;
    e.Empezar(TPulsacion{});
    EXPECT_FALSE(e.empezada());
    e.Siguiente(0.6f, 0.0f);
    EXPECT_FALSE(e.empezada());
    EXPECT_EQ(TextoGeneraciones(e, 0, U'.'), "Aún no se ha pulsado «Correr».\n");
}

}  // namespace
