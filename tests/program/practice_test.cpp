// "Práctica" as data, without a window: the questions of a table of exercises and their right
// answers, the forms an answer is read in, the regions a press on a picture chooses, and an
// exercise walked through right, wrong and by its solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Bits.h"
#include "Grabacion.h"
#include "Productos.h"
#include "Secuencia.h"
#include "ui/modelo/Practica.h"
#include "ui/vistas/FilaDeBits.h"
#include "ui/vistas/Pasos.h"
#include "ui/vistas/Ruleta.h"

namespace {

constexpr char32_t kComa = U',';

std::vector<std::string> respuestas(const std::vector<TPregunta>& preguntas) {
    std::vector<std::string> out;
    for (const TPregunta& q : preguntas) {
        out.push_back(q.respuesta);
    }
    return out;
}

std::vector<int> etapas(const std::vector<TPregunta>& preguntas) {
    std::vector<int> out;
    for (const TPregunta& q : preguntas) {
        out.push_back(q.etapa);
    }
    return out;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The practice's series at its own probabilities: exercise k is the k-th press after launch.
struct Caso {
    int ejercicio;
    std::vector<std::string> respuestas;
    std::vector<int> etapas;
};

TEST(PracticeQuestions, TheSeriesAtItsOwnProbabilities) {
    const std::vector<Caso> casos = {
        // The first press after launch: parents 1 and 6, cut after bit 4; child 2's third
        // draw, 0,0076, is the only one at or under 0,1.
        {1,
         {"2916", "1", "6", "sí", "4", "110100 110110", "ninguno", "3"},
         {1, 3, 4, 5, 6, 7, 8, 9}},
        // Both children mutate.
        {2, {"1849", "8", "8", "sí", "3", "110101 110101", "6", "4"}, {1, 3, 4, 5, 6, 7, 8, 9}},
        // They do not cross: no site is asked, and the children copy their parents.
        {3, {"2116", "3", "9", "no", "101110 111100", "ninguno", "2, 3, 5"}, {1, 3, 4, 5, 7, 8, 9}},
    };
    TPractica practica;
    for (const Caso& caso : casos) {
        practica.Nuevo(0.6f, 0.1f, kComa);
        ASSERT_EQ(practica.ejercicio(), caso.ejercicio);
        EXPECT_EQ(respuestas(practica.preguntas()), caso.respuestas) << caso.ejercicio;
        EXPECT_EQ(etapas(practica.preguntas()), caso.etapas) << caso.ejercicio;
        // The fitness asked is exercise k's individual's, its value squared.
        const TPregunta& fitness = practica.preguntas().front();
        EXPECT_EQ(fitness.individuo, caso.ejercicio);
        const std::string cromosoma = bits(practica.pulsacion().Poblacion[fitness.individuo], 6);
        const int x = std::stoi(cromosoma, nullptr, 2);
        EXPECT_EQ(fitness.respuesta, std::to_string(x * x));
        EXPECT_TRUE(contains(fitness.enunciado, cromosoma)) << fitness.enunciado;
    }
}

// Every product a question or its reason writes out adds up as written, or says "≈": the
// first three exercises.
TEST(PracticeQuestions, EveryProductOfTheFirstThreeExercisesAddsUp) {
    TPractica practica;
    int seen = 0;
    for (int exercise = 1; exercise <= 3; ++exercise) {
        practica.Nuevo(0.6f, 0.1f, kComa);
        for (const TPregunta& q : practica.preguntas()) {
            for (const std::string& text : {q.enunciado, q.razon}) {
                EXPECT_EQ(productos::queNoCuadran(text, &seen), std::vector<std::string>{})
                    << exercise << ": " << text;
            }
        }
    }
    EXPECT_GE(seen, 6) << "two throws an exercise";
}

// The practice's source starts at 0 like the program's: the population takes 60 draws, then
// the first throw's.
TEST(PracticeQuestions, TheFirstThrowGivesTheSequencesDrawAndItsTarget) {
    TPractica practica;
    practica.Nuevo(0.6f, 0.1f, kComa);
    Secuencia s;
    s.saltar(60);
    const double azar = s.real();
    EXPECT_EQ(practica.pulsacion().selecciones.at(0).azar, azar);
    const TPregunta& tiro = practica.preguntas().at(1);
    EXPECT_TRUE(contains(tiro.enunciado, "azar = 0,08589035"));
    EXPECT_TRUE(contains(tiro.enunciado, "0,08589035 × 17586 = 1510,4677")) << tiro.enunciado;
    EXPECT_EQ(tiro.razon,
              "1510,4677 cae en el tramo del individuo 1 (de 0 a 2916, los dos incluidos): el "
              "padre 1 es el individuo 1.");
}

// A probability of 1 takes no draw: the window says so, and the question does not count.
TEST(PracticeQuestions, ProbabilitiesOfOneAskNothing) {
    TPractica practica;
    practica.Nuevo(1.0f, 1.0f, kComa);
    const std::vector<TPregunta>& q = practica.preguntas();
    ASSERT_EQ(q.size(), 8u);
    EXPECT_FALSE(q[3].pregunta);
    EXPECT_EQ(q[3].enunciado,
              "¿Se cruzan? Pro Cruce es 1: se cruzan sin tirar azar, así que no hay nada que "
              "decidir.");
    EXPECT_TRUE(q[4].pregunta);  // the site still takes its draw
    EXPECT_FALSE(q[6].pregunta);
    EXPECT_FALSE(q[7].pregunta);
    EXPECT_EQ(q[7].respuesta, "1, 2, 3, 4, 5, 6");
}

// Above 1 the draws are taken, as a press takes them, but the answers are certain: the window
// says why, asks nothing, and the draws leave the practice's source where a press leaves it.
TEST(PracticeQuestions, ProbabilitiesAboveOneTakeTheirDrawsAndAskNothing) {
    TPractica practica;
    practica.Nuevo(2.0f, 2.0f, kComa);
    const std::vector<TPregunta>& q = practica.preguntas();
    ASSERT_EQ(q.size(), 8u);
    ASSERT_TRUE(practica.pulsacion().tiradaCruce.conAzar);
    EXPECT_FALSE(q[3].pregunta);
    EXPECT_EQ(q[3].respuesta, "sí");
    EXPECT_TRUE(contains(q[3].enunciado, "Pro Cruce es 2, más de 1: el azar ")) << q[3].enunciado;
    EXPECT_TRUE(contains(q[3].enunciado, "se cruzan seguro")) << q[3].enunciado;
    EXPECT_FALSE(q[6].pregunta);
    EXPECT_FALSE(q[7].pregunta);
    EXPECT_EQ(q[7].respuesta, "1, 2, 3, 4, 5, 6");
    EXPECT_TRUE(contains(q[7].enunciado, "se tiran igual")) << q[7].enunciado;
    // A press with the same probabilities from the same state draws as the practice did.
    Grabacion g;
    const TPulsacion p = g.press(2.0f, 2.0f);
    EXPECT_EQ(p.tiradaCruce.azar, practica.pulsacion().tiradaCruce.azar);
    EXPECT_EQ(p.semillaTrasPoblacion, practica.pulsacion().semillaTrasPoblacion);
}

TEST(PracticeQuestions, AFitnessSumOfZeroLeavesEveryThrowOnTheFirst) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.0f, [](TMotor& m) {
        for (int i = 1; i <= m.NumInd; ++i) {
            m.Poblacion[i].Cromosoma = {};
            m.Poblacion[i].X = 0;
        }
    });
    const std::vector<TPregunta> q = Preguntas(p, 1, kComa);
    EXPECT_EQ(q[1].respuesta, "1");
    EXPECT_EQ(q[2].respuesta, "1");
    EXPECT_TRUE(contains(q[1].razon, "el tiro se queda en el individuo 1")) << q[1].razon;
}

