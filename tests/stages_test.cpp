// The stages of "Paso a paso" as data, without a window: for presses of every kind, their
// sentences against the draws an engine of the test's own reported, the wheel's slices against
// the fitness sums, the pointer against the draw, the cut, and the children's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Grabacion.h"
#include "convert/NumberText.h"
#include "ui/Pasos.h"

namespace {

using win::Shape;

// Checks the stages as plain data. A Grabacion makes a press and returns its record, Etapa turns
// that record and a stage number into title, sentence and drawing, and the tests search the
// sentence for phrases and the drawing for shapes of one kind. The parameterised tests run for
// several sorts of press and work out what they expect from the record itself. The tests after
// them pin the exact wording and numbers of the first press, and the text shown before any press.
// The comma is fixed here, so no result depends on the machine's locale.
constexpr char32_t kComa = U',';

std::string r4(double v) {
    return conv::realToRoundedText(v, 4, kComa);
}

// Keeps the order of drawing, which callers rely on: in the wheel of stage 2 the sector at index i
// - 1 belongs to individual i, and at a throw the last sector is the marked one.
std::vector<Shape> of(const win::Drawing& d, Shape::Kind kind) {
    std::vector<Shape> found;
    for (const Shape& s : d.shapes) {
        if (s.kind == kind) {
            found.push_back(s);
        }
    }
    return found;
}

bool hasText(const win::Drawing& d, const std::string& text) {
    for (const Shape& s : of(d, Shape::Kind::Text)) {
        if (s.text == text) {
            return true;
        }
    }
    return false;
}

// Gives the place of the pointer's tip, one unit outside the wheel. Degrees run clockwise from the
// top, so 90 gives the point straight to the right of the centre.
win::PointF rim(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {kCentroRuleta.x + (kRadioRuleta + 1) * std::sin(a),
            kCentroRuleta.y - (kRadioRuleta + 1) * std::cos(a)};
}

// The first fields are the input of a case. The three flags at the end say what sort of press it
// must turn out to be, so that a change in the draws cannot quietly leave a case testing something
// else.
struct Caso {
    const char* nombre;
    int antes;  // presses with 0.6 and 0 before this one
    float cruce;
    float mutacion;
    // What the press turns out to be, checked before anything else.
    bool cruzan;
    // False when the crossing is decided without a draw, as with a probability of 1; a probability
    // of 0 still makes the toss.
    bool tiraCruce;
    bool mutanLosDos;
};

class Stages : public ::testing::TestWithParam<Caso> {
  protected:
    // The earlier presses move the random sequence on, so the press under test gets other draws
    // than the first one. A failed ASSERT here keeps the test's body from running on a press of
    // the wrong sort.
    void SetUp() override {
        for (int i = 0; i < GetParam().antes; ++i) {
            grabacion.press(0.6f, 0.0f);
        }
        p = grabacion.press(GetParam().cruce, GetParam().mutacion);
        ASSERT_EQ(p.azarSitio.has_value(), GetParam().cruzan);
        ASSERT_EQ(p.tiradaCruce.conAzar, GetParam().tiraCruce);
        // Indexed by child number, 1 or 2, with place 0 unused. The record also holds tosses that
        // missed, so one hit among a child's bits sets its flag.
        bool muta[3] = {};
        for (const TMutacion& m : p.mutaciones) {
            muta[m.hijo] = muta[m.hijo] || m.tirada.acierto;
        }
        ASSERT_EQ(muta[1] && muta[2], GetParam().mutanLosDos);
    }
    TEtapa etapa(int n) const { return Etapa(p, n, kComa); }

