#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Bits.h"
#include "Correr.h"
#include "Secuencia.h"
#include "convert/Errors.h"
#include "engine/Motor.h"

namespace {

// How many draws the engine has taken since launch.
std::uint32_t draws(const TMotor& motor) {
    Secuencia secuencia;
    std::uint32_t n = 0;
    while (secuencia.estado != motor.Azar.Semilla) {
        secuencia.paso();
        ++n;
    }
    return n;
}

// Records what the display is told, and when.
struct VistaGrabadora : IVistaCruce {
    explicit VistaGrabadora(const TMotor& motor) : motor(motor) {}
    void MostrarSitio() override {
        eventos.push_back("sitio " + std::to_string(motor.SitioCruce));
        semillaAlSitio = motor.Azar.Semilla;
    }
    void MostrarPadresEHijos(int p1, int p2, const TIndividuo& h1, const TIndividuo& h2) override {
        eventos.push_back("padres " + std::to_string(p1) + " " + std::to_string(p2) + " hijos " +
                          bits(h1, motor.LongCad) + " " + bits(h2, motor.LongCad));
    }
    const TMotor& motor;
    std::vector<std::string> eventos;
    std::uint32_t semillaAlSitio = 0;
};

struct Ejemplo {
    const char* nombre;
    int presses;  // this press after launch, the earlier ones with the same probabilities
    float cruce, mutacion;
    const char* esperado;
    std::uint32_t drawsOfTheStep;
};

TEST(Generacion, PressesAfterLaunch) {
    const Ejemplo ejemplos[] = {
        {"defaults, first press", 1, 0.6f, 0.0f, "padres 1 6 hijos 110100 110110", 16},
        {"defaults, second press", 2, 0.6f, 0.0f, "padres 8 8 hijos 110101 110101", 16},
        {"defaults, third press", 3, 0.6f, 0.0f, "padres 3 9 hijos 101110 111100", 15},
        {"mutation 0.75", 1, 0.6f, 0.75f, "padres 1 6 hijos 011001 001101", 16},
        {"crossover certain", 1, 1.0f, 0.0f, "padres 1 6 hijos 110100 110110", 15},
        {"mutation certain", 1, 0.6f, 1.0f, "padres 1 6 hijos 001011 001001", 4},
    };
    const int sitios[] = {4, 3, 6, 4, 2, 4};
    for (std::size_t e = 0; e < std::size(ejemplos); ++e) {
        const Ejemplo& ej = ejemplos[e];
        TMotor motor;
        for (int p = 1; p < ej.presses; ++p) {
            correr(motor, ej.cruce, ej.mutacion);
        }
        const std::uint32_t antes = draws(motor);
        VistaGrabadora vista(motor);
        motor.MostrarEn(&vista);
        correr(motor, ej.cruce, ej.mutacion);
        const std::vector<std::string> esperado = {"sitio " + std::to_string(sitios[e]),
                                                   ej.esperado};
        EXPECT_EQ(vista.eventos, esperado) << ej.nombre;
        EXPECT_EQ(motor.SitioCruce, sitios[e]) << ej.nombre;
        EXPECT_EQ(draws(motor) - antes, 60 + ej.drawsOfTheStep) << ej.nombre;
    }
}

// Counts what the display is told of the draws, in order.
struct VistaDeAzar : IVistaCruce {
    void MostrarSeleccion(double azar, double objetivo, int individuo) override {
        eventos.push_back("seleccion " + std::to_string(individuo));
        ++tiros;
        selecciones.push_back({azar, objetivo});
    }
    void MostrarTiradaCruce(const TTirada& t) override {
        eventos.push_back(t.acierto ? "cruza" : "no cruza");
        tiros += t.conAzar ? 1 : 0;
    }
    void MostrarAzarSitio(std::uint32_t) override {
        eventos.push_back("azar sitio");
        ++tiros;
    }
    void MostrarSitio() override { eventos.push_back("sitio"); }
    void MostrarMutacion(int hijo, int bit, const TTirada& t) override {
        eventos.push_back(std::to_string(hijo) + "." + std::to_string(bit));
        tiros += t.conAzar ? 1 : 0;
    }
    void MostrarPadresEHijos(int, int, const TIndividuo&, const TIndividuo&) override {
        eventos.push_back("hijos");
    }
    struct Seleccion {
        double azar, objetivo;
    };
    std::vector<std::string> eventos;
    std::vector<Seleccion> selecciones;
    std::uint32_t tiros = 0;
};

// Every draw of the mating step reaches the display, once, in the order it is taken: as many
// reported as taken, with certain tosses reported as taken without one. The first population
// after launch is the same whatever the probabilities: its selections are individuals 1 and 6,
// from the 61st and 62nd draws.
TEST(Generacion, EveryDrawIsReportedInOrder) {
    struct Caso {
        float cruce, mutacion;
        bool cruza;
        std::uint32_t tiros;
    } casos[] = {{0.6f, 0.0f, true, 16},
                 {1.0f, 0.0f, true, 15},
                 {0.6f, 1.0f, true, 4},
                 {0.0f, 0.0f, false, 15}};
    Secuencia secuencia;
    secuencia.saltar(60);
    const double azarDeLaSeleccion[] = {secuencia.real(), secuencia.real()};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cruce) + " " + std::to_string(c.mutacion));
        TMotor motor;
        motor.ProbCruce = c.cruce;
        motor.ProbMut = c.mutacion;
        motor.InitPob("10", "6");
        motor.Score();
        motor.Estadistica();
        const std::uint32_t antes = draws(motor);
        VistaDeAzar vista;
        motor.MostrarEn(&vista);
        motor.Generacion();
        EXPECT_EQ(vista.tiros, draws(motor) - antes);
        EXPECT_EQ(vista.tiros, c.tiros);
        std::vector<std::string> orden = {"seleccion 1", "seleccion 6",
                                          c.cruza ? "cruza" : "no cruza"};
        if (c.cruza) {
            orden.push_back("azar sitio");
        }
        orden.push_back("sitio");
        for (int bit = 1; bit <= 6; ++bit) {
            orden.push_back("1." + std::to_string(bit));
            orden.push_back("2." + std::to_string(bit));
        }
        orden.push_back("hijos");
        EXPECT_EQ(vista.eventos, orden);
        ASSERT_EQ(vista.selecciones.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(vista.selecciones[i].azar, azarDeLaSeleccion[i]);
            EXPECT_EQ(vista.selecciones[i].objetivo, azarDeLaSeleccion[i] * 17586.0);
        }
    }
}

