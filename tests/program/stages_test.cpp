// The stages of "Paso a paso" as data, without a window. Presses of every kind are recorded
// from an engine of the test's own; each sentence is checked against the draws of the sequence
// as Secuencia.h writes it again, each decision taken here from those draws, so that a sentence
// that contradicts its own numbers fails. Then the first press's sentences as written, and the
// cases the sequence seldom gives: an individual of fitness 0, a fitness sum of 0, and draws
// that four decimals would show equal to what they are compared with. And every picture drawn
// again for the widths of a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Extent.h"
#include "Grabacion.h"
#include "Productos.h"
#include "Secuencia.h"
#include "convert/NumberText.h"
#include "ui/modelo/Frases.h"
#include "ui/vistas/Pasos.h"

namespace {

using win::Shape;

constexpr char32_t kComa = U',';

std::string r4(double v) {
    return conv::realToRoundedText(v, 4, kComa);
}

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

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

win::PointF rim(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {kCentroRuleta.x + (kRadioRuleta + 1) * std::sin(a),
            kCentroRuleta.y - (kRadioRuleta + 1) * std::cos(a)};
}

// The widths a stage is drawn for on a phone, and the designed one.
constexpr int kAnchos[] = {300, 360, 420, kTamDibujo.width};

// How far a shape reaches up and down: a text half its size from its line's middle, a disc or
// a sector its radius, the others half their line's width.
std::pair<double, double> heightOf(const Shape& s) {
    const double around = s.kind == Shape::Kind::Text ? s.textSize / 2
                          : s.kind == Shape::Kind::Sector || s.kind == Shape::Kind::Circle
                              ? s.radius + (s.outline ? s.lineWidth / 2 : 0.0)
                              : s.lineWidth / 2;
    double top = 1e9, bottom = -1e9;
    for (const win::PointF& p : s.points) {
        top = std::min(top, p.y - around);
        bottom = std::max(bottom, p.y + around);
    }
    return {top, bottom};
}

// A region's size across and down: a rectangle's sides.
std::pair<double, double> sidesOf(const Shape& area) {
    return {std::fabs(area.points[1].x - area.points[0].x),
            std::fabs(area.points[1].y - area.points[0].y)};
}

// A point well inside a region: a rectangle's middle, a slice's middle angle halfway out.
win::PointF inside(const Shape& area) {
    if (area.kind == Shape::Kind::Sector) {
        const double a = (area.start + area.sweep / 2) * std::numbers::pi / 180.0;
        const win::PointF c = area.points.front();
        return {c.x + area.radius / 2 * std::sin(a), c.y - area.radius / 2 * std::cos(a)};
    }
    return {(area.points[0].x + area.points[1].x) / 2, (area.points[0].y + area.points[1].y) / 2};
}

std::map<Shape::Kind, int> marksOf(const win::Drawing& d) {
    std::map<Shape::Kind, int> count;
    for (const Shape& s : d.shapes) {
        if (s.kind != Shape::Kind::Text && s.kind != Shape::Kind::Line) {
            ++count[s.kind];
        }
    }
    return count;
}

// Drawn for each width, a picture is that wide and holds every shape; its texts keep a size
// that reads, and it keeps the marks (bits, slices, samples, pointer) and the regions of the
// designed one, each where a press on its middle finds it, none narrower than a finger where
// the designed one is not. Texts are held to the reckoned width below the designed width only:
// the designed picture is measured with the face itself (fit_test), against which the reckoning
// runs a few pixels over in a throw's column.
void expectEveryWidthFits(const std::string& what,
                          const std::function<win::Drawing(int ancho)>& draw) {
    const win::Drawing designed = draw(kTamDibujo.width);
    std::map<std::string, std::vector<Shape>> designedRegions;
    for (const win::Region& r : designed.regions) {
        designedRegions[r.name].push_back(r.area);
    }
    for (const int ancho : kAnchos) {
        SCOPED_TRACE(what + " at " + std::to_string(ancho));
        const win::Drawing d = draw(ancho);
        ASSERT_EQ(d.size.width, ancho);
        EXPECT_GE(d.size.height, kTamDibujo.height);
        for (const Shape& s : d.shapes) {
            if (s.kind == Shape::Kind::Text) {
                EXPECT_GE(s.textSize, 12.0) << s.text;
                if (ancho == kTamDibujo.width) {
                    continue;
                }
            }
            const auto [top, bottom] = heightOf(s);
            EXPECT_TRUE(LeftOf(s) >= 0 && RightOf(s) <= ancho && top >= 0 &&
                        bottom <= d.size.height)
                << "shape " << static_cast<int>(s.kind) << " '" << s.text << "' from " << LeftOf(s)
                << "," << top << " to " << RightOf(s) << "," << bottom << " of " << d.size.width
                << "x" << d.size.height;
        }
        EXPECT_EQ(marksOf(d), marksOf(designed));
        std::map<std::string, std::vector<Shape>> regions;
        for (const win::Region& r : d.regions) {
            regions[r.name].push_back(r.area);
            EXPECT_EQ(win::regionAt(d, inside(r.area)), r.name);
        }
        ASSERT_EQ(regions.size(), designedRegions.size());
        for (const auto& [name, areas] : regions) {
            const auto there = designedRegions.find(name);
            ASSERT_NE(there, designedRegions.end()) << name;
            ASSERT_EQ(areas.size(), there->second.size()) << name;
            for (std::size_t k = 0; k < areas.size(); ++k) {
                const Shape &now = areas[k], &was = there->second[k];
                ASSERT_EQ(now.kind, was.kind) << name;
                if (now.kind == Shape::Kind::Sector) {  // the same slice, wherever the wheel is
                    EXPECT_EQ(std::tie(now.radius, now.start, now.sweep),
                              std::tie(was.radius, was.start, was.sweep))
                        << name;
                    continue;
                }
                const auto [across, down] = sidesOf(now);
                const auto [designedAcross, designedDown] = sidesOf(was);
                EXPECT_GE(across, std::min(24.0, designedAcross)) << name;
                EXPECT_GE(down, std::min(24.0, designedDown)) << name;
            }
        }
    }
}

// Every stage of the press and every picture of a question on it, for each width; with the
// sentence and title the designed picture has.
void expectEveryStageFits(const TPulsacion& p) {
    TBorrador nothing, something;
    something.elegido = 2;
    something.cambian = {1, p.LongCad};
    something.hijo1 = p.hijo1;
    something.hijo2 = p.Poblacion[1];
    for (int n = 1; n <= kNumEtapas; ++n) {
        const TEtapa designed = Etapa(p, n, kComa);
        for (const int ancho : kAnchos) {
            const TEtapa e = Etapa(p, n, kComa, ancho);
            EXPECT_EQ(e.titulo, designed.titulo) << n << " at " << ancho;
            EXPECT_EQ(e.frase, designed.frase) << n << " at " << ancho;
        }
        expectEveryWidthFits("stage " + std::to_string(n),
                             [&](int ancho) { return Etapa(p, n, kComa, ancho).dibujo; });
        for (const TBorrador* b : {&nothing, &something}) {
            expectEveryWidthFits(
                "question on stage " + std::to_string(n) + (b == &nothing ? "" : ", answered"),
                [&](int ancho) { return DibujoSinRespuesta(p, n, kComa, 3, *b, ancho); });
        }
    }
}

// What a press drew, from the sequence alone, and what each draw decided, decided here: the
// population's 60 tosses, two selections, the crossing toss unless Pro Cruce is 1, the site
// when they cross, a toss per child bit unless Pro Mut is 1 (position by position, child 1
// first).
struct Sorteo {
    double seleccion[2] = {};
    std::optional<double> tiradaCruce;
    bool cruzan = false;
    int sitio = 6;
    std::optional<double> mutacion[3][7];  // [child][bit]
    bool cambia[3][7] = {};
};

Sorteo sortear(std::uint32_t estado, float cruce, float mutacion) {
    Secuencia s{estado};
    s.saltar(60);
    Sorteo r;
    r.seleccion[0] = s.real();
    r.seleccion[1] = s.real();
    if (cruce != 1.0f) {
        r.tiradaCruce = s.real();
    }
    r.cruzan = !r.tiradaCruce || *r.tiradaCruce <= cruce;
    if (r.cruzan) {
        r.sitio = static_cast<int>(s.entero(4)) + 1;
    }
    for (int k = 1; k <= 6; ++k) {
        for (int hijo = 1; hijo <= 2; ++hijo) {
            if (mutacion != 1.0f) {
                r.mutacion[hijo][k] = s.real();
            }
            r.cambia[hijo][k] = !r.mutacion[hijo][k] || *r.mutacion[hijo][k] <= mutacion;
        }
    }
    return r;
}

// The individual whose slice holds the target: the first whose running sum of fitness reaches
// it.
int whereItFalls(const TPulsacion& p, double azar) {
    const double target = azar * p.SumaFitness;
    double sum = 0.0;
    for (int i = 1; i < p.NumInd; ++i) {
        sum += p.Poblacion[i].Fitness;
        if (sum >= target) {
            return i;
        }
    }
    return p.NumInd;
}

struct Caso {
    const char* nombre;
    int antes;  // presses with 0.6 and 0 before this one
    float cruce;
    float mutacion;
    // What the press turns out to be, checked before anything else.
    bool cruzan;
    bool tiraCruce;
    bool mutanLosDos;
};

class Stages : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        for (int i = 0; i < GetParam().antes; ++i) {
            grabacion.press(0.6f, 0.0f);
        }
        sorteo = sortear(grabacion.motor.Azar.Semilla, GetParam().cruce, GetParam().mutacion);
        p = grabacion.press(GetParam().cruce, GetParam().mutacion);
        ASSERT_EQ(sorteo.cruzan, GetParam().cruzan);
        ASSERT_EQ(sorteo.tiradaCruce.has_value(), GetParam().tiraCruce);
        bool muta[3] = {};
        for (int hijo = 1; hijo <= 2; ++hijo) {
            for (int k = 1; k <= 6; ++k) {
                muta[hijo] = muta[hijo] || sorteo.cambia[hijo][k];
            }
        }
        ASSERT_EQ(muta[1] && muta[2], GetParam().mutanLosDos);
    }
    TEtapa etapa(int n) const { return Etapa(p, n, kComa); }

    Grabacion grabacion;
    Sorteo sorteo;
    TPulsacion p;
};