TEST(PracticeAnswers, AreReadInTheirQuestionsForm) {
    const struct {
        Forma forma;
        std::string texto;
        std::optional<std::string> leida;
    } casos[] = {
        {Forma::Numero, "2916", "2916"},
        {Forma::Numero, " 0484. ", "484"},
        {Forma::Numero, "dos mil", std::nullopt},
        {Forma::Numero, "29,16", std::nullopt},
        {Forma::Numero, "", std::nullopt},
        {Forma::Numero, "12345678901", std::nullopt},
        {Forma::Individuo, "10", "10"},
        {Forma::Individuo, "0", std::nullopt},
        {Forma::Individuo, "11", std::nullopt},
        {Forma::SiNo, "sí", "sí"},
        {Forma::SiNo, "SI", "sí"},
        {Forma::SiNo, "Sí.", "sí"},
        {Forma::SiNo, "No", "no"},
        {Forma::SiNo, "quizá", std::nullopt},
        {Forma::Sitio, "4", "4"},
        {Forma::Sitio, "5", std::nullopt},  // the crossover never cuts after the last-but-one bit
        {Forma::Sitio, "6", std::nullopt},
        {Forma::Hijos, "110100 110110", "110100 110110"},
        {Forma::Hijos, "110100110110", "110100 110110"},
        {Forma::Hijos, "110100, 110110", "110100 110110"},
        {Forma::Hijos, "1101001 10110", std::nullopt},  // seven bits, then five
        {Forma::Hijos, "110100", std::nullopt},
        {Forma::Hijos, "110200 110110", std::nullopt},
        {Forma::Bits, "ninguno", "ninguno"},
        {Forma::Bits, "Ningún", "ninguno"},
        {Forma::Bits, "5, 2", "2, 5"},
        {Forma::Bits, "2 y 5 2", "2, 5"},
        {Forma::Bits, "3;1", "1, 3"},
        {Forma::Bits, "7", std::nullopt},
        {Forma::Bits, "dos", std::nullopt},
        {Forma::Bits, "", std::nullopt},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Interpretar(caso.forma, caso.texto, 10, 6), caso.leida) << caso.texto;
    }
}

