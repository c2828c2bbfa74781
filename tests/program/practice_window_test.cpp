// "Práctica" through the window library's API and driver, the same on every back end: how it
// opens, an exercise answered with the keys, a wrong answer corrected, answers given by a press
// on the picture at 100 % and zoomed, the series of exercises, its boxes, and that the main
// window's presses show what they show without it.
#include <algorithm>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "Reference.h"
#include "convert/NumberText.h"
#include "ui/vistas/Ruleta.h"

namespace {

using win::Key;

class Practice : public DriverTest {
  protected:
    void open() {
        driver::pressShortcut(*ventana, {Key::F5});
        driver::processMessages(*app);
    }
    // Typed into the answer box, then Enter.
    void answer(const std::string& typed) {
        practica->Respuesta.setText(typed);
        driver::pressKey(*practica, driver::Key::Enter);
        driver::processMessages(*app);
    }
    // A click at the middle of the picture's region of that name.
    void clickRegion(const std::string& name) {
        const win::Drawing& d = practica->Dibujo.drawing();
        const auto found = std::find_if(d.regions.begin(), d.regions.end(),
                                        [&](const win::Region& r) { return r.name == name; });
        ASSERT_NE(found, d.regions.end()) << name;
        const win::Shape& a = found->area;
        const win::PointF at = a.kind == win::Shape::Kind::Sector
                                   ? EnRueda(a.start + a.sweep / 2, a.radius * 0.6, a.points[0])
                                   : win::PointF{(a.points[0].x + a.points[1].x) / 2,
                                                 (a.points[0].y + a.points[1].y) / 2};
        ASSERT_EQ(win::regionAt(d, at), name);
        driver::clickCanvas(*practica, practica->Dibujo, at);
        driver::processMessages(*app);
    }
    std::string correction() const { return practica->Correccion.caption(); }
    bool startsWith(const std::string& text, const std::string& start) const {
        return text.rfind(start, 0) == 0;
    }
};

TEST_F(Practice, F5OpensTheFirstExerciseAtItsFirstQuestion) {
    open();
    ASSERT_TRUE(practica->isVisible());
    EXPECT_EQ(practica->caption(), "Práctica");
    EXPECT_EQ(practica->Paso.caption(), "Ejercicio 1 · Pregunta 1 de 8");
    EXPECT_EQ(practica->Pregunta.caption(),
              "¿Cuál es el fitness del individuo 1? Su cromosoma es 110110, y su fitness es el "
              "cuadrado de su valor.");
    EXPECT_EQ(practica->Puntos.caption(), "Aciertos: 0 de 0");
    EXPECT_EQ(driver::focusedControl(*app), &practica->Respuesta);
    const std::string sep = conv::utf8(separator());
    EXPECT_EQ(practica->Prac_cruce.text(), "0" + sep + "6");
    EXPECT_EQ(practica->Prac_mut.text(), "0" + sep + "1");
    if (const auto spoken = driver::spokenOf(practica->Dibujo)) {
        EXPECT_EQ(spoken->name, "Dibujo de la pregunta");
    }
    // The picture does not give the answer away.
    for (const win::Shape& s : practica->Dibujo.drawing().shapes) {
        EXPECT_NE(s.text, "2916");
    }
}

// Each answer typed and checked with Enter; Enter again goes on to the next question.
TEST_F(Practice, AWholeExerciseAnsweredRightScoresAll) {
    open();
    const std::vector<std::string> right = {"2916",          "1",       "6", "si", "4",
                                            "110100 110110", "ninguno", "3"};
    for (std::size_t i = 0; i < right.size(); ++i) {
        answer(right[i]);
        EXPECT_TRUE(startsWith(correction(), "Correcto: ")) << i << ": " << correction();
        // The picture painted again only where the answer changed it shows all of it right.
        EXPECT_EQ(steps::differsFromWhole(*app, practica->Dibujo), "") << i;
        if (i + 1 < right.size()) {
            driver::pressKey(*practica, driver::Key::Enter);
            driver::processMessages(*app);
            EXPECT_EQ(practica->Paso.caption(),
                      "Ejercicio 1 · Pregunta " + std::to_string(i + 2) + " de 8");
            EXPECT_EQ(steps::differsFromWhole(*app, practica->Dibujo), "") << i + 1;
        }
    }
    EXPECT_EQ(practica->Puntos.caption(), "Aciertos: 8 de 8");
    EXPECT_NE(correction().find("Ejercicio 1 terminado: 8 de 8."), std::string::npos)
        << correction();
    EXPECT_FALSE(practica->Siguiente.isEnabled());
}

// The right answer replaces the wrong one: the picture shows the decision taken, and the next
// question stands on it.
TEST_F(Practice, AWrongAnswerIsCorrectedAndTheNextQuestionStandsOnTheRightState) {
    open();
    answer("cuarenta");
    EXPECT_TRUE(
        startsWith(correction(), "No se cuenta: la respuesta es un número entero de 0 a 3969"))
        << correction();
    EXPECT_EQ(practica->Puntos.caption(), "Aciertos: 0 de 0");
    practica->Siguiente.click();
    driver::processMessages(*app);
    EXPECT_EQ(practica->Paso.caption(), "Ejercicio 1 · Pregunta 1 de 8")
        << "not before it is answered";

    answer("2900");
    EXPECT_TRUE(startsWith(correction(), "No: la respuesta es «2916».")) << correction();
    const auto& shapes = practica->Dibujo.drawing().shapes;
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(),
                            [](const win::Shape& s) { return s.text == "2916"; }));
    EXPECT_EQ(practica->Puntos.caption(), "Aciertos: 0 de 1");

    driver::clickWithMouse(*practica, practica->Siguiente);
    answer("3");  // the first throw falls on individual 1
    EXPECT_TRUE(startsWith(correction(), "No: la respuesta es «1».")) << correction();
    driver::clickWithMouse(*practica, practica->Solucion);
    EXPECT_EQ(practica->Paso.caption(), "Ejercicio 1 · Pregunta 2 de 8") << "already answered";
    driver::clickWithMouse(*practica, practica->Siguiente);
    driver::clickWithMouse(*practica, practica->Solucion);
    EXPECT_TRUE(startsWith(correction(), "La solución es «6».")) << correction();
    EXPECT_EQ(practica->Puntos.caption(), "Aciertos: 0 de 3");
}