TEST_P(Stages, TenStagesInOrder) {
    const char* titulos[] = {
        "La población", "La ruleta", "Primer tiro",         "Segundo tiro",        "¿Se cruzan?",
        "El sitio",     "Los hijos", "Mutación del hijo 1", "Mutación del hijo 2", "Resultado"};
    ASSERT_EQ(std::size(titulos), static_cast<std::size_t>(kNumEtapas));
    for (int n = 1; n <= kNumEtapas; ++n) {
        const TEtapa e = etapa(n);
        EXPECT_EQ(e.titulo, titulos[n - 1]);
        EXPECT_EQ(e.frase.rfind(e.titulo, 0), 0u) << e.frase;
        EXPECT_EQ(e.dibujo.size, kTamDibujo);
    }
}

// From the top, clockwise, without a gap: each slice's share of the turn is its individual's
// share of the fitness sum.
TEST_P(Stages, SlicesAsWideAsTheirShareOfTheFitnessSum) {
    const std::vector<Shape> sectors = of(etapa(2).dibujo, Shape::Kind::Sector);
    ASSERT_EQ(sectors.size(), static_cast<std::size_t>(p.NumInd));
    double end = 0.0;
    for (int i = 1; i <= p.NumInd; ++i) {
        const Shape& s = sectors[i - 1];
        EXPECT_NEAR(s.start, end, 1e-9) << i;
        EXPECT_NEAR(s.sweep / 360.0, double{p.Poblacion[i].Fitness} / p.SumaFitness, 1e-12) << i;
        EXPECT_EQ(s.fill, ColorIndividuo(i)) << "each individual keeps its colour";
        end = s.start + s.sweep;
    }
    EXPECT_NEAR(end, 360.0, 1e-9);
}

