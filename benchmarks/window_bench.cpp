// One press of "Correr" through the real main window on the offscreen platform, handler and
// repaint, with the detail or the step window closed and open, beside its floor: the same final
// texts and colours set once each, directly on the same widgets, and the same repaint. And a
// step of the step window, from the key to the picture painted, beside its floor: the same
// shapes painted once straight onto an image with QPainter. And "Generaciones": End to
// generation 1000, and a step from one generation to the next beside its floor. And "Práctica":
// a check, from the key to the feedback's picture painted, in turn with its picture painted
// once straight onto an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTest>

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "OnScreen.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/VentanasDeClase.h"
#include "ui/vistas/Generaciones.h"
#include "window/Window.h"

namespace {

win::Application* app = nullptr;
using Clock = std::chrono::steady_clock;

QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name)) {
            return w;
        }
    }
    return nullptr;
}

QWidget* mainWidget() {
    return topLevel("Ventana_ppal");
}

QWidget* detailWidget() {
    return topLevel("VentanaDetalle");
}

// Counts the paints a widget gets, to show that each step was painted, and notes when the last
// ended: it paints the widget itself, so the picture is painted then, whatever the window
// paints after it.
class PaintWatch : public QObject {
  public:
    int paints = 0;
    Clock::time_point painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        ++paints;
        watched->event(event);
        painted = Clock::now();
        return true;
    }
};

QColor qcolor(win::Color c) {
    return {c.red(), c.green(), c.blue()};
}

// The floor's painting: the shapes straight through QPainter, smoothed, onto an image.
void paintStraight(QImage& image, const win::Drawing& d) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), qcolor(d.background));
    QFont font(QStringLiteral("Liberation Sans"));
    for (const win::Shape& s : d.shapes) {
        painter.setPen(s.outline ? QPen(qcolor(*s.outline), s.lineWidth) : QPen(Qt::NoPen));
        painter.setBrush(s.fill ? QBrush(qcolor(*s.fill)) : QBrush(Qt::NoBrush));
        const QPointF a(s.points[0].x, s.points[0].y);
        switch (s.kind) {
            case win::Shape::Kind::Rectangle:
                painter.drawRect(QRectF(a, QPointF(s.points[1].x, s.points[1].y)).normalized());
                break;
            case win::Shape::Kind::Line:
                painter.drawLine(a, QPointF(s.points[1].x, s.points[1].y));
                break;
            case win::Shape::Kind::Polygon:
            case win::Shape::Kind::Polyline: {
                QPolygonF corners;
                for (const win::PointF& p : s.points) {
                    corners << QPointF(p.x, p.y);
                }
                s.kind == win::Shape::Kind::Polygon ? painter.drawPolygon(corners)
                                                    : painter.drawPolyline(corners);
                break;
            }
            case win::Shape::Kind::Sector:
                painter.drawPie(
                    QRectF(a.x() - s.radius, a.y() - s.radius, 2 * s.radius, 2 * s.radius),
                    static_cast<int>((90.0 - s.start) * 16), static_cast<int>(-s.sweep * 16));
                break;
            case win::Shape::Kind::Circle:
                painter.drawEllipse(a, s.radius, s.radius);
                break;
            case win::Shape::Kind::Text:
                font.setPixelSize(static_cast<int>(s.textSize + 0.5));
                font.setBold(s.bold);
                painter.setFont(font);
                painter.setPen(qcolor(s.fill.value_or(win::kBlack)));
                painter.drawText(QRectF(a.x() - 2048, a.y() - 2 * s.textSize, 4096, 4 * s.textSize),
                                 Qt::AlignHCenter | Qt::AlignVCenter,
                                 QString::fromStdString(s.text));
                break;
        }
    }
}

// A drawing at a zoom, as the floors paint it: every place, length and text size scaled.
win::Drawing zoomed(win::Drawing d, int zoom) {
    const double scale = zoom / 100.0;
    for (win::Shape& s : d.shapes) {
        for (win::PointF& p : s.points) {
            p = {p.x * scale, p.y * scale};
        }
        s.radius *= scale;
        s.lineWidth *= scale;
        s.textSize *= scale;
    }
    d.size = {static_cast<int>(d.size.width * scale), static_cast<int>(d.size.height * scale)};
    return d;
}