// A slice's region holds the point at the middle of its own angle, inside the rim; a
// fitness-zero individual has no slice. Every individual, thin slice or none, has a row of the
// table to choose it by, a finger's width tall.
TEST(PracticeRegions, EachSliceHoldsItsOwnAngleAndEveryIndividualHasARow) {
    Grabacion g;
    for (int i = 0; i < 4; ++i) {
        g.press(0.6f, 0.0f);
    }
    const TPulsacion p = g.press(0.6f, 0.0f);  // individual 6 is 000000
    const win::Drawing wheel = DibujoSinRespuesta(p, 3, kComa, 0, {});
    for (const Tramo& t : Tramos(p)) {
        const std::string name = NombreDeTramo(t.individuo);
        const bool has =
            std::any_of(wheel.regions.begin(), wheel.regions.end(), [&](const win::Region& r) {
                return r.name == name && r.area.kind == win::Shape::Kind::Sector;
            });
        EXPECT_EQ(has, t.existe()) << name;
        const auto row =
            std::find_if(wheel.regions.begin(), wheel.regions.end(), [&](const win::Region& r) {
                return r.name == name && r.area.kind == win::Shape::Kind::Rectangle;
            });
        ASSERT_NE(row, wheel.regions.end()) << name;
        EXPECT_GE(row->area.points[1].y - row->area.points[0].y, 24.0) << name;
        EXPECT_EQ(win::regionAt(wheel, {(row->area.points[0].x + row->area.points[1].x) / 2,
                                        (row->area.points[0].y + row->area.points[1].y) / 2}),
                  name);
        if (t.existe()) {
            for (const double r : {5.0, kRadioRuleta - 2}) {
                EXPECT_EQ(win::regionAt(wheel, EnRueda(t.inicio + t.ancho / 2, r)), name);
            }
        }
    }
    EXPECT_EQ(win::regionAt(wheel, EnRueda(10, kRadioRuleta + 5)), std::nullopt);
}