TEST_P(Stages, EachThrowPointsAtItsDrawAndNamesTheSliceItFallsIn) {
    for (int tiro = 1; tiro <= 2; ++tiro) {
        const double azar = sorteo.seleccion[tiro - 1];
        const int chosen = whereItFalls(p, azar);
        const TEtapa e = etapa(2 + tiro);
        const std::vector<Shape> pointer = of(e.dibujo, Shape::Kind::Polygon);
        ASSERT_EQ(pointer.size(), 1u);
        const win::PointF tip = pointer.front().points.front();
        EXPECT_NEAR(tip.x, rim(360.0 * azar).x, 1e-6);
        EXPECT_NEAR(tip.y, rim(360.0 * azar).y, 1e-6);
        // The marked slice is drawn last, outlined thick, and holds the pointer's angle.
        const Shape marked = of(e.dibujo, Shape::Kind::Sector).back();
        EXPECT_GT(marked.lineWidth, 1.0);
        EXPECT_EQ(marked.fill, ColorIndividuo(chosen));
        EXPECT_LE(marked.start, 360.0 * azar + 1e-9);
        EXPECT_GE(marked.start + marked.sweep, 360.0 * azar - 1e-9);
        // The draw with the digits the product needs: what is written adds up.
        const std::vector<productos::Producto> written = productos::escritos(e.frase);
        ASSERT_EQ(written.size(), 1u) << e.frase;
        ASSERT_TRUE(contains(e.frase, "azar " + written[0].a + " × Suma Fitness ")) << e.frase;
        EXPECT_TRUE(productos::cuadra(written[0].a, written[0].b, written[0].c)) << e.frase;
        EXPECT_EQ(r4(static_cast<double>(productos::leido(written[0].a))), r4(azar)) << e.frase;
        EXPECT_EQ(written[0].b, r4(p.SumaFitness));
        EXPECT_LE(std::fabs(productos::leido(written[0].c) - azar * p.SumaFitness), 0.5e-4L)
            << e.frase;
        EXPECT_TRUE(contains(e.frase, "el padre " + std::to_string(tiro) + " es el individuo " +
                                          std::to_string(chosen) + "."))
            << e.frase;
    }
}

