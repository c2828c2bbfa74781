// "Generaciones" through the window library's API and driver, the same on every back end: how
// it opens, its keys and buttons, its boxes and their messages, what it copies, its playback,
// and that the main window's presses show what they show without it.
#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "convert/NumberText.h"
#include "ui/modelo/Esquemas.h"
#include "ui/vistas/Generaciones.h"

namespace {

using win::Key;
using win::Shortcut;

class Generations : public DriverTest {
  protected:
    void open() {
        driver::pressShortcut(*ventana, {Key::F4});
        driver::processMessages(*app);
    }
    void key(Shortcut keys) {
        driver::pressShortcut(*generaciones, keys);
        driver::processMessages(*app);
    }
    // A real in the locale's separator.
    std::string local(const std::string& text) const {
        std::string out = text;
        for (char& c : out) {
            if (c == '.') {
                c = static_cast<char>(separator());
            }
        }
        return out;
    }
    int made() const { return static_cast<int>(generaciones->evolucion().generaciones().size()); }
};

TEST_F(Generations, BeforeAnyPressItSaysSoWithItsButtonsDisabled) {
    open();
    ASSERT_TRUE(generaciones->isVisible());
    if (const auto spoken = driver::spokenOf(generaciones->Tabla)) {
        EXPECT_EQ(spoken->name, "Tabla de la generación");
        EXPECT_EQ(spoken->description, "Aún no se ha pulsado «Correr».");
    }
    for (const win::Button* b : {&generaciones->Anterior, &generaciones->Siguiente,
                                 &generaciones->Reproducir, &generaciones->Copiar}) {
        EXPECT_FALSE(b->isEnabled()) << b->name();
    }
    EXPECT_EQ(driver::focusedControl(*app), &generaciones->Cerrar);
    key({Key::Right});
    EXPECT_EQ(made(), 0);
}

TEST_F(Generations, ItStartsAtThePressWithItsProbabilitiesAndMovesWithTheKeys) {
    press();
    open();
    ASSERT_TRUE(generaciones->isVisible());
    EXPECT_EQ(driver::focusedControl(*app), &generaciones->Siguiente);
    EXPECT_EQ(generaciones->Gen_cruce.text(), ventana->Pro_cruce.text());
    EXPECT_EQ(generaciones->Gen_mut.text(), ventana->Pro_mut.text());
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 0 de 50");
    if (const auto spoken = driver::spokenOf(generaciones->Tabla)) {
        EXPECT_NE(spoken->description.find("Individuo 1: 110110, x 54, fitness 2916"),
                  std::string::npos)
            << spoken->description;
    }
    generaciones->Gen_num.setText("4");
    struct Move {
        const char* what;
        Shortcut keys;
        int generation, made;
    } moves[] = {
        {"Right makes generation 1", {Key::Right}, 1, 2},
        {"Right makes 2", {Key::Right}, 2, 3},
        {"Left", {Key::Left}, 1, 3},
        {"Left again", {Key::Left}, 0, 3},
        {"Left at generation 0", {Key::Left}, 0, 3},
        {"End makes every one up to 4", {Key::End}, 4, 5},
        {"Right at the number to reach", {Key::Right}, 4, 5},
        {"Home", {Key::Home}, 0, 5},
    };
    for (const Move& m : moves) {
        key(m.keys);
        EXPECT_EQ(generaciones->generacion(), m.generation) << m.what;
        EXPECT_EQ(made(), m.made) << m.what;
    }
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 0 de 4");
    driver::clickWithMouse(*generaciones, generaciones->Siguiente);
    EXPECT_EQ(generaciones->generacion(), 1);
    driver::clickWithMouse(*generaciones, generaciones->Reiniciar);
    EXPECT_EQ(made(), 1);
    driver::pressKey(*generaciones, driver::Key::Escape);
    driver::processMessages(*app);
    EXPECT_FALSE(generaciones->isVisible());
}

// Where the window scrolls (a phone, a zoom), the page keys turn its pages and step nothing;
// where all of it shows, they step as the arrows do.
TEST_F(Generations, ThePageKeysTurnPagesWhereTheWindowScrollsAndStepWhereItDoesNot) {
    press();
    open();
    ASSERT_TRUE(generaciones->isVisible());
    const win::Rect client = driver::clientRect(*generaciones);
    const bool scrolls = driver::contentSize(*generaciones).height > client.height;
    key({Key::PageDown});
    if (scrolls) {
        EXPECT_EQ(generaciones->generacion(), 0);
        EXPECT_GT(driver::scrollPosition(*generaciones).top, client.height / 2);
        key({Key::PageUp});
        EXPECT_EQ(generaciones->generacion(), 0);
        EXPECT_EQ(driver::scrollPosition(*generaciones).top, 0);
    } else {
        EXPECT_EQ(generaciones->generacion(), 1);
        key({Key::PageUp});
        EXPECT_EQ(generaciones->generacion(), 0);
    }
    key({Key::Right});
    EXPECT_EQ(generaciones->generacion(), 1) << "the arrows step wherever the window is";
}

// Opened again after it was scrolled and closed, the window opens at its top, as it did first.
TEST_F(Generations, OpenedAgainItOpensAtItsTop) {
    press();
    open();
    ASSERT_TRUE(generaciones->isVisible());
    key({Key::PageDown});
    driver::pressKey(*generaciones, driver::Key::Escape);
    driver::processMessages(*app);
    ASSERT_FALSE(generaciones->isVisible());
    open();
    EXPECT_EQ(driver::scrollPosition(*generaciones), (win::Point{0, 0}));
}

// The first mating of generation 0 is the press's own: same parents, site and children.
TEST_F(Generations, ItsFirstMatingIsWhatThePressShows) {
    press();
    open();
    key({Key::Right});
    const TCruceGeneracion& c = generaciones->evolucion().generaciones()[0].cruces.at(0);
    EXPECT_EQ(conv::intToText(c.padre1), text("P1"));
    EXPECT_EQ(conv::intToText(c.padre2), text("P2"));
    EXPECT_EQ(conv::intToText(c.cruzan ? c.sitio : 6), text("Pcruce1"));
    EXPECT_EQ(bits(c.hijo1, 6), shown().child1);
    EXPECT_EQ(bits(c.hijo2, 6), shown().child2);
}

// Presses show what an engine of the test's own shows, whatever the window did between them;
// each starts the window again at generation 0 of its population.
TEST_F(Generations, PressesAreTheSameWithItAsWithout) {
    Reference reference;
    press();
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
    open();
    key({Key::End});
    ASSERT_EQ(made(), 51);
    for (int more = 0; more < 2; ++more) {
        driver::clickWithMouse(*ventana, ventana->Todo_boton);
        driver::processMessages(*app);
        EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
        EXPECT_EQ(generaciones->generacion(), 0);
        EXPECT_EQ(made(), 1);
        EXPECT_EQ(bits(generaciones->evolucion().generaciones()[0].Poblacion[1], 6),
                  text("Memo1").substr(0, 6));
        key({Key::End});
    }
    EXPECT_EQ(app->focusedForm(), ventana);
}

// The generation on screen shows its matings at once. Typed at the last generation, a
// probability draws them again at once; the next generation is made from them as shown.
TEST_F(Generations, AProbabilityTypedAtTheLastGenerationDrawsItsMatingsAgain) {
    press();
    open();
    if (const auto spoken = driver::spokenOf(generaciones->Cruces)) {
        EXPECT_NE(spoken->description.find("Cruce 1: padres 1 (110110) × 6 (110100), corte tras "
                                           "el bit 4"),
                  std::string::npos)
            << spoken->description;
    }
    key({Key::Right});
    const auto& gens = generaciones->evolucion().generaciones();
    driver::typeInto(*generaciones, generaciones->Gen_mut, "1");
    ASSERT_EQ(gens.size(), 2u);
    EXPECT_EQ(gens[0].ProbMut, 0.0f) << "an earlier generation's matings stay";
    EXPECT_EQ(gens[1].ProbMut, 1.0f);
    // Every bit of every child mutated: each child is the complement of a parent's piece.
    std::vector<std::string> children;
    for (const TCruceGeneracion& c : gens[1].cruces) {
        const TIndividuo& p1 = gens[1].Poblacion[c.padre1];
        const int site = c.cruzan ? c.sitio : 6;
        for (int k = 1; k <= site; ++k) {
            EXPECT_NE(c.hijo1.Cromosoma[k], p1.Cromosoma[k]);
            EXPECT_TRUE(c.mutado1[k]);
        }
        children.push_back(bits(c.hijo1, 6));
        children.push_back(bits(c.hijo2, 6));
    }
    if (const auto spoken = driver::spokenOf(generaciones->Cruces)) {
        EXPECT_NE(spoken->description.find("Pro Mut 1"), std::string::npos) << spoken->description;
    }
    driver::typeInto(*generaciones, generaciones->Gen_mut, "abc");  // waits for the next move
    EXPECT_EQ(gens[1].ProbMut, 1.0f);
    driver::typeInto(*generaciones, generaciones->Gen_mut, local("1.0"));
    driver::clickWithMouse(*generaciones, generaciones->Siguiente);
    ASSERT_EQ(gens.size(), 3u);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(bits(gens[2].Poblacion[i], 6), children[static_cast<std::size_t>(i - 1)]) << i;
    }
}