TEST(Generacion, SiteIsShownBeforeAnyChildBitIsDrawn) {
    TMotor motor;
    VistaGrabadora vista(motor);
    motor.MostrarEn(&vista);
    correr(motor, 0.6f, 0.5f);
    Secuencia secuencia;
    secuencia.saltar(60 + 2 + 1 + 1);  // the population, two selections, the toss, the site
    EXPECT_EQ(vista.semillaAlSitio, secuencia.estado);
}

// Child 1 before child 2 at each position, positions ascending, each bit changed when its
// draw is at most Pro Mut: the children of the first press after launch with mutation 0.75,
// built here from the parents' bits (individuals 1 and 6, crossed after bit 4) and the draws
// of an independent sequence, against those the engine built.
TEST(Generacion, OrderOfMutationTosses) {
    TMotor motor;
    correr(motor, 0.6f, 0.75f);
    ASSERT_EQ(motor.SitioCruce, 4);
    const std::string padre1 = "110110", padre2 = "110100";
    Secuencia secuencia;
    secuencia.saltar(60 + 2 + 1 + 1);  // the population, two selections, the toss, the site
    std::string hijo1, hijo2;
    const auto mutado = [&](char bit) {
        return secuencia.real() <= 0.75 ? (bit == '1' ? '0' : '1') : bit;
    };
    for (int k = 0; k < 6; ++k) {
        hijo1 += mutado(k < 4 ? padre1[k] : padre2[k]);
        hijo2 += mutado(k < 4 ? padre2[k] : padre1[k]);
    }
    EXPECT_EQ(bits(motor.NuevaPob[1], 6), hijo1);
    EXPECT_EQ(bits(motor.NuevaPob[2], 6), hijo2);
    EXPECT_EQ(hijo1 + " " + hijo2, "011001 001101") << "the children of the table above";
    EXPECT_EQ(motor.Azar.Semilla, secuencia.estado);
}

TEST(Select, RouletteWheel) {
    TMotor motor;
    motor.NumInd = 4;
    motor.Poblacion[1].Fitness = 0.0f;
    motor.Poblacion[2].Fitness = 1.0f;
    motor.Poblacion[3].Fitness = 0.0f;
    motor.Poblacion[4].Fitness = 3.0f;
    motor.SumaFitness = 4.0f;
    // u = 2^-32: the target is tiny but above 0; individual 1 adds nothing and is passed.
    EXPECT_EQ(motor.select(), 2);

    // u = 0.25 exactly: the running sum 1 equals the target, and equal stops the walk.
    motor.Azar.Semilla = estadoAntesDe(0x40000000u);
    EXPECT_EQ(motor.select(), 2);
    motor.Azar.Semilla = estadoAntesDe(0x40000001u);  // just above: on to individual 4
    EXPECT_EQ(motor.select(), 4);
    motor.Azar.Semilla = estadoAntesDe(0u);  // u = 0: the first individual, fitness or not
    EXPECT_EQ(motor.select(), 1);

    motor.SumaFitness = 0.0f;
    for (int i = 1; i <= 4; ++i) {
        motor.Poblacion[i].Fitness = 0.0f;
    }
    EXPECT_EQ(motor.select(), 1);
    EXPECT_EQ(motor.select(), 1);
}