    Grabacion grabacion;
    TPulsacion p;
};

TEST_P(Stages, TenStagesInOrder) {
    const char* titulos[] = {
        "La población", "La ruleta", "Primer tiro",         "Segundo tiro",        "¿Se cruzan?",
        "El sitio",     "Los hijos", "Mutación del hijo 1", "Mutación del hijo 2", "Resultado"};
    // Checked before the loop, which indexes the titles by stage number.
    ASSERT_EQ(std::size(titulos), static_cast<std::size_t>(kNumEtapas));
    for (int n = 1; n <= kNumEtapas; ++n) {
        const TEtapa e = etapa(n);
        EXPECT_EQ(e.titulo, titulos[n - 1]);
        EXPECT_EQ(e.frase.rfind(e.titulo, 0), 0u) << e.frase;
        EXPECT_EQ(e.dibujo.size, kTamDibujo);
    }
}

TEST_P(Stages, SlicesAsWideAsTheirShareOfTheFitnessSum) {
    const std::vector<Shape> sectors = of(etapa(2).dibujo, Shape::Kind::Sector);
    ASSERT_EQ(sectors.size(), static_cast<std::size_t>(p.NumInd));
    // Holds the fitness of the individuals before the current one, which fixes where its slice
    // starts. In the first press individual 1 has 2916 of 17586: it starts at 0 and sweeps about
    // 59.7 degrees, and individual 2 starts there.
    double suma = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        const Shape& s = sectors[i - 1];
        const double f = p.Poblacion[i].Fitness;
        EXPECT_NEAR(s.start, 360.0 * suma / p.SumaFitness, 1e-9) << i;
        EXPECT_NEAR(s.sweep, 360.0 * f / p.SumaFitness, 1e-9) << i;
        EXPECT_EQ(s.fill, ColorIndividuo(i)) << "each individual keeps its colour";
        // Added after the checks, since a slice's start must not include its own fitness.
        suma += f;
    }
    // The last slice has to end where the first began, with no gap or overlap at the top.
    EXPECT_NEAR(sectors.back().start + sectors.back().sweep, 360.0, 1e-9);
}

TEST_P(Stages, EachThrowPointsAtItsDrawAndMarksTheSliceItFallsIn) {
    ASSERT_EQ(p.selecciones.size(), 2u);
    for (int tiro = 1; tiro <= 2; ++tiro) {
        const TSeleccion& sel = p.selecciones[tiro - 1];
        const TEtapa e = etapa(2 + tiro);
        const std::vector<Shape> pointer = of(e.dibujo, Shape::Kind::Polygon);
        // The pointer is the one polygon of these stages, and its first point is the tip.
        ASSERT_EQ(pointer.size(), 1u);
        const win::PointF tip = pointer.front().points.front();
        // The tip is worked out from objetivo and the slice below from azar, so the two ways of
        // stating the draw must agree. In the first press 1510.4677 of 17586 is about 30.9
        // degrees, inside individual 1's slice.
        const win::PointF expected = rim(360.0 * sel.objetivo / p.SumaFitness);
        EXPECT_NEAR(tip.x, expected.x, 1e-6);
        EXPECT_NEAR(tip.y, expected.y, 1e-6);
        // The marked slice is drawn last, outlined thick, and holds the pointer's angle.
        const Shape marked = of(e.dibujo, Shape::Kind::Sector).back();
        EXPECT_GT(marked.lineWidth, 1.0);
        EXPECT_EQ(marked.fill, ColorIndividuo(sel.individuo));
        // The small tolerance lets a draw lie on the edge between two slices without failing
        // through rounding.
        const double angle = 360.0 * sel.azar;
        EXPECT_LE(marked.start, angle + 1e-9);
        EXPECT_GE(marked.start + marked.sweep, angle - 1e-9);
        EXPECT_NE(e.frase.find("azar " + r4(sel.azar) + " × Suma Fitness " + r4(p.SumaFitness) +
                               " = " + r4(sel.objetivo)),
                  std::string::npos)
            << e.frase;
        EXPECT_NE(e.frase.find("el padre " + std::to_string(tiro) + " es el individuo " +
                               std::to_string(sel.individuo) + "."),
                  std::string::npos)
            << e.frase;
    }
}

TEST_P(Stages, TheCrossingTossAndItsDecision) {
    const TEtapa e = etapa(5);
    const TTirada& t = p.tiradaCruce;
    const std::string proCruce = r4(p.ProbCruce);
    // A draw equal to the probability counts as a crossing, hence "≤" against ">". In the first
    // press 0,4953 ≤ 0,6, so the parents cross.
    if (t.conAzar) {
        EXPECT_NE(e.frase.find("azar " + r4(t.azar) + (t.acierto ? " ≤ " : " > ") + "Pro Cruce " +
                               proCruce + ": " + (t.acierto ? "se cruzan." : "no se cruzan.")),
                  std::string::npos)
            << e.frase;
        EXPECT_EQ(of(e.dibujo, Shape::Kind::Polygon).size(), 1u) << "the draw marked";
    } else {
        EXPECT_NE(e.frase.find("se cruzan sin tirar azar"), std::string::npos) << e.frase;
        EXPECT_TRUE(of(e.dibujo, Shape::Kind::Polygon).empty()) << "no draw to mark";
    }
    EXPECT_TRUE(hasText(e.dibujo, "Pro Cruce " + proCruce));
}