// A slice, a gap and a child's bit give the answer as typing it would, at every zoom; a slice
// is chosen and marked, and Enter checks it.
TEST_F(Practice, APressOnThePictureAnswersAtOneHundredPercentAndZoomed) {
    open();
    for (const bool zoomed : {false, true}) {
        if (zoomed) {
            practica->zoomIn();
            driver::processMessages(*app);
            if (practica->zoom() == 100) {
                GTEST_SKIP() << "the work area holds the window at no larger zoom";
            }
            practica->Otro.click();
            driver::processMessages(*app);
        }
        SCOPED_TRACE(practica->zoom());
        driver::clickWithMouse(*practica, practica->Solucion);
        driver::clickWithMouse(*practica, practica->Siguiente);
        const std::string& individual = practica->practica().pregunta().respuesta;
        clickRegion(NombreDeTramo(std::stoi(individual)));
        EXPECT_EQ(correction(), "") << "a slice only chooses";
        EXPECT_EQ(practica->Respuesta.text(), individual);
        EXPECT_EQ(practica->practica().borrador().elegido, std::stoi(individual));
        driver::pressKey(*practica, driver::Key::Enter);
        driver::processMessages(*app);
        EXPECT_TRUE(startsWith(correction(), "Correcto: ")) << correction();
        for (int i = 0; i < 3; ++i) {
            driver::clickWithMouse(*practica, practica->Siguiente);
            driver::clickWithMouse(*practica, practica->Solucion);
        }
        driver::clickWithMouse(*practica, practica->Siguiente);
        ASSERT_EQ(practica->practica().pregunta().forma, Forma::Hijos);
        clickRegion("hijo 1 bit 2");
        clickRegion("hijo 2 bit 6");
        EXPECT_EQ(practica->Respuesta.text(), "010000 000001");
        EXPECT_EQ(correction(), "") << "a bit only writes the answer";
        clickRegion("hijo 1 bit 2");
        EXPECT_EQ(practica->Respuesta.text(), "000000 000001");
        EXPECT_EQ(steps::differsFromWhole(*app, practica->Dibujo), "") << "after the bits";
    }
}