TEST(Cruce, EdgesOfTheProbabilities) {
    struct Caso {
        float cruce;
        float mutacion;
        bool cruza;
    };
    const Caso casos[] = {
        {0.0f, 0.0f, false}, {-1.0f, 0.0f, false}, {1.5f, 0.0f, true}, {1.0f, -3.0f, true}};
    for (const auto& c : casos) {
        TMotor motor;
        motor.InitPob("10", "6");
        motor.ProbCruce = c.cruce;
        motor.ProbMut = c.mutacion;
        const std::uint32_t antes = draws(motor);
        motor.Cruce(3, 9, motor.NuevaPob[1], motor.NuevaPob[2]);
        EXPECT_EQ(motor.SitioCruce == 6, !c.cruza) << c.cruce;
        EXPECT_EQ(draws(motor) - antes, (c.cruce == 1.0f ? 0u : 1u) + (c.cruza ? 1u : 0u) + 12u);
        if (!c.cruza) {
            EXPECT_EQ(bits(motor.NuevaPob[1], 6), bits(motor.Poblacion[3], 6));
            EXPECT_EQ(bits(motor.NuevaPob[2], 6), bits(motor.Poblacion[9], 6));
        }
    }
}

TEST(Cruce, SiteRangeAndShortChromosomes) {
    TMotor motor;
    motor.InitPob("10", "6");
    motor.ProbCruce = 1.0f;
    motor.ProbMut = 0.0f;
    bool visto[7] = {};
    for (int i = 0; i < 400; ++i) {
        motor.Cruce(1, 2, motor.NuevaPob[1], motor.NuevaPob[2]);
        ASSERT_GE(motor.SitioCruce, 1);
        ASSERT_LE(motor.SitioCruce, 4);
        visto[motor.SitioCruce] = true;
    }
    EXPECT_TRUE(visto[1] && visto[2] && visto[3] && visto[4]);

    TMotor corto;
    corto.InitPob("10", "2");
    corto.ProbCruce = 1.0f;
    corto.Cruce(1, 2, corto.NuevaPob[1], corto.NuevaPob[2]);
    EXPECT_EQ(corto.SitioCruce, 1);
    EXPECT_EQ(corto.NuevaPob[1].Cromosoma[3], 0) << "slots beyond the length are left alone";
}

TEST(Generacion, SameParentGivesItsCopies) {
    TMotor motor;
    correr(motor, 0.6f, 0.0f);
    correr(motor, 0.6f, 0.0f);  // the press that picks individual 8 twice
    EXPECT_EQ(bits(motor.NuevaPob[1], 6), bits(motor.Poblacion[8], 6));
    EXPECT_EQ(bits(motor.NuevaPob[2], 6), bits(motor.Poblacion[8], 6));
}

TEST(Generacion, BeforeAnyPopulationItRefusesAndDrawsNothing) {
    TMotor motor;
    motor.SumaFitness = 1.0f;
    EXPECT_THROW(motor.Generacion(), conv::ERangeError);
    EXPECT_EQ(motor.Azar.Semilla, 0u);
    EXPECT_EQ(motor.SitioCruce, 0);
}

// A whole generation: five matings on the population, each as a press makes its one.
struct Apareamientos : IVistaCruce {
    void MostrarTiradaCruce(const TTirada& t) override { cruza.push_back(t.acierto); }
    void MostrarSitio() override {}
    void MostrarPadresEHijos(int p1, int p2, const TIndividuo&, const TIndividuo&) override {
        padres.push_back({p1, p2});
    }
    std::vector<bool> cruza;
    std::vector<std::pair<int, int>> padres;
};

// The population of the first press after launch, before its first selection.
TMotor primeraPoblacion(float cruce, float mutacion) {
    TMotor motor;
    motor.ProbCruce = cruce;
    motor.ProbMut = mutacion;
    motor.InitPob("10", "6");
    motor.Score();
    motor.Estadistica();
    return motor;
}