// Final goes to the number to reach at once, as End does; a smaller number typed takes the
// window back to it, and the caption never shows a generation past it.
TEST_F(Generations, FinalGoesToTheNumberToReachAndASmallerNumberTakesTheWindowBack) {
    press();
    open();
    generaciones->Gen_num.setText("6");
    driver::clickWithMouse(*generaciones, generaciones->Final);
    EXPECT_EQ(generaciones->generacion(), 6);
    EXPECT_EQ(made(), 7);
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 6 de 6");
    generaciones->Gen_num.setText(" 3");
    key({Key::Right});
    EXPECT_EQ(generaciones->generacion(), 3);
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 3 de 3");
    generaciones->Gen_num.setText("8 ");
    key({Key::Right});
    EXPECT_EQ(generaciones->generacion(), 4);
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 4 de 8");
}

TEST_F(Generations, ABoxThatDoesNotConvertShowsItsMessageAndChangesNothing) {
    press();
    open();
    const struct {
        win::Edit* box;
        const char* text;
        const char* message;
    } cases[] = {
        {&generaciones->Gen_cruce, "abc", "Pro Cruce debe ser un número, como 0.6."},
        {&generaciones->Gen_mut, "0,1,2", "Pro Mut debe ser un número, como 0.05."},
        {&generaciones->Gen_num, "x", "El número de generaciones va de 1 a 1000."},
        {&generaciones->Gen_num, "0", "El número de generaciones va de 1 a 1000."},
        {&generaciones->Gen_num, "1001", "El número de generaciones va de 1 a 1000."},
    };
    for (const auto& c : cases) {
        const std::string before = c.box->text();
        // The example in the locale's separator; the sentence's own period stays.
        const std::string written = c.message;
        const std::string message = local(written.substr(0, written.size() - 1)) + ".";
        c.box->setText(c.text);
        // "Siguiente" clicked, and End's handler run as the key runs it.
        const std::function<void()> actions[] = {
            [&] { driver::clickWithMouse(*generaciones, generaciones->Siguiente); },
            [&] { app->handle([&] { generaciones->UltimoClick(); }); }};
        for (const auto& action : actions) {
            const std::optional<std::string> shownText = catchErrorBox(action);
            EXPECT_EQ(shownText, message) << c.text;
            EXPECT_EQ(made(), 1) << c.text;
            EXPECT_EQ(generaciones->generacion(), 0) << c.text;
        }
        c.box->setText(before);
    }
}