TEST_P(Stages, TheCrossingTossAndItsDecision) {
    const TEtapa e = etapa(5);
    const std::string proCruce = r4(GetParam().cruce);
    if (sorteo.tiradaCruce) {
        const std::string decision = sorteo.cruzan ? " ≤ Pro Cruce " + proCruce + ": se cruzan."
                                                   : " > Pro Cruce " + proCruce + ": no se cruzan.";
        EXPECT_TRUE(contains(e.frase, "azar " + r4(*sorteo.tiradaCruce) + decision)) << e.frase;
        EXPECT_EQ(of(e.dibujo, Shape::Kind::Polygon).size(), 1u) << "the draw marked";
    } else {
        EXPECT_TRUE(contains(e.frase, "se cruzan sin tirar azar")) << e.frase;
        EXPECT_TRUE(of(e.dibujo, Shape::Kind::Polygon).empty()) << "no draw to mark";
    }
    EXPECT_TRUE(hasText(e.dibujo, "Pro Cruce " + proCruce));
    EXPECT_TRUE(hasText(e.dibujo, sorteo.cruzan ? "Se cruzan" : "No se cruzan"));
}

TEST_P(Stages, TheCutStandsAfterTheSitesBit) {
    const TEtapa e = etapa(6);
    const std::vector<Shape> cuts = of(e.dibujo, Shape::Kind::Line);
    if (!sorteo.cruzan) {
        EXPECT_TRUE(cuts.empty());
        EXPECT_TRUE(contains(e.frase, "los hijos copian a sus padres")) << e.frase;
        return;
    }
    ASSERT_EQ(cuts.size(), 1u);
    // Between the centres of the site's bit and the next one, in parent 1's row.
    std::vector<double> centres;
    for (const Shape& s : of(e.dibujo, Shape::Kind::Rectangle)) {
        if (s.outline == kRojoPadre1 && s.lineWidth == 2.0 && s.points[0].x > 100) {
            centres.push_back((s.points[0].x + s.points[1].x) / 2);
        }
    }
    ASSERT_EQ(centres.size(), 6u);
    const double x = cuts.front().points.front().x;
    EXPECT_GT(x, centres[sorteo.sitio - 1]);
    EXPECT_LT(x, centres[sorteo.sitio]);
    EXPECT_TRUE(contains(e.frase, "azar entero " + std::to_string(sorteo.sitio - 1) +
                                      " (de 0 a 3) + 1 = " + std::to_string(sorteo.sitio)))
        << e.frase;
}