TEST_P(Stages, TheCutStandsAfterTheSitesBit) {
    const TEtapa e = etapa(6);
    const std::vector<Shape> cuts = of(e.dibujo, Shape::Kind::Line);
    // Without a draw for the site there is no cut to look for, and the centres below would have no
    // meaning.
    if (!p.azarSitio) {
        EXPECT_TRUE(cuts.empty());
        EXPECT_NE(e.frase.find("los hijos copian a sus padres"), std::string::npos) << e.frase;
        return;
    }
    ASSERT_EQ(cuts.size(), 1u);
    // Between the centres of the site's bit and the next one, in parent 1's row.
    std::vector<double> centres;
    for (const Shape& s : of(e.dibujo, Shape::Kind::Rectangle)) {
        // Parent 1's bits are picked out by their look: red outline, line width 2 and a place to
        // the right of x = 100. Changing any of these in the drawing empties or alters the list,
        // which the count after the loop catches.
        if (s.outline == kRojoPadre1 && s.lineWidth == 2.0 && s.points[0].x > 100) {
            centres.push_back((s.points[0].x + s.points[1].x) / 2);
        }
    }
    ASSERT_EQ(centres.size(), static_cast<std::size_t>(p.LongCad));
    const double x = cuts.front().points.front().x;
    // Bit n has index n - 1, so for site 4 the cut must lie between centres[3] and centres[4], the
    // bits 4 and 5. Sites of a crossing end at 4 of 6 bits, so the next centre exists.
    EXPECT_GT(x, centres[p.SitioCruce - 1]);
    EXPECT_LT(x, centres[p.SitioCruce]);
    // The whole-number draw counts from 0 and the site from 1: a draw of 3 gives site 4.
    EXPECT_NE(e.frase.find("azar entero " + std::to_string(*p.azarSitio) +
                           " (de 0 a 3) + 1 = " + std::to_string(p.SitioCruce)),
              std::string::npos)
        << e.frase;
}

TEST_P(Stages, MutationNamesTheBitsItChanged) {
    for (int hijo = 1; hijo <= 2; ++hijo) {
        std::vector<int> cambiados;
        // Tosses that missed are in the record too, so only the hits of this child are taken, in
        // the order they were made.
        for (const TMutacion& m : p.mutaciones) {
            if (m.hijo == hijo && m.tirada.acierto) {
                cambiados.push_back(m.bit);
            }
        }
        // Child 1's mutation is stage 8 and child 2's is stage 9.
        const std::string frase = etapa(7 + hijo).frase;
        if (cambiados.empty()) {
            EXPECT_NE(frase.find("ningún bit cambia."), std::string::npos) << frase;
        } else {
            std::string bits;
            for (std::size_t i = 0; i < cambiados.size(); ++i) {
                // Joins the numbers as Spanish does, with commas and "y" before the last: 2, 4 and
                // 6 become "2, 4 y 6", and a single bit stands alone.
                bits += (i == 0                      ? ""
                         : i + 1 == cambiados.size() ? " y "
                                                     : ", ") +
                        std::to_string(cambiados[i]);
            }
            EXPECT_NE(frase.find(bits + "."), std::string::npos) << frase;
            EXPECT_EQ(frase.find("ningún"), std::string::npos) << frase;
        }
    }
}

// As the main window shows them: up to the site a child wears its own parent's colour.
TEST_P(Stages, TheResultsDigitsAndColoursAreTheMainWindows) {
    std::string digits, colours;
    for (const Shape& s : of(etapa(10).dibujo, Shape::Kind::Text)) {
        // The size 30 tells the children's digits from the other texts of the stage. They are
        // expected in drawing order, child 1 before child 2 and bit 1 first.
        if (s.textSize == 30) {
            digits += s.text;
            // Any other colour becomes '?', which the expected string never contains, so it fails
            // the comparison.
            colours += s.fill == kRojoPadre1 ? 'R' : s.fill == kAzulPadre2 ? 'B' : '?';
        }
    }
    std::string want, wantColours;
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const TIndividuo& h = hijo == 1 ? p.hijo1 : p.hijo2;
        for (int k = 1; k <= p.LongCad; ++k) {
            want += h.Cromosoma[k] != 0 ? '1' : '0';
            // Child 1 is red up to the site and blue after it, child 2 the reverse: with site 4,
            // RRRRBB and BBBBRR. Without a crossing the site is 6, so child 1 is all red and child
            // 2 all blue.
            wantColours += (k <= p.SitioCruce) == (hijo == 1) ? 'R' : 'B';
        }
    }
    EXPECT_EQ(digits, want);
    EXPECT_EQ(colours, wantColours);
}