// The form zoomed in up to the zoom, or as far as the screen holds, which the benchmark that
// needs more reports.
void zoomTo(win::Form& form, int zoom) {
    for (int step = form.zoom(); step < zoom; step = form.zoom()) {
        form.zoomIn();
        if (form.zoom() == step) {
            return;
        }
    }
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

// Sets what the screen shows straight on its widgets, each once.
void setDirectly(const Screen& s) {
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
}

// The program's windows, made by their owner as at start-up, on an engine of their own.
struct Programa {
    Programa() { aula.CrearVentanasDeClase(); }
    TVentanaPasos& pasos() { return *aula.de<TVentanaPasos>(); }
    TVentanaGeneraciones& generaciones() { return *aula.de<TVentanaGeneraciones>(); }
    TVentanaPractica& practica() { return *aula.de<TVentanaPractica>(); }

    TMotor motor;
    TAula aula{*app, motor};
    TVentana_ppal& ventana = aula.ventana();
};

void BM_PressThroughWindow(benchmark::State& state) {
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    ventana.show();
    (void)QTest::qWaitForWindowExposed(mainWidget());
    for (auto _ : state) {
        ventana.Todo_boton.click();
        QApplication::processEvents();  // the repaint of what changed
    }
}
BENCHMARK(BM_PressThroughWindow)->Unit(benchmark::kMicrosecond);

// The same press while "Detalle de la pulsación" or "Paso a paso" shows and follows it.
void pressWithOpen(benchmark::State& state, const char* beside) {
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    ventana.show();
    (void)QTest::qWaitForWindowExposed(mainWidget());
    std::string_view(beside) == "VentanaPasos" ? programa.aula.Abrir(TVentanaPasos::kNombre)
                                               : programa.aula.Abrir(TVentanaDetalle::kNombre);
    (void)QTest::qWaitForWindowExposed(topLevel(beside));
    for (auto _ : state) {
        ventana.Todo_boton.click();
        QApplication::processEvents();
    }
}

void BM_PressWithDetailOpen(benchmark::State& state) {
    pressWithOpen(state, "VentanaDetalle");
}
BENCHMARK(BM_PressWithDetailOpen)->Unit(benchmark::kMicrosecond);

// The floor; with the detail window open, its text too is set directly on its widget.
void pressFloor(benchmark::State& state, bool withDetail) {
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    ventana.show();
    QWidget* window = mainWidget();
    (void)QTest::qWaitForWindowExposed(window);
    if (withDetail) {
        programa.aula.Abrir(TVentanaDetalle::kNombre);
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
        setDirectly(s);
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

// The press with "Paso a paso" open, which starts again at its first stage.
void BM_PressWithStepsOpen(benchmark::State& state) {
    pressWithOpen(state, "VentanaPasos");
}
BENCHMARK(BM_PressWithStepsOpen)->Unit(benchmark::kMicrosecond);

// Its floor: the main window's as above, and the step window's sentence, counter and first
// picture set once each, the picture painted straight onto an image of the canvas's size.
void BM_PressFloorWithStepsOpen(benchmark::State& state) {
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    TVentanaPasos& pasos = programa.pasos();
    ventana.show();
    QWidget* window = mainWidget();
    (void)QTest::qWaitForWindowExposed(window);
    programa.aula.Abrir(TVentanaPasos::kNombre);
    QWidget* steps = topLevel("VentanaPasos");
    (void)QTest::qWaitForWindowExposed(steps);
    auto* sentence = steps->findChild<QLabel*>("Explicacion");
    auto* counter = steps->findChild<QLabel*>("Paso");
    struct Turn {
        Screen screen;
        QString sentence;
        win::Drawing picture;
    };
    std::array<Turn, 2> turns;
    for (Turn& t : turns) {
        ventana.Todo_boton.click();
        t.screen = record(window);
        t.sentence = sentence->text();
        t.picture = pasos.Dibujo.drawing();
    }
    QImage image(pasos.Dibujo.size().width, pasos.Dibujo.size().height, QImage::Format_RGB32);
    int turn = 0;
    for (auto _ : state) {
        const Turn& t = turns[turn];
        turn = 1 - turn;
        setDirectly(t.screen);
        sentence->setText(t.sentence);
        counter->setText(QStringLiteral("Paso 1 de 10"));
        paintStraight(image, t.picture);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PressFloorWithStepsOpen)->Unit(benchmark::kMicrosecond);

// The step window at a zoom, on the first press, at its first throw.
struct StepWindow {
    explicit StepWindow(int zoom) {
        ventana.show();
        ventana.Todo_boton.click();
        programa.aula.Abrir(TVentanaPasos::kNombre);
        zoomTo(pasos, zoom);
        widget = topLevel("VentanaPasos");
        (void)QTest::qWaitForWindowExposed(widget);
        pasos.SiguienteClick();
        pasos.SiguienteClick();
        QApplication::processEvents();
    }
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    TVentanaPasos& pasos = programa.pasos();
    QWidget* widget = nullptr;
};

// A step from the first throw to the second and back, a key each, to the picture painted.
void BM_StepToPainted(benchmark::State& state) {
    StepWindow w(static_cast<int>(state.range(0)));
    if (w.pasos.zoom() != state.range(0)) {
        state.SkipWithError("the screen does not hold the zoom");
        return;
    }
    PaintWatch counter;
    w.widget->findChild<QWidget*>(QStringLiteral("Dibujo"))->installEventFilter(&counter);
    bool forward = true;
    for (auto _ : state) {
        QTest::keyClick(w.widget->windowHandle(), forward ? Qt::Key_Right : Qt::Key_Left);
        forward = !forward;
        QApplication::processEvents();
    }
    state.counters["paints_per_step"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepToPainted)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Its floor: the same two pictures, at the same scale, painted in turn straight onto an image.
void BM_StepFloor(benchmark::State& state) {
    StepWindow w(static_cast<int>(state.range(0)));
    std::array<win::Drawing, 2> pictures;
    for (int i = 0; i < 2; ++i) {
        pictures[i] =
            zoomed(Etapa(w.ventana.ultimaPulsacion(), 3 + i, U'.').dibujo, w.pasos.zoom());
    }
    QImage image(w.pasos.Dibujo.size().width, w.pasos.Dibujo.size().height, QImage::Format_RGB32);
    int turn = 0;
    for (auto _ : state) {
        paintStraight(image, pictures[turn]);
        turn = 1 - turn;
    }
}
BENCHMARK(BM_StepFloor)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// "Generaciones" after the first press, at a zoom, "Siguiente" focused; or started from a
// population typed in, the largest it takes: 10 chromosomes of 10 bits, with schemata of 10.
struct GenerationsWindow {
    explicit GenerationsWindow(int zoom, bool propia = false) {
        ventana.show();
        ventana.Todo_boton.click();
        programa.aula.Abrir(TVentanaGeneraciones::kNombre);
        if (propia) {
            generaciones.Esq_1.setText("1*********");
            generaciones.Esq_2.setText("*10*******");
            generaciones.Esq_3.setText("1********0");
            generaciones.Gen_pob.setText(
                "0110100111 1001011000 1111100000 0000011111 1010101010 0101010101 "
                "1100110011 0011001100 1110001110 0001110001");
            app->handle([&] { generaciones.ReiniciarClick(); });
        }
        zoomTo(generaciones, zoom);
        widget = topLevel("VentanaGeneraciones");
        (void)QTest::qWaitForWindowExposed(widget);
        QApplication::processEvents();
    }
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    TVentanaGeneraciones& generaciones = programa.generaciones();
    QWidget* widget = nullptr;
};

// End from generation 0 to 1000: every generation made, and the window painted at the last.
void BM_GenerationsEnd(benchmark::State& state) {
    GenerationsWindow w(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (w.generaciones.zoom() != state.range(0)) {
        state.SkipWithError("the screen does not hold the zoom");
        return;
    }
    w.generaciones.Gen_num.setText("1000");
    for (auto _ : state) {
        state.PauseTiming();
        app->handle([&] { w.generaciones.ReiniciarClick(); });
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(w.widget->windowHandle(), Qt::Key_End);
        QApplication::processEvents();
    }
    if (w.generaciones.generacion() != 1000) {
        state.SkipWithError("End did not reach generation 1000");
    }
}
// Second argument 1: from a population of 10 chromosomes of 10 bits typed in.
BENCHMARK(BM_GenerationsEnd)
    ->Args({100, 0})
    ->Args({300, 0})
    ->Args({100, 1})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

// A zoom step at 200 % with "Generaciones" at generation 1000: one step down and the next one
// up in turn, a key each, the window arranged again and painted at the new zoom. A turn of a
// phone or a resize runs the same arrangement and repaint.
void BM_GenerationsZoomStep(benchmark::State& state) {
    GenerationsWindow w(200);
    if (w.generaciones.zoom() != 200) {
        state.SkipWithError("the screen does not hold the zoom");
        return;
    }
    w.generaciones.Gen_num.setText("1000");
    app->handle([&] { w.generaciones.UltimoClick(); });
    QApplication::processEvents();
    bool down = true;
    bool stepped = true;
    for (auto _ : state) {
        QTest::keyClick(w.widget->windowHandle(), down ? Qt::Key_Minus : Qt::Key_Plus,
                        Qt::ControlModifier);
        QApplication::processEvents();
        stepped = stepped && w.generaciones.zoom() == (down ? 175 : 200);
        down = !down;
    }
    if (w.generaciones.generacion() != 1000 || !stepped) {
        state.SkipWithError("the keys did not step the zoom at generation 1000");
    }
}
BENCHMARK(BM_GenerationsZoomStep)->Unit(benchmark::kMicrosecond);

// A step from generation 10 to 11 and back, of 50 made, a key each, to the window painted.
void BM_GenerationStep(benchmark::State& state) {
    GenerationsWindow w(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (w.generaciones.zoom() != state.range(0)) {
        state.SkipWithError("the screen does not hold the zoom");
        return;
    }
    w.generaciones.Gen_num.setText("50");
    app->handle([&] { w.generaciones.UltimoClick(); });
    app->handle([&] { w.generaciones.PrimeroClick(); });
    for (int g = 0; g < 10; ++g) {
        app->handle([&] { w.generaciones.SiguienteClick(); });
    }
    QApplication::processEvents();
    bool forward = true;
    for (auto _ : state) {
        QTest::keyClick(w.widget->windowHandle(), forward ? Qt::Key_Right : Qt::Key_Left);
        forward = !forward;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GenerationStep)
    ->Args({100, 0})
    ->Args({300, 0})
    ->Args({100, 1})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

// Its floor: the same table, matings, plot, schemata's table and schemata's plot of the two
// generations, with the window's three schemata, at the same scale, painted in turn straight
// onto images.
void BM_GenerationStepFloor(benchmark::State& state) {
    GenerationsWindow w(static_cast<int>(state.range(0)));
    w.generaciones.Gen_num.setText("50");
    app->handle([&] { w.generaciones.UltimoClick(); });
    const int zoom = w.generaciones.zoom();
    const TEvolucion& e = w.generaciones.evolucion();
    const std::vector<TEsquema> esquemas = {*LeerEsquema(w.generaciones.Esq_1.text(), 6),
                                            *LeerEsquema(w.generaciones.Esq_2.text(), 6),
                                            *LeerEsquema(w.generaciones.Esq_3.text(), 6)};
    const TFilasEsquemas filas(e, esquemas);
    constexpr int kPictures = 5;
    std::array<std::array<win::Drawing, kPictures>, 2> pictures;
    for (int i = 0; i < 2; ++i) {
        pictures[i] = {zoomed(TablaGeneracion(e, 10 + i, U'.').dibujo, zoom),
                       zoomed(CrucesGeneracion(e, 10 + i, U'.').dibujo, zoom),
                       zoomed(GraficoGeneraciones(e, 10 + i, 50, U'.').dibujo, zoom),
                       zoomed(EsquemasGeneracion(e, 10 + i, filas, 0, U'.').dibujo, zoom),
                       zoomed(GraficoDeEsquemas(e, 10 + i, 50, filas, U'.').dibujo, zoom)};
    }
    std::array<QImage, kPictures> images;
    for (int k = 0; k < kPictures; ++k) {
        images[k] =
            QImage(pictures[0][k].size.width, pictures[0][k].size.height, QImage::Format_RGB32);
    }
    int turn = 0;
    for (auto _ : state) {
        for (int k = 0; k < kPictures; ++k) {
            paintStraight(images[k], pictures[turn][k]);
        }
        turn = 1 - turn;
    }
}
BENCHMARK(BM_GenerationStepFloor)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// "Práctica" at a zoom, at the first question of its first exercise.
struct PracticeWindow {
    explicit PracticeWindow(int zoom) {
        ventana.show();
        programa.aula.Abrir(TVentanaPractica::kNombre);
        zoomTo(practica, zoom);
        widget = topLevel("VentanaPractica");
        (void)QTest::qWaitForWindowExposed(widget);
        QApplication::processEvents();
    }
    // A new exercise, its questions before this one answered by "Ver la solución", and the
    // answer "1" typed: right for the first throw, wrong for the fitness.
    void ready(int question) {
        app->handle([&] {
            practica.OtroClick();
            for (int q = 1; q < question; ++q) {
                practica.SolucionClick();
                practica.SiguienteClick();
            }
        });
        practica.Respuesta.setText("1");
        QApplication::processEvents();
    }
    Programa programa;
    TVentana_ppal& ventana = programa.ventana;
    TVentanaPractica& practica = programa.practica();
    QWidget* widget = nullptr;
};

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Enter on "Comprobar" to the feedback's picture painted, at a zoom, on the first question (the
// fitness: the answer fills in a number, a bar and the sum) or on the second (the first throw:
// the wheel gives way to the throw's picture), beside its floor: the same feedback's picture
// painted once straight onto an image at the same scale. Both start from a new exercise, made
// untimed just before, and take turns in one loop, so that the machine's pace, which moves
// from second to second here, moves both alike. "window_us" runs on to the rest of the window
// painted (the correction, the score, the buttons).
void BM_PracticeCheck(benchmark::State& state) {
    PracticeWindow w(static_cast<int>(state.range(0)));
    if (w.practica.zoom() != state.range(0)) {
        state.SkipWithError("the screen does not hold the zoom");
        return;
    }
    const int question = static_cast<int>(state.range(1));
    PaintWatch timer;
    w.widget->findChild<QWidget*>(QStringLiteral("Dibujo"))->installEventFilter(&timer);
    Clock::duration checks{}, windows{}, floors{};
    for (auto _ : state) {
        w.ready(question);
        timer.paints = 0;
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(w.widget->windowHandle(), Qt::Key_Return);
        QApplication::processEvents();
        windows += Clock::now() - pressed;
        if (!w.practica.practica().respondida() || timer.paints != 1) {
            state.SkipWithError("the answer was not checked and its picture painted once");
            return;
        }
        const Clock::duration check = timer.painted - pressed;
        checks += check;
        state.SetIterationTime(std::chrono::duration<double>(check).count());

        w.ready(question);
        const TPractica& p = w.practica.practica();
        const win::Drawing picture =
            zoomed(Etapa(p.pulsacion(), p.pregunta().etapa, U'.').dibujo, w.practica.zoom());
        QImage image(picture.size.width, picture.size.height, QImage::Format_RGB32);
        const Clock::time_point start = Clock::now();
        paintStraight(image, picture);
        floors += Clock::now() - start;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = microseconds(floors) / n;
    state.counters["ratio"] = microseconds(checks) / microseconds(floors);
    state.counters["window_us"] = microseconds(windows) / n;
    state.counters["window_ratio"] = microseconds(windows) / microseconds(floors);
}
BENCHMARK(BM_PracticeCheck)
    ->ArgsProduct({{100, 300}, {1, 2}})
    ->ArgNames({"zoom", "question"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A screen large enough for the step and generations windows at 300 %: a 4K projector's.
    return runOnScreen(argc, argv, CRUCE_LARGE_SCREEN, app);
}