TEST_P(Stages, MutationNamesTheBitsItChanged) {
    for (int hijo = 1; hijo <= 2; ++hijo) {
        std::vector<std::string> changed;
        for (int k = 1; k <= 6; ++k) {
            if (sorteo.cambia[hijo][k]) {
                changed.push_back(std::to_string(k));
            }
        }
        const std::string frase = etapa(7 + hijo).frase;
        if (changed.empty()) {
            EXPECT_TRUE(contains(frase, "ningún bit cambia.")) << frase;
        } else if (!sorteo.mutacion[hijo][1]) {
            EXPECT_TRUE(contains(frase, "todos los bits cambian sin tirar azar")) << frase;
        } else {
            // The last two joined by "y", the others by commas.
            std::string list = changed.back();
            if (changed.size() > 1) {
                list = changed[changed.size() - 2] + " y " + list;
                for (std::size_t i = changed.size() - 2; i-- > 0;) {
                    list = changed[i] + ", " + list;
                }
            }
            EXPECT_TRUE(contains(frase, list + ".")) << frase;
            EXPECT_FALSE(contains(frase, "ningún")) << frase;
        }
    }
}

// As the main window shows them: up to the site a child wears its own parent's colour.
TEST_P(Stages, TheResultsDigitsAndColoursAreTheMainWindows) {
    std::string digits, colours;
    for (const Shape& s : of(etapa(10).dibujo, Shape::Kind::Text)) {
        if (s.textSize == 30) {
            digits += s.text;
            colours += s.fill == kRojoPadre1 ? 'R' : s.fill == kAzulPadre2 ? 'B' : '?';
        }
    }
    std::string want, wantColours;
    for (int hijo = 1; hijo <= 2; ++hijo) {
        const TIndividuo& h = hijo == 1 ? p.hijo1 : p.hijo2;
        for (int k = 1; k <= 6; ++k) {
            want += h.Cromosoma[k] != 0 ? '1' : '0';
            wantColours += (k <= sorteo.sitio) == (hijo == 1) ? 'R' : 'B';
        }
    }
    EXPECT_EQ(digits, want);
    EXPECT_EQ(colours, wantColours);
}