// Where the window scrolls (a phone, a zoom), the verdict comes into view when a check or the
// solution gives it, and the next question with its box when the window moves on.
TEST_F(Practice, TheVerdictAndTheNextQuestionComeIntoView) {
    open();
    for (int i = 0; i < 4; ++i) {
        practica->zoomIn();
    }
    driver::processMessages(*app);
    const auto inView = [&](const win::Control& control) {
        const win::Point at = driver::scrollPosition(*practica);
        const win::Rect client = driver::clientRect(*practica);
        const win::Size content = driver::contentSize(*practica);
        // What shows of the content: the client area, less a scroll bar where it scrolls.
        const int shownHeight = client.height - (content.width > client.width ? 20 : 0);
        const int top = control.position().top, bottom = top + control.size().height;
        return top >= at.top && std::min(bottom, top + shownHeight) <= at.top + shownHeight;
    };
    answer("no es un número");
    EXPECT_TRUE(startsWith(correction(), "No se cuenta: ")) << correction();
    EXPECT_TRUE(inView(practica->Correccion)) << "after a refused answer";
    driver::clickWithMouse(*practica, practica->Solucion);
    driver::processMessages(*app);
    EXPECT_TRUE(inView(practica->Correccion)) << "after the solution";
    driver::pressKey(*practica, driver::Key::Enter);  // the next question
    driver::processMessages(*app);
    EXPECT_TRUE(inView(practica->Pregunta));
    EXPECT_TRUE(inView(practica->Respuesta));
    // A slice chosen on the picture, below the verdict where the window scrolls, then Enter.
    clickRegion(NombreDeTramo(std::stoi(practica->practica().pregunta().respuesta)));
    driver::pressKey(*practica, driver::Key::Enter);
    driver::processMessages(*app);
    EXPECT_TRUE(startsWith(correction(), "Correcto: ")) << correction();
    EXPECT_TRUE(inView(practica->Correccion)) << "after a check";
    practica->zoomReset();
}

TEST_F(Practice, AGapPlacesTheCut) {
    open();
    for (int i = 0; i < 4; ++i) {
        driver::clickWithMouse(*practica, practica->Solucion);
        driver::clickWithMouse(*practica, practica->Siguiente);
    }
    ASSERT_EQ(practica->practica().pregunta().forma, Forma::Sitio);
    clickRegion("corte 2");
    EXPECT_EQ(practica->Respuesta.text(), "2");
    EXPECT_EQ(correction(), "") << "a gap only chooses";
    const auto& shapes = practica->Dibujo.drawing().shapes;
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(),
                            [](const win::Shape& s) { return s.text == "¿tras el bit 2?"; }));
    driver::clickWithMouse(*practica, practica->Comprobar);
    EXPECT_TRUE(startsWith(correction(), "No: la respuesta es «4».")) << correction();
}

// "Otro ejercicio" and its keys go through the series in order; a box that does not convert
// says so and leaves the series where it was.
TEST_F(Practice, OtroGivesTheSeriesInOrder) {
    open();
    EXPECT_EQ(practica->practica().ejercicio(), 1);
    driver::pressShortcut(*practica, practica->teclaOtro());
    driver::processMessages(*app);
    EXPECT_EQ(practica->practica().ejercicio(), 2);
    EXPECT_EQ(practica->practica().pregunta().individuo, 2);
    practica->Prac_mut.setText("abc");
    const auto error = catchErrorBox([&] { practica->Otro.click(); });
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(practica->practica().ejercicio(), 2);
    practica->Prac_mut.setText("0" + conv::utf8(separator()) + "1");
    practica->Otro.click();
    driver::processMessages(*app);
    EXPECT_EQ(practica->practica().ejercicio(), 3);
    EXPECT_EQ(practica->practica().preguntas().size(), 7u) << "the third does not cross";
}

// The practice's source is its own: presses show what an engine of the test's own shows,
// whatever the practice did before and between them.
TEST_F(Practice, PressesAreTheSameWithItAsWithout) {
    Reference reference;
    open();
    answer("2916");
    practica->Otro.click();
    driver::processMessages(*app);
    for (int more = 0; more < 2; ++more) {
        driver::clickWithMouse(*ventana, ventana->Todo_boton);
        driver::processMessages(*app);
        EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
        practica->Otro.click();
        driver::processMessages(*app);
    }
    EXPECT_EQ(practica->practica().ejercicio(), 4);
}

TEST_F(Practice, EscapeClosesIt) {
    open();
    driver::pressKey(*practica, driver::Key::Escape);
    driver::processMessages(*app);
    EXPECT_FALSE(practica->isVisible());
    open();
    EXPECT_EQ(practica->practica().ejercicio(), 1) << "opened again where it was left";
}

}  // namespace
