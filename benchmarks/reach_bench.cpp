// A window that scrolls, on a classroom projector's 1366 x 768 screen on the offscreen
// platform: "Generaciones" at 200 %, generation 8 of 30 made with Pro Mut 0.05 on screen, one
// screen of it scrolled down and back by its scroll bar, each to the window painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <chrono>

#include "OnScreen.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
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

void BM_ScrollOneScreen(benchmark::State& state) {
    TMotor motor;
    TAula aula(*app, motor);
    aula.CrearVentanasDeClase();
    aula.ventana().show();
    aula.Correr();
    aula.AbrirGeneraciones();
    TVentanaGeneraciones& generaciones = *aula.generaciones();
    generaciones.Gen_mut.setText("0.05");
    generaciones.Gen_num.setText("30");
    app->handle([&] { generaciones.UltimoClick(); });
    app->handle([&] { generaciones.PrimeroClick(); });
    for (int g = 0; g < 8; ++g) {
        app->handle([&] { generaciones.SiguienteClick(); });
    }
    for (int step = 0; step < 4; ++step) {
        generaciones.zoomIn();
    }
    if (generaciones.zoom() != 200) {
        state.SkipWithError("the screen does not take 200 %");
        return;
    }
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("VentanaGeneraciones")) {
            window = w;
        }
    }
    auto* scroll = window != nullptr ? window->findChild<QScrollArea*>() : nullptr;
    (void)QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    QScrollBar* bar = scroll != nullptr ? scroll->verticalScrollBar() : nullptr;
    if (bar == nullptr || bar->maximum() < scroll->viewport()->height()) {
        state.SkipWithError("the window does not scroll a screen");
        return;
    }
    PaintWatch watch;
    scroll->widget()->installEventFilter(&watch);
    bool down = true;
    for (auto _ : state) {
        const int paints = watch.paints;
        const Clock::time_point start = Clock::now();
        bar->setValue(down ? scroll->viewport()->height() : 0);
        down = !down;
        while (watch.paints == paints) {
            QApplication::processEvents();  // the turn that paints returns once all is painted
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    scroll->widget()->removeEventFilter(&watch);
}
BENCHMARK(BM_ScrollOneScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runOnScreen(argc, argv, CRUCE_PROJECTOR_SCREEN, app);
}