// A schema typed shows at once where it reads; one of another form is refused at the next move
// or copy with its message, and nothing changes; an empty box is no schema. A row chosen marks
// its instances' fixed bits in the generation's table.
TEST_F(Generations, TheSchemaBoxesAndTheirTable) {
    press();
    open();
    driver::typeInto(*generaciones, generaciones->Esq_2, "0*****");
    if (const auto spoken = driver::spokenOf(generaciones->Esquemas)) {
        EXPECT_NE(spoken->description.find("Esquema 0*****: orden 1, longitud 0"),
                  std::string::npos)
            << spoken->description;
    }
    key({Key::C, true});
    const std::string copiedBefore = driver::clipboardText(*app);
    EXPECT_NE(copiedBefore.find("Generación\t1*****\t0*****\t1****0\n"), std::string::npos);
    generaciones->Esq_3.setText("1***");
    for (const std::function<void()>& action :
         {std::function<void()>(
              [&] { driver::clickWithMouse(*generaciones, generaciones->Siguiente); }),
          std::function<void()>([&] { app->handle([&] { generaciones->CopiarClick(); }); })}) {
        EXPECT_EQ(catchErrorBox(action), "Un esquema tiene 6 símbolos, cada uno 0, 1 o *.");
        EXPECT_EQ(made(), 1);
        EXPECT_EQ(generaciones->generacion(), 0);
        EXPECT_EQ(driver::clipboardText(*app), copiedBefore);
    }
    generaciones->Esq_3.setText("");
    key({Key::C, true});
    EXPECT_NE(driver::clipboardText(*app).find("Generación\t1*****\t0*****\n"), std::string::npos)
        << "an empty box is no schema";
    const auto marks = [&] {
        int n = 0;
        for (const win::Shape& s : generaciones->Tabla.drawing().shapes) {
            n += s.kind == win::Shape::Kind::Rectangle && s.fill == win::Color::rgb(255, 214, 0);
        }
        return n;
    };
    EXPECT_EQ(marks(), 0);
    const win::Drawing& table = generaciones->Esquemas.drawing();
    const auto row = std::find_if(table.regions.begin(), table.regions.end(),
                                  [](const win::Region& r) { return r.name == "esquema 1"; });
    ASSERT_NE(row, table.regions.end());
    driver::clickCanvas(*generaciones, generaciones->Esquemas,
                        {(row->area.points[0].x + row->area.points[1].x) / 2,
                         (row->area.points[0].y + row->area.points[1].y) / 2});
    driver::processMessages(*app);
    EXPECT_EQ(marks(), 6) << "1***** has six instances in the first population, one bit each";
}