// The name of each case becomes part of the test's name, so GoogleTest needs it unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Presses, Stages,
    ::testing::Values(Caso{"FirstAfterLaunch", 0, 0.6f, 0.0f, true, true, false},
                      Caso{"NoCrossing", 0, 0.0f, 0.0f, false, true, false},
                      Caso{"CertainCrossing", 0, 1.0f, 0.0f, true, false, false},
                      Caso{"MutationInBothChildren", 0, 0.6f, 0.5f, true, true, true},
                      Caso{"ALaterPress", 3, 0.9f, 0.2f, true, true, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(StagesOfTheFirstPress, Sentences) {
    Grabacion g;
    // A new Grabacion repeats the same first press, which is why whole sentences can be written
    // out below. A change in the starting seed or in the order of the draws would alter their
    // numbers.
    const TPulsacion p = g.press(0.6f, 0.0f);
    ASSERT_TRUE(p.azarSitio);
    const auto frase = [&](int n) { return Etapa(p, n, kComa).frase; };
    EXPECT_EQ(frase(2),
              "La ruleta: cada individuo ocupa un tramo tan ancho como su parte de Suma Fitness "
              "(17586), empezando arriba y en el sentido de las agujas del reloj. Los tramos de "
              "los individuos 4, 8, 9 y 10 son demasiado estrechos para llevar su número.");
    EXPECT_EQ(frase(3),
              "Primer tiro: azar 0,0859 × Suma Fitness 17586 = 1510,4677, que cae en el tramo "
              "del individuo 1 (de 0 a 2916): el padre 1 es el individuo 1.");
    // The target falls in the slice whose range holds it: 13582,0503 lies between 12920 and 15624,
    // so individual 6 is chosen.
    EXPECT_EQ(frase(4),
              "Segundo tiro: azar 0,7723 × Suma Fitness 17586 = 13582,0503, que cae en el tramo "
              "del individuo 6 (de 12920 a 15624): el padre 2 es el individuo 6.");
    EXPECT_EQ(frase(5),
              "¿Se cruzan? Se cruzan si el azar no pasa de Pro Cruce: azar 0,4953 ≤ Pro Cruce "
              "0,6: se cruzan.");
    EXPECT_EQ(frase(7),
              "Los hijos: el hijo 1 toma los bits 1 a 4 del padre 1 y los bits 5 y 6 del padre "
              "2; el hijo 2, al revés. Cada bit lleva el color y la forma del padre del que "
              "viene.");
    EXPECT_EQ(frase(10),
              "Resultado: hijo 1 = 110100 e hijo 2 = 110110, como los muestra la ventana "
              "principal: en rojo los bits del padre 1 (individuo 1) y en azul los del padre 2 "
              "(individuo 6).");
}

// Slices too thin for their number are still drawn, and only the others carry one.
TEST(StagesOfTheFirstPress, ThinSlicesAreDrawnWithoutTheirNumber) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.0f);
    const win::Drawing wheel = Etapa(p, 2, kComa).dibujo;
    EXPECT_EQ(of(wheel, Shape::Kind::Sector).size(), 10u);
    std::vector<std::string> numbers;
    for (const Shape& s : of(wheel, Shape::Kind::Text)) {
        const double dx = s.points[0].x - kCentroRuleta.x, dy = s.points[0].y - kCentroRuleta.y;
        // Texts nearer the centre than the radius are taken as slice numbers, which leaves out any
        // written outside the wheel.
        if (std::hypot(dx, dy) < kRadioRuleta) {
            numbers.push_back(s.text);
        }
    }
    // The missing 4, 8, 9 and 10 are the ones that the sentence of this stage calls too narrow.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "5", "6", "7"}));
}

TEST(StagesBeforeAnyPress, SayThatNoPressWasMade) {
    for (int n : {1, 5, 10}) {
        // An empty record stands for "no press yet", so Etapa has to accept it at the first, a
        // middle and the last stage, without a population or throws to read.
        const TEtapa e = Etapa(TPulsacion{}, n, kComa);
        EXPECT_EQ(e.frase.rfind("Aún no se ha pulsado «Correr».", 0), 0u) << e.frase;
        EXPECT_TRUE(of(e.dibujo, Shape::Kind::Sector).empty());
    }
}

}  // namespace