TEST(NuevaGeneracion, ItsFirstMatingIsThePresssOwn) {
    TMotor press;
    correr(press, 0.6f, 0.0f);
    TMotor motor = primeraPoblacion(0.6f, 0.0f);
    Apareamientos vista;
    motor.MostrarEn(&vista);
    motor.NuevaGeneracion();
    ASSERT_EQ(vista.padres.size(), 5u);
    EXPECT_EQ(vista.padres[0], (std::pair{1, 6}));
    // Child 1 and child 2 of the first mating, as the press shows them, in slots 1 and 2.
    EXPECT_EQ(bits(motor.Poblacion[1], 6), "110100");
    EXPECT_EQ(bits(motor.Poblacion[2], 6), "110110");
    EXPECT_EQ(bits(motor.Poblacion[1], 6), bits(press.NuevaPob[1], 6));
    EXPECT_EQ(bits(motor.Poblacion[2], 6), bits(press.NuevaPob[2], 6));
}

// Per mating: two selections, the crossing toss unless Pro Cruce is 1, the site when they
// cross, a toss per child bit unless Pro Mut is 1.
TEST(NuevaGeneracion, TakesTheDrawsTheOrderSays) {
    const struct {
        float cruce, mutacion;
        bool tossesCrossing, tossesMutation;
    } cases[] = {
        {0.6f, 0.0f, true, true},   {1.0f, 0.0f, false, true},  // a certain crossing takes no toss
        {0.6f, 1.0f, true, false},                              // a certain mutation takes none
        {1.0f, 1.0f, false, false}, {0.0f, 0.3f, true, true},
    };
    for (const auto& c : cases) {
        TMotor motor = primeraPoblacion(c.cruce, c.mutacion);
        Apareamientos vista;
        motor.MostrarEn(&vista);
        const std::uint32_t before = draws(motor);
        motor.NuevaGeneracion();
        ASSERT_EQ(vista.cruza.size(), 5u);
        std::uint32_t expected = 0;
        for (const bool crosses : vista.cruza) {
            expected +=
                2 + (c.tossesCrossing ? 1 : 0) + (crosses ? 1 : 0) + (c.tossesMutation ? 12 : 0);
        }
        EXPECT_EQ(draws(motor) - before, expected) << c.cruce << " " << c.mutacion;
    }
}

// Without crossing or mutation the children of mating m, copies of its parents, stand in slots
// 2m - 1 and 2m, decoded, scored and summarised.
TEST(NuevaGeneracion, TheChildrenOfMatingMTakeSlots2MMinus1And2M) {
    TMotor motor = primeraPoblacion(-1.0f, -1.0f);
    const TPoblacion before = motor.Poblacion;
    Apareamientos vista;
    motor.MostrarEn(&vista);
    motor.NuevaGeneracion();
    ASSERT_EQ(vista.padres.size(), 5u);
    float sum = 0.0f, largest = 0.0f, smallest = 1e9f;
    for (int m = 1; m <= 5; ++m) {
        const auto [p1, p2] = vista.padres[m - 1];
        EXPECT_EQ(bits(motor.Poblacion[2 * m - 1], 6), bits(before[p1], 6)) << m;
        EXPECT_EQ(bits(motor.Poblacion[2 * m], 6), bits(before[p2], 6)) << m;
        for (const int i : {2 * m - 1, 2 * m}) {
            const std::string b = bits(motor.Poblacion[i], 6);
            const int x = std::stoi(b, nullptr, 2);
            EXPECT_EQ(motor.Poblacion[i].X, x);
            EXPECT_EQ(motor.Poblacion[i].Fitness, static_cast<float>(x * x));
            sum += static_cast<float>(x * x);
            largest = std::max(largest, static_cast<float>(x * x));
            smallest = std::min(smallest, static_cast<float>(x * x));
        }
    }
    EXPECT_EQ(motor.SumaFitness, sum);
    EXPECT_EQ(motor.Maximo, largest);
    EXPECT_EQ(motor.Minimo, smallest);
    EXPECT_EQ(motor.Promedio, sum / 10.0f);
}

TEST(NuevaGeneracion, BeforeAnyPopulationItRefusesAndDrawsNothing) {
    TMotor motor;
    EXPECT_THROW(motor.NuevaGeneracion(), conv::ERangeError);
    EXPECT_EQ(motor.Azar.Semilla, 0u);
}

// Built with assertions (the sanitizer build), an index outside its array stops the program
// instead of reading beside it.
#ifndef NDEBUG
TEST(Arreglo1DeathTest, AnIndividualOutsideThePopulation) {
    TMotor motor;
    EXPECT_DEATH((void)motor.Poblacion[kMaxInd + 1], "");
    EXPECT_DEATH((void)motor.Poblacion[0], "");
}
#endif
#ifdef _GLIBCXX_ASSERTIONS
TEST(Arreglo1DeathTest, ASlotOutsideTheChromosome) {
    TMotor motor;
    const int slot = kMaxCad + 1;
    EXPECT_DEATH((void)motor.Poblacion[1].Cromosoma[slot], "");
}
#endif

}  // namespace
