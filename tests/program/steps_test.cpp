// "Paso a paso" through the window library's API and driver, the same on every back end: how
// it opens, its keys and buttons, how a new press starts it again, what it paints under the
// pointer, its picture on the clipboard, its playback and its zoom.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "Areas.h"
#include "DriverFixture.h"
#include "convert/NumberText.h"
#include "ui/vistas/Pasos.h"

namespace {

using win::Key;
using win::Shortcut;

class Steps : public DriverTest {
  protected:
    void open() {
        driver::pressShortcut(*ventana, {Key::F3});
        driver::processMessages(*app);
    }
    void key(Shortcut keys) {
        driver::pressShortcut(*pasos, keys);
        driver::processMessages(*app);
    }
    void goTo(int stage) {
        key({Key::Home});
        while (pasos->etapa() < stage) {
            key({Key::Right});
        }
    }
    std::string sentence() const { return pasos->Explicacion.caption(); }
    // The point of the drawing a little inside the rim where the pointer points.
    // Inside the slice the throw points at, wherever the picture drawn for its width has the
    // wheel: at the centre of its slices.
    win::PointF underThePointer(double azar) const {
        const win::Drawing& d = pasos->Dibujo.drawing();
        const auto slice = std::find_if(
            d.regions.begin(), d.regions.end(),
            [](const win::Region& r) { return r.area.kind == win::Shape::Kind::Sector; });
        const win::PointF centre =
            slice != d.regions.end() ? slice->area.points.front() : kCentroRuleta;
        const double a = 2 * std::numbers::pi * azar;
        return {centre.x + 0.85 * kRadioRuleta * std::sin(a),
                centre.y - 0.85 * kRadioRuleta * std::cos(a)};
    }
};

TEST_F(Steps, BeforeAnyPressItSaysSoWithItsStepButtonsDisabled) {
    open();
    ASSERT_TRUE(pasos->isVisible());
    // With a start position of 0, rfind can match only at the beginning, so the result 0 means
    // "starts with" and a miss gives npos.
    EXPECT_EQ(sentence().rfind("Aún no se ha pulsado «Correr».", 0), 0u) << sentence();
    for (const win::Button* button : {&pasos->Anterior, &pasos->Siguiente, &pasos->Reproducir}) {
        EXPECT_FALSE(button->isEnabled()) << button->name();
    }
    EXPECT_EQ(driver::focusedControl(*app), &pasos->Cerrar);
    // The keys must be refused as well as the buttons: Right may not leave stage 1, and P may not
    // turn the caption to "Pausa".
    key({Key::Right});
    key({Key::P});
    EXPECT_EQ(pasos->etapa(), 1);
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir");

    // The press comes while the step window is already open, so it has to enable the buttons and
    // replace the sentence without being opened again.
    press();
    driver::processMessages(*app);
    EXPECT_TRUE(pasos->Siguiente.isEnabled());
    EXPECT_EQ(sentence().rfind("La población: 10 individuos", 0), 0u) << sentence();
    EXPECT_EQ(pasos->Paso.caption(), "Paso 1 de 10");
}

TEST_F(Steps, KeysAndButtonsWalkThroughTheStagesAndStopAtTheEnds) {
    press();
    open();
    ASSERT_TRUE(pasos->isVisible());
    EXPECT_EQ(driver::focusedControl(*app), &pasos->Siguiente);
    // Where the window scrolls, the page keys turn its pages instead (Generations tests both).
    const bool scrolls = driver::contentSize(*pasos).height > driver::clientRect(*pasos).height;
    const Key down = scrolls ? Key::Right : Key::PageDown, up = scrolls ? Key::Left : Key::PageUp;
    struct Move {
        const char* what;
        std::function<void()> act;
        int stage;
    };
    const Move moves[] = {
        {"Right", [&] { key({Key::Right}); }, 2},
        {"Page Down", [&] { key({down}); }, 3},
        {"Space on Siguiente", [&] { driver::pressKey(*pasos, driver::Key::Space); }, 4},
        {"Enter on Siguiente", [&] { driver::pressKey(*pasos, driver::Key::Enter); }, 5},
        {"Left", [&] { key({Key::Left}); }, 4},
        {"Page Up", [&] { key({up}); }, 3},
        {"End", [&] { key({Key::End}); }, 10},
        {"Right at the end", [&] { key({Key::Right}); }, 10},
        {"Siguiente at the end", [&] { driver::clickWithMouse(*pasos, pasos->Siguiente); }, 10},
        {"Anterior", [&] { driver::clickWithMouse(*pasos, pasos->Anterior); }, 9},
        {"Home", [&] { key({Key::Home}); }, 1},
        {"Left at the start", [&] { key({Key::Left}); }, 1},
        {"Anterior at the start", [&] { driver::clickWithMouse(*pasos, pasos->Anterior); }, 1},
        {"Siguiente", [&] { driver::clickWithMouse(*pasos, pasos->Siguiente); }, 2},
    };
    for (const Move& move : moves) {
        move.act();
        driver::processMessages(*app);
        EXPECT_EQ(pasos->etapa(), move.stage) << move.what;
        EXPECT_EQ(pasos->Paso.caption(), "Paso " + std::to_string(move.stage) + " de 10")
            << move.what;
        EXPECT_EQ(sentence(), Etapa(ventana->ultimaPulsacion(), move.stage, separator()).frase)
            << move.what;
    }
    const driver::Spoken spoken{"Dibujo del paso", "La ruleta"};
    EXPECT_EQ(driver::spokenOf(pasos->Dibujo).value_or(spoken), spoken);
}

// Each stage's picture is drawn for the window's width, as tall as it needs: the window that
// grows or shrinks with it stays on its screen, its picture no wider than it.
TEST_F(Steps, EveryStageKeepsTheWindowOnItsScreenAndItsPictureWithinIt) {
    press();
    open();
    for (int stage = 1; stage <= kNumEtapas; ++stage) {
        goTo(stage);
        driver::processMessages(*app);
        SCOPED_TRACE("stage " + std::to_string(stage));
        const win::Rect window = driver::windowRect(*pasos);
        EXPECT_TRUE(areas::inside(window, driver::workArea(*pasos)))
            << window.left << "," << window.top << " " << window.width << "x" << window.height;
        EXPECT_LE(driver::contentSize(*pasos).width, driver::clientRect(*pasos).width);
        EXPECT_LE(pasos->Dibujo.drawing().size.width, pasos->Dibujo.width());
    }
}

// Where the window scrolls, a step by a key or a button brings its new sentence into view.
TEST_F(Steps, ANewSentenceComesIntoView) {
    press();
    open();
    for (int i = 0; i < 4; ++i) {
        pasos->zoomIn();
    }
    driver::processMessages(*app);
    if (driver::contentSize(*pasos).height <= driver::clientRect(*pasos).height) {
        GTEST_SKIP() << "the window does not scroll at " << pasos->zoom() << " %";
    }
    const auto sentenceInView = [&] {
        const int top = pasos->Explicacion.position().top - driver::scrollPosition(*pasos).top;
        return top >= 0 &&
               top + pasos->Explicacion.size().height <= driver::clientRect(*pasos).height;
    };
    for (int step = 0; step < 3; ++step) {
        for (int page = 0; page < 6; ++page) {
            key({Key::PageDown});  // down to the picture's foot
        }
        if (step % 2 == 0) {
            key({Key::Right});
        } else {
            driver::clickWithMouse(*pasos, pasos->Siguiente);
        }
        driver::processMessages(*app);
        EXPECT_TRUE(sentenceInView()) << "after step " << pasos->etapa();
    }
    pasos->zoomReset();
}

// The window stays beside the main one: presses show what an engine of the test's own shows,
// and neither the focused-window record nor the typed probabilities change.
TEST_F(Steps, PressesWithItOpenStartItAgainAndLeaveTheMainWindowAlone) {
    // Typed with the decimal sign in use, "0,9" or "0.9", because the box is read back at the end
    // and compared with this same text.
    const std::string cruce = "0" + conv::utf8(separator()) + "9";
    type("Pro_cruce", cruce);
    // The reference must be pressed exactly once for each press of the window. One call more or
    // less and the two would be compared at different presses.
    Reference reference;
    press();
    driver::processMessages(*app);
    ASSERT_EQ(shown(), reference.press(0.9f, 0.0f, separator()));
    open();
    key({Key::End});
    ASSERT_EQ(pasos->etapa(), 10);
    // The first round starts again from stage 10, the second from stage 2, where the click on
    // Siguiente left it.
    for (int more = 0; more < 2; ++more) {
        driver::clickWithMouse(*ventana, ventana->Todo_boton);
        driver::processMessages(*app);
        EXPECT_EQ(shown(), reference.press(0.9f, 0.0f, separator()));
        EXPECT_EQ(pasos->etapa(), 1);
        EXPECT_EQ(sentence(), Etapa(ventana->ultimaPulsacion(), 1, separator()).frase);
        driver::clickWithMouse(*pasos, pasos->Siguiente);
        driver::processMessages(*app);
        EXPECT_EQ(pasos->etapa(), 2);
    }
    EXPECT_EQ(text("Pro_cruce"), cruce);
    EXPECT_EQ(app->focusedForm(), ventana);
}

TEST_F(Steps, AtTheThrowsThePointerShowsTheChosenIndividualsColourAtEveryZoom) {
    press();
    open();
    const TPulsacion& p = ventana->ultimaPulsacion();
    // 100 has to come first: the branch for 125 goes up one zoom step from there, and the window
    // is not set back in between.
    for (int zoom : {100, 125}) {
        if (zoom > 100) {
            const win::Rect work = driver::workArea(*pasos);
            const win::Rect frame = driver::windowRect(*pasos);
            // The frame is scaled before zooming to see whether it would fit: one 800 wide needs a
            // work area of at least 1000 at 125 %. On a smaller screen the test is skipped, after
            // the checks at 100 % have run.
            if (frame.width * zoom / 100 > work.width || frame.height * zoom / 100 > work.height) {
                GTEST_SKIP() << "the screen's work area holds no step window at " << zoom << " %";
            }
            key({Key::Plus, true});
            ASSERT_EQ(pasos->zoom(), zoom);
            EXPECT_EQ(pasos->Dibujo.size(), (win::Size{600, 363}));
        }
        for (int throwNo : {1, 2}) {
            // Throw 1 is stage 3 and throw 2 is stage 4, while selecciones counts from 0.
            goTo(2 + throwNo);
            const TSeleccion& sel = p.selecciones[throwNo - 1];
            const std::optional<win::Color> painted =
                driver::paintedColor(pasos->Dibujo, underThePointer(sel.azar));
            ASSERT_TRUE(painted.has_value());
            EXPECT_EQ(*painted, ColorIndividuo(sel.individuo))
                << "throw " << throwNo << " at " << zoom << " %";
        }
    }
}

TEST_F(Steps, CtrlCCopiesThePictureAsAnImageOfItsSize) {
    press();
    open();
    goTo(2);
    key({Key::C, true});
    EXPECT_EQ(driver::clipboardImageSize(*app), pasos->Dibujo.size());
    // Zooming changes the drawing's size, so the second copy shows that the picture follows the
    // zoom.
    key({Key::Plus, true});
    key({Key::C, true});
    EXPECT_EQ(driver::clipboardImageSize(*app), pasos->Dibujo.size());
}

TEST_F(Steps, PlaybackMovesOnByItselfAndStopsAtTheLastStage) {
    press();
    open();
    // One stage before the end, so a single tick of playback is enough and the ten seconds are
    // only an upper limit.
    goTo(9);
    driver::clickWithMouse(*pasos, pasos->Reproducir);
    EXPECT_EQ(pasos->Reproducir.caption(), "Pausa");
    EXPECT_TRUE(steps::waitUntil(
        *app, [&] { return pasos->etapa() == 10; }, std::chrono::seconds(10)));
    driver::processMessages(*app);
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir") << "stopped at the last stage";
    // At the last stage P plays from the first; P again pauses it there.
    key({Key::P});
    EXPECT_EQ(pasos->etapa(), 1);
    EXPECT_EQ(pasos->Reproducir.caption(), "Pausa");
    key({Key::P});
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir");
    EXPECT_EQ(pasos->etapa(), 1);
}

// A step by hand while playing goes on playing from that stage, a whole interval later; any
// move to the last stage ends playback at once.
TEST_F(Steps, AStepByHandWhilePlayingGoesOnFromThereAndTheLastStageEndsIt) {
    using namespace std::chrono;
    press();
    open();
    key({Key::P});
    ASSERT_EQ(pasos->Reproducir.caption(), "Pausa");
    // Most of an interval passes before the step: a tick of the old interval would come soon.
    EXPECT_FALSE(steps::waitUntil(
        *app, [&] { return pasos->etapa() != 1; },
        milliseconds(TVentanaPasos::kIntervalo * 6 / 10)));
    // The step comes with about four tenths of the old interval left, which is what lets the check
    // below tell a restarted interval from the old one.
    key({Key::Right});
    const auto stepped = steady_clock::now();
    EXPECT_EQ(pasos->etapa(), 2);
    EXPECT_EQ(pasos->Reproducir.caption(), "Pausa") << "still playing";
    ASSERT_TRUE(steps::waitUntil(
        *app, [&] { return pasos->etapa() == 3; }, seconds(10)));
    // With an interval of 1000 ms the old tick would come some 400 ms after the step and a
    // restarted one after 1000 ms. The limit of 750 ms lies between them, with room for the clock
    // being read a little after the key was handled.
    EXPECT_GE(steady_clock::now() - stepped, milliseconds(TVentanaPasos::kIntervalo * 3 / 4))
        << "the interval starts again from the step";
    key({Key::End});
    EXPECT_EQ(pasos->etapa(), 10);
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir") << "ended at once";
    key({Key::P});
    ASSERT_EQ(pasos->Reproducir.caption(), "Pausa");
    // goTo sends Home first, so playback goes on through stage 1 and the steps after it until
    // Right reaches the last stage.
    goTo(10);  // step by step to the last stage
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir");
}

TEST_F(Steps, TheCloseBoxEndsPlaybackAndAPressStartsItAgainStopped) {
    press();
    open();
    key({Key::P});
    ASSERT_EQ(pasos->Reproducir.caption(), "Pausa");
    driver::pressCloseBox(*pasos);
    driver::processMessages(*app);
    EXPECT_FALSE(pasos->isVisible());
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir");

    open();
    key({Key::P});
    // The step to stage 2 is needed: at stage 1 the check after the press could not show that the
    // window went back to the start.
    key({Key::Right});
    ASSERT_EQ(pasos->Reproducir.caption(), "Pausa");
    driver::clickWithMouse(*ventana, ventana->Todo_boton);
    driver::processMessages(*app);
    EXPECT_EQ(pasos->etapa(), 1);
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir");
}

TEST_F(Steps, EscapeClosesItAndEndsItsPlayback) {
    press();
    open();
    key({Key::P});
    ASSERT_EQ(pasos->Reproducir.caption(), "Pausa");
    driver::pressKey(*pasos, driver::Key::Escape);
    driver::processMessages(*app);
    EXPECT_FALSE(pasos->isVisible());
    EXPECT_EQ(pasos->Reproducir.caption(), "Reproducir");
    open();
    EXPECT_TRUE(pasos->isVisible());
    EXPECT_EQ(pasos->etapa(), 1);
}

TEST_F(Steps, TheSentencesReadInTheLocale) {
    press();
    open();
    goTo(3);
    // The decimal sign is taken from the running program, so the test holds for a comma and for a
    // point.
    const std::string sep = conv::utf8(separator());
    EXPECT_NE(
        sentence().find("azar 0" + sep + "08589035 × Suma Fitness 17586 = 1510" + sep + "4677"),
        std::string::npos)
        << sentence();
}

}  // namespace
