// A window that scrolls, on a classroom projector's 1366 x 768 screen on the offscreen
// platform: "Generaciones" at 200 %, generation 8 of 30 made with Pro Mut 0.05 on screen, one
// screen of it scrolled down and back by its scroll bar, each to the window painted. And on a
// 390 x 844 phone, "Generaciones" at 200 % after a press: the phone turned sideways and back,
// each to the window arranged again and painted.
#include <benchmark/benchmark.h>

#include <qpa/qplatformnativeinterface.h>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <chrono>
#include <functional>
#include <string>

#include "OnScreen.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/VentanasDeClase.h"
#include "window/Window.h"

namespace {

win::Application* app = nullptr;
using Clock = std::chrono::steady_clock;

// Counts the paints of the area the controls stand in: the window's repaint after a scroll
// starts with it and paints the controls in it within the same turn of the loop.
class PaintWatch : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Each iteration's change, alternately one way (true) and back, timed to the content painted
// again: the turn of the loop that paints returns once all is painted.
void timeEachToPainted(benchmark::State& state, QWidget& content,
                       const std::function<void(bool)>& change) {
    PaintWatch watch;
    content.installEventFilter(&watch);
    bool oneWay = true;
    for (auto _ : state) {
        const int paints = watch.paints;
        const Clock::time_point start = Clock::now();
        change(oneWay);
        oneWay = !oneWay;
        while (watch.paints == paints && Clock::now() - start < std::chrono::seconds(2)) {
            QApplication::processEvents();
        }
        if (watch.paints == paints) {
            state.SkipWithError("the change painted nothing");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    content.removeEventFilter(&watch);
}

QWidget* windowNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name)) {
            return w;
        }
    }
    return nullptr;
}

// The offscreen platform's screen given another size, as a phone's turn gives its one: the
// same screen, so that the program hears of it as it would of a turn.
void resizeScreen(int width, int height) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
    auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    QJsonObject configuration = get(native);
    QJsonArray screens = configuration[QStringLiteral("screens")].toArray();
    QJsonObject screen = screens[0].toObject();
    screen[QStringLiteral("width")] = width;
    screen[QStringLiteral("height")] = height;
    screens[0] = screen;
    configuration[QStringLiteral("screens")] = screens;
    set(configuration, native);
    QApplication::processEvents();
}

// A press, then "Generaciones" open and zoomed in four steps.
void openGenerations(TAula& aula) {
    aula.CrearVentanasDeClase();
    aula.ventana().show();
    aula.Correr();
    aula.Abrir(TVentanaGeneraciones::kNombre);
    for (int step = 0; step < 4; ++step) {
        aula.de<TVentanaGeneraciones>()->zoomIn();
    }
}

void BM_ScrollOneScreen(benchmark::State& state) {
    TMotor motor;
    TAula aula(*app, motor);
    openGenerations(aula);
    TVentanaGeneraciones& generaciones = *aula.de<TVentanaGeneraciones>();
    generaciones.Gen_mut.setText("0.05");
    generaciones.Gen_num.setText("30");
    app->handle([&] { generaciones.UltimoClick(); });
    app->handle([&] { generaciones.PrimeroClick(); });
    for (int g = 0; g < 8; ++g) {
        app->handle([&] { generaciones.SiguienteClick(); });
    }
    if (generaciones.zoom() != 200) {
        state.SkipWithError("the screen does not take 200 %");
        return;
    }
    QWidget* window = windowNamed("VentanaGeneraciones");
    auto* scroll = window != nullptr ? window->findChild<QScrollArea*>() : nullptr;
    (void)QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    QScrollBar* bar = scroll != nullptr ? scroll->verticalScrollBar() : nullptr;
    if (bar == nullptr || bar->maximum() < scroll->viewport()->height()) {
        state.SkipWithError("the window does not scroll a screen");
        return;
    }
    timeEachToPainted(state, *scroll->widget(),
                      [&](bool down) { bar->setValue(down ? scroll->viewport()->height() : 0); });
}
BENCHMARK(BM_ScrollOneScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The argument: the generation the window shows, reached by End.
void BM_TurnOfThePhone(benchmark::State& state) {
    const QRect projector = QGuiApplication::primaryScreen()->geometry();
    resizeScreen(390, 844);
    {
        TMotor motor;
        TAula aula(*app, motor);
        openGenerations(aula);
        TVentanaGeneraciones& generaciones = *aula.de<TVentanaGeneraciones>();
        if (state.range(0) > 0) {
            generaciones.Gen_num.setText(std::to_string(state.range(0)));
            app->handle([&] { generaciones.UltimoClick(); });
        }
        QWidget* window = windowNamed("VentanaGeneraciones");
        auto* scroll = window != nullptr ? window->findChild<QScrollArea*>() : nullptr;
        if (generaciones.zoom() != 200 || scroll == nullptr ||
            generaciones.generacion() != state.range(0)) {
            state.SkipWithError("the phone does not take 200 % at that generation");
        } else {
            (void)QTest::qWaitForWindowExposed(window);
            QApplication::processEvents();
            timeEachToPainted(state, *scroll->widget(), [](bool sideways) {
                resizeScreen(sideways ? 844 : 390, sideways ? 390 : 844);
            });
            if (!QGuiApplication::primaryScreen()->availableGeometry().contains(
                    window->frameGeometry())) {
                state.SkipWithError("the window was not arranged for the turned phone");
            }
        }
    }
    resizeScreen(projector.width(), projector.height());
}
BENCHMARK(BM_TurnOfThePhone)
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(41);

}  // namespace

int main(int argc, char** argv) {
    return runOnScreen(argc, argv, CRUCE_PROJECTOR_SCREEN, app);
}
