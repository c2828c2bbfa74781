// One press of "Correr" through the real main window on the offscreen platform, handler and
// repaint, with the detail window closed and open, beside its floor: the same final texts and
// colours set once each, directly on the same widgets, and the same repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Motor.h"
#include "ui/VentanaDetalle.h"
#include "ui/Ventana_ppal.h"
#include "window/Window.h"

namespace {

win::Application* app = nullptr;

QWidget* mainWidget() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Ventana_ppal")) {
            return w;
        }
    }
    return nullptr;
}

QWidget* detailWidget() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("VentanaDetalle")) {
            return w;
        }
    }
    return nullptr;
}

// What one press leaves on the screen, widget by widget.
struct Screen {
    std::vector<std::pair<QPlainTextEdit*, QString>> memos;
    std::vector<std::pair<QLineEdit*, QString>> boxes;
    std::vector<std::pair<QLabel*, std::pair<QString, QColor>>> labels;
};

Screen record(QWidget* window) {
    Screen s;
    for (const char* name : {"Memo1", "Memo2", "Memo3"}) {
        auto* memo = window->findChild<QPlainTextEdit*>(name);
        s.memos.emplace_back(memo, memo->toPlainText());
    }
    for (const char* name : {"Pad_1", "Pad_2", "Pcruce1", "P1", "P2"}) {
        auto* box = window->findChild<QLineEdit*>(name);
        s.boxes.emplace_back(box, box->text());
    }
    for (int child = 1; child <= 2; ++child) {
        for (int bit = 1; bit <= 6; ++bit) {
            auto* label =
                window->findChild<QLabel*>(QStringLiteral("Hijo%1%2").arg(child).arg(bit));
            s.labels.push_back(
                {label, {label->text(), label->palette().color(QPalette::WindowText)}});
        }
    }
    return s;
}

void BM_PressThroughWindow(benchmark::State& state) {
    TMotor motor;
    TVentana_ppal ventana(*app, motor);
    ventana.show();
    (void)QTest::qWaitForWindowExposed(mainWidget());
    for (auto _ : state) {
        ventana.Todo_boton.click();
        QApplication::processEvents();  // the repaint of what changed
    }
}
BENCHMARK(BM_PressThroughWindow)->Unit(benchmark::kMicrosecond);

// The same press while "Detalle de la pulsación" shows and follows it.
void BM_PressWithDetailOpen(benchmark::State& state) {
    TMotor motor;
    TVentana_ppal ventana(*app, motor);
    TVentanaDetalle detalle(*app);
    ventana.setDetalle(&detalle);
    ventana.show();
    (void)QTest::qWaitForWindowExposed(mainWidget());
    ventana.DetalleClick();
    QApplication::processEvents();
    for (auto _ : state) {
        ventana.Todo_boton.click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PressWithDetailOpen)->Unit(benchmark::kMicrosecond);

// The floor; with the detail window open, its text too is set directly on its widget.
void pressFloor(benchmark::State& state, bool withDetail) {
    TMotor motor;
    TVentana_ppal ventana(*app, motor);
    TVentanaDetalle detalle(*app);
    ventana.setDetalle(&detalle);
    ventana.show();
    QWidget* window = mainWidget();
    (void)QTest::qWaitForWindowExposed(window);
    if (withDetail) {
        ventana.DetalleClick();
        QApplication::processEvents();
    }
    auto* detail = withDetail ? detailWidget()->findChild<QPlainTextEdit*>("Texto") : nullptr;
    // Two presses' screens, set in turn, so that every round changes what shows.
    std::array<Screen, 2> screens;
    for (Screen& s : screens) {
        ventana.Todo_boton.click();
        s = record(window);
        if (detail != nullptr) {
            s.memos.emplace_back(detail, detail->toPlainText());
        }
    }
    int turn = 0;
    for (auto _ : state) {
        const Screen& s = screens[turn];
        turn = 1 - turn;
        for (const auto& [memo, text] : s.memos) {
            memo->setPlainText(text);
        }
        for (const auto& [box, text] : s.boxes) {
            box->setText(text);
        }
        for (const auto& [label, look] : s.labels) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, look.second);
            label->setPalette(palette);
            label->setText(look.first);
        }
        QApplication::processEvents();
    }
}

void BM_PressFloor(benchmark::State& state) {
    pressFloor(state, false);
}
BENCHMARK(BM_PressFloor)->Unit(benchmark::kMicrosecond);

void BM_PressFloorWithDetailOpen(benchmark::State& state) {
    pressFloor(state, true);
}
BENCHMARK(BM_PressFloorWithDetailOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    win::Application application(argv[0]);
    app = &application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