TEST_F(Generations, CtrlCCopiesTheGenerationItsMatingsAndTheHistory) {
    press();
    open();
    key({Key::Right});
    key({Key::Left});
    key({Key::C, true});
    const std::string copied = driver::clipboardText(*app);
    const std::vector<TEsquema> schemata = {*LeerEsquema("1*****", 6), *LeerEsquema("*10***", 6),
                                            *LeerEsquema("1****0", 6)};
    EXPECT_EQ(copied, TextoGeneraciones(generaciones->evolucion(), 0, 50, separator(),
                                        TFilasEsquemas(generaciones->evolucion(), schemata)));
    EXPECT_EQ(copied.substr(0, copied.find('\n')), "Pulsación 1, generación 0 de 50");
    std::vector<std::string> headers;
    std::istringstream in(copied);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Individuo\t", 0) == 0 || line.rfind("Cruce\t", 0) == 0 ||
            line.rfind("Generación\t", 0) == 0 || line.rfind("Esquema\t", 0) == 0) {
            headers.push_back(line.substr(0, line.find('\t')));
        }
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"Individuo", "Cruce", "Generación", "Esquema",
                                                 "Generación"}));
    EXPECT_NE(copied.find("1\t1\t6\tsí\t4\t1 1 0 1 0 0\t1 1 0 1 1 0\t\t\n"), std::string::npos);
    driver::clickWithMouse(*generaciones, generaciones->Copiar_grafico);
    EXPECT_EQ(driver::clipboardImageSize(*app), generaciones->Grafico.size());
}

// As in the step window: a step by hand while playing goes on playing from that generation, a
// whole interval later; a step by hand to the number to reach ends playback.
TEST_F(Generations, AStepByHandWhilePlayingGoesOnFromThereAndTheLastEndsIt) {
    using namespace std::chrono;
    press();
    open();
    key({Key::P});
    ASSERT_EQ(generaciones->Reproducir.caption(), "Pausa");
    // Most of an interval passes before the step: a tick of the old interval would come soon.
    EXPECT_FALSE(steps::waitUntil(
        *app, [&] { return generaciones->generacion() != 0; },
        milliseconds(TVentanaGeneraciones::kIntervalo * 6 / 10)));
    key({Key::Right});
    const auto stepped = steady_clock::now();
    EXPECT_EQ(generaciones->generacion(), 1);
    EXPECT_EQ(generaciones->Reproducir.caption(), "Pausa") << "still playing";
    ASSERT_TRUE(steps::waitUntil(
        *app, [&] { return generaciones->generacion() == 2; }, seconds(10)));
    EXPECT_GE(steady_clock::now() - stepped, milliseconds(TVentanaGeneraciones::kIntervalo * 3 / 4))
        << "the interval starts again from the step";
    generaciones->Gen_num.setText("3");
    key({Key::Right});
    EXPECT_EQ(generaciones->generacion(), 3);
    EXPECT_EQ(generaciones->Reproducir.caption(), "Reproducir") << "ended at the number to reach";
}

TEST_F(Generations, PlaybackStopsAtTheNumberToReach) {
    press();
    open();
    generaciones->Gen_num.setText("2");
    key({Key::P});
    EXPECT_EQ(generaciones->Reproducir.caption(), "Pausa");
    EXPECT_TRUE(steps::waitUntil(
        *app, [&] { return generaciones->Reproducir.caption() == "Reproducir"; },
        std::chrono::seconds(10)));
    EXPECT_EQ(generaciones->generacion(), 2);
    EXPECT_EQ(made(), 3);
    driver::pressCloseBox(*generaciones);
    driver::processMessages(*app);
    EXPECT_FALSE(generaciones->isVisible());
}

}  // namespace