// The gap after each bit that a cut may fall after (1 to 4 of 6) is the cut there; the middle
// of a bit is no gap, nor the gap after bit 5.
TEST(PracticeRegions, TheGapsBetweenBitsAreTheCuts) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.0f);
    const win::Drawing site = DibujoSinRespuesta(p, 6, kComa, 0, {});
    const FilaDeBits fila(6, 48);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(win::regionAt(site, {fila.xCorte(s), 140}), "corte " + std::to_string(s));
        EXPECT_EQ(win::regionAt(site, {fila.x(s), 140}), std::nullopt);
    }
    EXPECT_EQ(win::regionAt(site, {fila.xCorte(5), 140}), std::nullopt);
    EXPECT_EQ(win::regionAt(site, {fila.xCorte(6), 140}), std::nullopt);
}

TEST(PracticeExercise, AllRightScoresAllAndTheSummarySaysSo) {
    TPractica practica;
    practica.Nuevo(0.6f, 0.1f, kComa);
    const std::vector<std::string> bien = {"2916",         "1",       "6", "SI", "4",
                                           "110100110110", "ninguno", "3"};
    for (std::size_t i = 0; i < bien.size(); ++i) {
        EXPECT_EQ(practica.Responder(bien[i]), true) << i;
        EXPECT_TRUE(contains(practica.correccion(), "Correcto: ")) << practica.correccion();
        EXPECT_EQ(practica.Siguiente(), i + 1 < bien.size());
    }
    EXPECT_TRUE(practica.terminada());
    EXPECT_EQ(practica.puntos(), "Aciertos: 8 de 8");
    EXPECT_TRUE(contains(practica.resumen(), "Ejercicio 1 terminado: 8 de 8."))
        << practica.resumen();
    EXPECT_FALSE(contains(practica.resumen(), "Por repasar"));
}

TEST(PracticeExercise, AWrongAnswerIsCorrectedAndABadFormIsNotCounted) {
    TPractica practica;
    practica.Nuevo(0.6f, 0.1f, kComa);
    EXPECT_EQ(practica.Responder("cuarenta"), std::nullopt);
    EXPECT_FALSE(practica.respondida());
    EXPECT_EQ(practica.Siguiente(), false);  // not before it is answered
    EXPECT_EQ(practica.Responder("2900"), false);
    EXPECT_EQ(practica.correccion(),
              "No: la respuesta es «2916». 110110 vale 54, y su fitness es 54² = 2916.");
    EXPECT_EQ(practica.Responder("2916"), std::nullopt) << "one try counts";
    ASSERT_TRUE(practica.Siguiente());
    practica.Solucion();
    EXPECT_TRUE(contains(practica.correccion(), "La solución es «1».")) << practica.correccion();
    EXPECT_EQ(practica.puntos(), "Aciertos: 0 de 2");
    ASSERT_TRUE(practica.Siguiente());
    EXPECT_EQ(practica.Responder("6"), true);
    EXPECT_EQ(practica.puntos(), "Aciertos: 1 de 3");
}

// A slice is chosen and marked in the draft, not checked; a child's bit toggles in the draft,
// which gives the whole answer; a typed number marks its slice too.
TEST(PracticeExercise, APressOnThePictureAnswersAsTheTypedAnswerWould) {
    TPractica practica;
    practica.Nuevo(0.6f, 0.1f, kComa);
    EXPECT_EQ(practica.Pulsar("individuo 3"), std::nullopt) << "the fitness takes no slice";
    practica.Solucion();
    practica.Siguiente();
    const auto slice = practica.Pulsar("individuo 1");
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->texto, "1");
    EXPECT_EQ(practica.borrador().elegido, 1);
    EXPECT_FALSE(practica.respondida());
    practica.Escrito("7");
    EXPECT_EQ(practica.borrador().elegido, 7);
    practica.Escrito("once");
    EXPECT_EQ(practica.borrador().elegido, 0);
    for (int i = 0; i < 4; ++i) {
        practica.Solucion();
        practica.Siguiente();
    }
    ASSERT_EQ(practica.pregunta().forma, Forma::Hijos);
    practica.Pulsar(NombreBitDeHijo(1, 1));
    const auto draft = practica.Pulsar(NombreBitDeHijo(2, 6));
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->texto, "100000 000001");
    EXPECT_EQ(practica.Pulsar(NombreBitDeHijo(1, 1))->texto, "000000 000001");
}

}  // namespace