TEST_P(Stages, EveryPictureLaidOutAgainForANarrowWidth) {
    expectEveryStageFits(p);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Stages,
    ::testing::Values(Caso{"FirstAfterLaunch", 0, 0.6f, 0.0f, true, true, false},
                      Caso{"NoCrossing", 0, 0.0f, 0.0f, false, true, false},
                      Caso{"CertainCrossing", 0, 1.0f, 0.0f, true, false, false},
                      Caso{"MutationInBothChildren", 0, 0.6f, 0.5f, true, true, true},
                      Caso{"CertainMutation", 0, 0.6f, 1.0f, true, true, true},
                      Caso{"ALaterPress", 3, 0.9f, 0.2f, true, true, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The first presses after launch, a press before any, and chromosomes from the shortest to the
// longest the main window takes, whose bits stand closest on a narrow picture.
TEST(StagesAtAWidth, EveryPictureOfTheFirstPressesAndOfEveryLength) {
    expectEveryStageFits(TPulsacion{});
    Grabacion g;
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        expectEveryStageFits(g.press(0.6f, 0.0f));
    }
    for (const auto& [individuos, bits] :
         {std::pair{"2", "2"}, std::pair{"4", "3"}, std::pair{"10", "10"}}) {
        SCOPED_TRACE(std::string(individuos) + " individuals of " + bits + " bits");
        expectEveryStageFits(g.grabadora.Pulsar(
            {.cruce = 0.6f, .mutacion = 0.3f, .textoNoInd = individuos, .textoTamCad = bits}));
    }
}

// The designed width and any wider draw the designed picture; any narrower than the least, the
// least one's.
TEST(StagesAtAWidth, WidthsBeyondTheRangeDrawAtItsEnds) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.1f);
    TBorrador b;
    b.elegido = 3;
    for (int n = 1; n <= kNumEtapas; ++n) {
        const win::Drawing designed = Etapa(p, n, kComa).dibujo;
        EXPECT_EQ(Etapa(p, n, kComa, kTamDibujo.width).dibujo, designed) << n;
        EXPECT_EQ(Etapa(p, n, kComa, 1000).dibujo, designed) << n;
        EXPECT_EQ(Etapa(p, n, kComa, 200).dibujo, Etapa(p, n, kComa, kAnchoMinimoEtapa).dibujo)
            << n;
        const win::Drawing question = DibujoSinRespuesta(p, n, kComa, 2, b);
        EXPECT_EQ(DibujoSinRespuesta(p, n, kComa, 2, b, kTamDibujo.width), question) << n;
        EXPECT_EQ(DibujoSinRespuesta(p, n, kComa, 2, b, 1000), question) << n;
        EXPECT_EQ(DibujoSinRespuesta(p, n, kComa, 2, b, 0),
                  DibujoSinRespuesta(p, n, kComa, 2, b, kAnchoMinimoEtapa))
            << n;
    }
}

// Every product a stage's sentence writes out adds up as written, or says "≈": the five
// presses after launch, every stage.
TEST(Products, EveryStageOfTheFirstFivePressesAddsUp) {
    Grabacion g;
    int seen = 0;
    for (int press = 1; press <= 5; ++press) {
        const TPulsacion p = g.press(0.6f, 0.0f);
        for (int n = 1; n <= kNumEtapas; ++n) {
            const std::string frase = Etapa(p, n, kComa).frase;
            EXPECT_EQ(productos::queNoCuadran(frase, &seen), std::vector<std::string>{})
                << press << " " << n << ": " << frase;
        }
    }
    EXPECT_EQ(seen, 10) << "two throws a press";
}

// The check itself: a product rounded once, not digit by digit.
TEST(Products, RoundedOnceToTheProductsDecimals) {
    const struct {
        const char *a, *b, *c;
        bool adds;
    } cases[] = {
        {"0,08589035016484559", "17586", "1510,4676979989745", true},
        {"0,0859", "17586", "1510,4677", false},
        {"0,08589035", "17586", "1510,4677", true},
        {"0,5", "3", "1,5", true},
        {"0,5", "3", "2", true},
        {"0,25", "3", "0,8", true},
        {"0,26", "3", "0,8", true},
        {"0,26", "3", "0,7", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(productoExacto(c.a, c.b, c.c, U','), c.adds) << c.a << " " << c.c;
        EXPECT_EQ(productos::cuadra(c.a, c.b, c.c), c.adds) << c.a << " " << c.c;
    }
}

TEST(StagesOfTheFirstPress, Sentences) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.0f);
    const auto frase = [&](int n) { return Etapa(p, n, kComa).frase; };
    EXPECT_EQ(frase(2),
              "La ruleta: cada individuo ocupa un tramo tan ancho como su parte de Suma Fitness "
              "(17586), empezando arriba y en el sentido de las agujas del reloj. Los tramos de "
              "los individuos 4, 8, 9 y 10 son demasiado estrechos para llevar su número.");
    EXPECT_EQ(frase(3),
              "Primer tiro: azar 0,08589035 × Suma Fitness 17586 = 1510,4677, que cae en el tramo "
              "del individuo 1 (de 0 a 2916, los dos incluidos): el padre 1 es el individuo 1.");
    EXPECT_EQ(
        frase(4),
        "Segundo tiro: azar 0,77232175 × Suma Fitness 17586 = 13582,0503, que cae en el tramo "
        "del individuo 6 (más de 12920 y hasta 15624 incluido): el padre 2 es el "
        "individuo 6.");
    EXPECT_EQ(frase(5),
              "¿Se cruzan? Se cruzan si el azar no pasa de Pro Cruce: azar 0,4953 ≤ Pro Cruce "
              "0,6: se cruzan.");
    EXPECT_EQ(frase(6),
              "El sitio: azar entero 3 (de 0 a 3) + 1 = 4: el corte cae después del bit 4. Padre "
              "1 en rojo y en cuadrados, padre 2 en azul y en círculos.");
    EXPECT_EQ(frase(7),
              "Los hijos: el hijo 1 toma los bits 1 a 4 del padre 1 y los bits 5 y 6 del padre "
              "2; el hijo 2, al revés. Cada bit lleva el color y la forma del padre del que "
              "viene.");
    EXPECT_EQ(frase(8),
              "Mutación del hijo 1: cada bit cambia si su azar no pasa de Pro Mut 0; ningún bit "
              "cambia.");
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
        if (std::hypot(dx, dy) < kRadioRuleta) {
            numbers.push_back(s.text);
        }
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "5", "6", "7"}));
}