namespace {

// "Ejemplo del libro" fills the boxes with the textbook's example and starts the window from
// it, with or without a press before; its copy gives the book's figures.
TEST_F(Generations, TheTextbooksExampleFillsTheBoxesAndStartsFromThem) {
    open();
    ASSERT_TRUE(generaciones->Libro.isEnabled());
    driver::clickWithMouse(*generaciones, generaciones->Libro);
    driver::processMessages(*app);
    EXPECT_EQ(generaciones->Gen_pob.text(), "01101 11000 01000 10011");
    EXPECT_EQ(generaciones->Gen_cruce.text(), "1");
    EXPECT_EQ(generaciones->Gen_mut.text(), local("0.001"));
    EXPECT_EQ(generaciones->Esq_1.text(), "1****");
    EXPECT_EQ(generaciones->Esq_2.text(), "*10**");
    EXPECT_EQ(generaciones->Esq_3.text(), "1***0");
    EXPECT_EQ(generaciones->Generacion.caption(), "Población propia, generación 0 de 50");
    EXPECT_TRUE(generaciones->Siguiente.isEnabled());
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(generaciones->evolucion().NumInd(), 4);
    key({Key::C, true});
    const std::string copied = driver::clipboardText(*app);
    EXPECT_EQ(copied.substr(0, copied.find('\n')), "Población propia, generación 0 de 50");
    EXPECT_NE(copied.find(local("Suma\t\t\t1170\t1\t4\t")), std::string::npos) << copied;
    EXPECT_NE(copied.find(local("Promedio\t\t\t292.5\t")), std::string::npos) << copied;
    EXPECT_NE(copied.find(local("1****\t1\t0\t0\t2\t468.5\t3.2034188034188")), std::string::npos)
        << copied;
    EXPECT_NE(copied.find(local("1***0\t2\t4\t3\t1\t576\t1.96923076923077\t")), std::string::npos)
        << copied;
    // The same again from the menu, after a press: the press is left behind.
    press();
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 0 de 50");
    EXPECT_EQ(generaciones->Gen_pob.text(), "");
    driver::clickWithMouse(*generaciones, generaciones->Libro);
    driver::processMessages(*app);
    EXPECT_EQ(generaciones->Generacion.caption(), "Población propia, generación 0 de 50");
}

// A population typed in starts the window by Reiniciar or Enter in its box; one of another
// form is refused with its message and nothing changes; a schema must then have its length.
// The main window's sequence is untouched: the next press is the one it would have been.
TEST_F(Generations, APopulationTypedInStartsByReiniciarOrEnter) {
    Reference reference;
    open();
    driver::typeInto(*generaciones, generaciones->Esq_1, "1***");
    driver::typeInto(*generaciones, generaciones->Esq_2, "");
    driver::typeInto(*generaciones, generaciones->Esq_3, "*10*");
    driver::typeInto(*generaciones, generaciones->Gen_pob, "0110 1001 1111 0000");
    driver::pressKey(*generaciones, driver::Key::Enter);
    driver::processMessages(*app);
    EXPECT_EQ(generaciones->Generacion.caption(), "Población propia, generación 0 de 50");
    EXPECT_EQ(generaciones->evolucion().LongCad(), 4);
    driver::clickWithMouse(*generaciones, generaciones->Final);
    driver::processMessages(*app);
    EXPECT_EQ(made(), 51);

    const std::string before = generaciones->Generacion.caption();
    for (const char* bad :
         {"0110", "011 101 110", "0110 011", "01 10", "0120 0110", "10101010101 01010101010"}) {
        generaciones->Gen_pob.setText(bad);
        const std::optional<std::string> shownText =
            catchErrorBox([&] { driver::clickWithMouse(*generaciones, generaciones->Reiniciar); });
        EXPECT_EQ(shownText,
                  "La población son de 2 a 10 cadenas de 0 y 1, en número par, todas de la misma "
                  "longitud, de 3 a 10 bits.")
            << bad;
        EXPECT_EQ(made(), 51) << bad;
        EXPECT_EQ(generaciones->Generacion.caption(), before) << bad;
    }
    generaciones->Gen_pob.setText("01101 11000");
    const std::optional<std::string> shownText =
        catchErrorBox([&] { driver::clickWithMouse(*generaciones, generaciones->Reiniciar); });
    EXPECT_EQ(shownText, "Un esquema tiene 5 símbolos, cada uno 0, 1 o *.");
    EXPECT_EQ(made(), 51);
    EXPECT_EQ(generaciones->evolucion().LongCad(), 4);

    press();
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
    EXPECT_EQ(generaciones->Generacion.caption(), "Pulsación 1, generación 0 de 50");
}

}  // namespace