TEST(StagesBeforeAnyPress, SayThatNoPressWasMade) {
    for (int n : {1, 5, 10}) {
        const TEtapa e = Etapa(TPulsacion{}, n, kComa);
        EXPECT_EQ(e.frase.rfind("Aún no se ha pulsado «Correr».", 0), 0u) << e.frase;
        EXPECT_TRUE(of(e.dibujo, Shape::Kind::Sector).empty());
    }
}

// The fifth press after launch draws 000000 for individual 6: it has no slice, the sentence
// says why, and no throw can land on it.
TEST(StagesOfAnIndividualOfFitnessZero, HasNoSliceAndTheSentenceSaysWhy) {
    Grabacion g;
    for (int i = 0; i < 4; ++i) {
        g.press(0.6f, 0.0f);
    }
    const TPulsacion p = g.press(0.6f, 0.0f);
    ASSERT_EQ(p.Poblacion[6].Fitness, 0.0f);
    const TEtapa e = Etapa(p, 2, kComa);
    EXPECT_TRUE(contains(e.frase,
                         " El individuo 6 tiene fitness 0: no tiene tramo, así que ningún tiro "
                         "lo elige."))
        << e.frase;
    EXPECT_FALSE(contains(e.frase, "Solo un azar")) << e.frase;
    EXPECT_FALSE(contains(e.frase, "demasiado estrechos para llevar su número") &&
                 contains(e.frase, " 6 "))
        << "not among the narrow ones: " << e.frase;
    const std::vector<Shape> sectors = of(e.dibujo, Shape::Kind::Sector);
    EXPECT_EQ(sectors.size(), 9u);
    for (const Shape& s : sectors) {
        EXPECT_NE(s.fill, ColorIndividuo(6));
        EXPECT_GT(s.sweep, 0.0);
    }
}

// The first individual's slice of no width still holds a target of exactly 0.
TEST(StagesOfAnIndividualOfFitnessZero, TheFirstOneOnlyByADrawOfZero) {
    Grabacion g;
    const TPulsacion p = g.press(0.6f, 0.0f, [](TMotor& m) {
        for (int k = 1; k <= 6; ++k) {
            m.Poblacion[1].Cromosoma[k] = 0;
        }
        m.Poblacion[1].X = 0;
    });
    const std::string frase = Etapa(p, 2, kComa).frase;
    EXPECT_TRUE(contains(frase,
                         " El individuo 1 tiene fitness 0: no tiene tramo, así que ningún tiro "
                         "lo elige. Solo un azar de exactamente 0 se queda en el individuo 1."))
        << frase;
}

// Every chromosome 000000: selection still takes its draws, but every throw stays with
// individual 1, and every stage about the wheel says so.
TEST(StagesOfAFitnessSumOfZero, EveryThrowStaysWithTheFirstIndividual) {
    Grabacion g;
    const std::uint32_t before = g.motor.Azar.Semilla;
    const TPulsacion p = g.press(0.6f, 0.0f, [](TMotor& m) {
        for (int i = 1; i <= 10; ++i) {
            for (int k = 1; k <= 6; ++k) {
                m.Poblacion[i].Cromosoma[k] = 0;
            }
            m.Poblacion[i].X = 0;
        }
    });
    const Sorteo sorteo = sortear(before, 0.6f, 0.0f);
    ASSERT_EQ(p.SumaFitness, 0.0f);
    EXPECT_EQ(Etapa(p, 2, kComa).frase,
              "La ruleta: Suma Fitness es 0, así que no hay tramos: cada tiro se queda en el "
              "individuo 1.");
    EXPECT_EQ(Etapa(p, 3, kComa).frase,
              "Primer tiro: Suma Fitness es 0, así que no hay tramos: el azar " +
                  r4(sorteo.seleccion[0]) +
                  " no decide nada y el tiro se queda en el individuo 1: el padre 1 es el "
                  "individuo 1.");
    for (int n : {2, 3, 4}) {
        const TEtapa e = Etapa(p, n, kComa);
        EXPECT_FALSE(contains(e.frase, "tramo del individuo")) << e.frase;
        EXPECT_TRUE(of(e.dibujo, Shape::Kind::Sector).empty()) << n;
        EXPECT_TRUE(of(e.dibujo, Shape::Kind::Polygon).empty()) << "no pointer at stage " << n;
    }
    EXPECT_TRUE(contains(Etapa(p, 4, kComa).frase, "el padre 2 es el individuo 1.")) << "";
}

// Four decimals would read 0,6 against 0,6: the digits go on until the two differ.
TEST(StagesOfACloseCall, ACrossingTossJustAboveProCruce) {
    Grabacion g;
    TPulsacion p = g.press(0.6f, 0.0f);
    p.tiradaCruce = {.conAzar = true, .azar = static_cast<double>(0.6f) + 1e-9, .acierto = false};
    const TEtapa e = Etapa(p, 5, kComa);
    EXPECT_TRUE(contains(e.frase, "azar 0,600000025 > Pro Cruce 0,600000024: no se cruzan."))
        << e.frase;
    EXPECT_TRUE(hasText(e.dibujo, "Pro Cruce 0,600000024"));
    EXPECT_TRUE(hasText(e.dibujo, "azar 0,600000025"));
}

TEST(StagesOfACloseCall, AMutationTossJustAboveProMut) {
    Grabacion g;
    TPulsacion p = g.press(0.6f, 0.1f);
    for (TMutacion& m : p.mutaciones) {
        if (m.hijo == 1 && m.bit == 3) {
            m.tirada = {
                .conAzar = true, .azar = static_cast<double>(0.1f) + 1e-10, .acierto = false};
        }
    }
    const TEtapa e = Etapa(p, 8, kComa);
    EXPECT_TRUE(contains(e.frase, "no pasa de Pro Mut 0,100000001;")) << e.frase;
    EXPECT_TRUE(hasText(e.dibujo, "0,100000002")) << "the toss of bit 3";
    EXPECT_TRUE(hasText(e.dibujo, "Pro Mut 0,100000001"));
}

// A target a hair above a slice's upper end falls in the next slice, which does not hold its
// lower end.
TEST(StagesOfACloseCall, ATargetJustAboveASlicesEnd) {
    Grabacion g;
    TPulsacion p = g.press(0.6f, 0.0f);
    ASSERT_EQ(p.Poblacion[1].Fitness, 2916.0f);
    const double target = 2916.00001;
    p.selecciones[0] = {.azar = target / p.SumaFitness, .objetivo = target, .individuo = 2};
    const std::string frase = Etapa(p, 3, kComa).frase;
    EXPECT_TRUE(contains(frase,
                         "= 2916,00001, que cae en el tramo del individuo 2 (más de 2916 "
                         "y hasta "))
        << frase;
}

}  // namespace
