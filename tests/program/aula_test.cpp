// The program's windows as their owner wires them, on every back end: each key opens its
// window from the main one and from every other, F9 presses "Correr" from every window, and a
// press reaches every open window that follows presses.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DriverFixture.h"
#include "ui/vistas/Detalle.h"

namespace {

using win::Key;

class Aula : public DriverTest {
  protected:
    // The windows beside the main one, each with the key that opens it, from their table.
    std::vector<std::pair<win::Form*, Key>> classroom() const {
        std::vector<std::pair<win::Form*, Key>> windows;
        for (const TFilaDeVentana& row : VentanasDeClase()) {
            windows.emplace_back(&aula->ventanaDeClase(row.nombre), row.atajo.key);
        }
        return windows;
    }
    void key(win::Form& form, Key key) {
        driver::pressShortcut(form, {key});
        driver::processMessages(*app);
    }
    // The entry of that caption chosen in the form's menu: whether the menu had it.
    bool choose(win::Form& in, const std::string& caption) {
        std::optional<std::vector<std::string>> seen;
        driver::post(*app, [&] {
            seen = driver::shownMenu(*app);
            const auto at = seen ? std::find(seen->begin(), seen->end(), caption) : seen->end();
            driver::chooseMenuEntry(
                *app, seen && at != seen->end() ? static_cast<int>(at - seen->begin()) : -1);
        });
        driver::rightClick(in, nullptr);
        driver::processMessages(*app);
        return seen && std::find(seen->begin(), seen->end(), caption) != seen->end();
    }
};

TEST_F(Aula, EachKeyOpensItsWindow) {
    for (const auto& [form, opens] : classroom()) {
        EXPECT_FALSE(form->isVisible()) << form->name();
        key(*ventana, opens);
        EXPECT_TRUE(form->isVisible()) << form->name() << " by " << win::shortcutText({opens});
    }
}

// Each window of the table is made the first time it is opened, by its key or its menu entry,
// from the main window and from every other; each is its row's window.
TEST_F(Aula, EveryRowsWindowOpensFromEveryOtherByKeyAndByMenu) {
    TMotor itsOwn;
    TAula lazy(*app, itsOwn);
    lazy.ventana().show();
    driver::processMessages(*app);
    for (const TFilaDeVentana& row : VentanasDeClase()) {
        EXPECT_FALSE(lazy.hecha(row.nombre)) << row.nombre;
    }
    for (const TFilaDeVentana& row : VentanasDeClase()) {
        driver::pressShortcut(lazy.ventana(), row.atajo);
        driver::processMessages(*app);
        ASSERT_TRUE(lazy.hecha(row.nombre)) << row.nombre;
        EXPECT_EQ(lazy.ventanaDeClase(row.nombre).name(), row.nombre);
        EXPECT_EQ(lazy.ventanaDeClase(row.nombre).caption().rfind(row.titulo, 0), 0u) << row.nombre;
    }
    lazy.ventana().close();
    std::vector<win::Form*> from{ventana};
    for (const auto& [form, unused] : classroom()) {
        from.push_back(form);
    }
    for (win::Form* in : from) {
        if (in != ventana) {
            in->show();
            driver::processMessages(*app);
        }
        for (const TFilaDeVentana& row : VentanasDeClase()) {
            win::Form& to = aula->ventanaDeClase(row.nombre);
            if (&to == in) {
                continue;
            }
            for (const bool byMenu : {false, true}) {
                to.close();
                driver::processMessages(*app);
                const std::string entry =
                    std::string(row.titulo) + "\t" + win::shortcutText(row.atajo);
                if (byMenu) {
                    EXPECT_TRUE(choose(*in, entry)) << entry << " in " << in->name();
                } else {
                    key(*in, row.atajo.key);
                }
                EXPECT_TRUE(to.isVisible())
                    << row.nombre << (byMenu ? " by menu" : " by key") << " from " << in->name();
            }
        }
        for (const auto& [form, unused] : classroom()) {
            form->close();
        }
        driver::processMessages(*app);
    }
}

// The classroom windows have one zoom: a step in any of them sets all of them, one opened
// later starts at it, and the main window keeps its own.
TEST_F(Aula, AZoomStepInOneClassroomWindowZoomsThemAll) {
    TMotor itsOwn;
    TAula lazy(*app, itsOwn);
    lazy.ventana().show();
    driver::processMessages(*app);
    const auto opened = [&](std::size_t row) -> win::Form& {
        const TFilaDeVentana& fila = VentanasDeClase()[row];
        driver::pressShortcut(lazy.ventana(), fila.atajo);
        driver::processMessages(*app);
        return lazy.ventanaDeClase(fila.nombre);
    };
    win::Form& first = opened(1);
    win::Form& second = opened(2);
    driver::pressShortcut(first, {Key::Plus, true});
    driver::processMessages(*app);
    EXPECT_EQ(first.zoom(), 125);
    EXPECT_EQ(second.zoom(), 125);
    EXPECT_EQ(lazy.ventana().zoom(), 100);
    win::Form& later = opened(3);
    EXPECT_EQ(later.zoom(), 125);
    driver::pressShortcut(later, {Key::Zero, true});
    driver::processMessages(*app);
    for (const win::Form* form : {&first, &second, &later}) {
        EXPECT_EQ(form->zoom(), 100) << form->name();
    }
    lazy.ventana().zoomIn();
    EXPECT_EQ(lazy.ventana().zoom(), 125);
    EXPECT_EQ(first.zoom(), 100) << "the main window's zoom is its own";
    lazy.ventana().zoomReset();
}

// Opened before any press, each shows that there is none; the press then shows in each.
TEST_F(Aula, APressReachesEveryOpenWindowThatFollowsPresses) {
    for (const Key key : {Key::F2, Key::F3, Key::F4}) {
        driver::pressShortcut(*ventana, {key});
        driver::processMessages(*app);
    }
    ASSERT_TRUE(detalle->isVisible() && pasos->isVisible() && generaciones->isVisible());
    EXPECT_EQ(pasos->Paso.caption(), "");
    EXPECT_FALSE(generaciones->evolucion().empezada());

    driver::clickWithMouse(*ventana, ventana->Todo_boton);
    driver::processMessages(*app);
    const TPulsacion& pulsacion = aula->ultima();
    ASSERT_EQ(pulsacion.numero, 1);
    EXPECT_EQ(detalle->Texto.text(), TextoDetalle(pulsacion, separator()));
    EXPECT_EQ(pasos->Paso.caption(), "Paso 1 de 10");
    ASSERT_TRUE(generaciones->evolucion().empezada());
    const TGeneracion& cero = generaciones->evolucion().generaciones().front();
    for (int k = 1; k <= pulsacion.NumInd; ++k) {
        EXPECT_EQ(cero.Poblacion[k].Cromosoma, pulsacion.Poblacion[k].Cromosoma) << k;
    }
}

// F9 from any window is a click on "Correr": the same press, through the same handler.
TEST_F(Aula, F9PressesCorrerFromEveryWindow) {
    Reference reference;
    key(*ventana, Key::F9);
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator())) << "from the main window";
    for (const auto& [form, opens] : classroom()) {
        key(*ventana, opens);
        ASSERT_TRUE(form->isVisible()) << form->name();
        const int before = aula->ultima().numero;
        key(*form, Key::F9);
        EXPECT_EQ(aula->ultima().numero, before + 1) << form->name();
        EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator())) << form->name();
    }
    EXPECT_NE(ayuda->Texto.text().find("F9: pulsa «Correr»"), std::string::npos) << "the help";
}

// A press from another window that fails shows the main window's message and changes nothing.
TEST_F(Aula, F9FromAnotherWindowFailsAsTheButtonDoes) {
    key(*ventana, Key::F3);
    type("Pro_mut", "x");
    const std::vector<std::string> before = display();
    // The command run as the step window's key runs it: a key whose handler shows a box would
    // hold the driver's look at the box until the key is released.
    EXPECT_EQ(catchErrorBox([&] { app->handle([&] { aula->Correr(); }); }),
              "'x' is not a valid floating point value.");
    EXPECT_EQ(aula->ultima().numero, 0);
    EXPECT_EQ(display(), before);
}

// From each window beside the main one, the keys of the others open them.
TEST_F(Aula, EachKeyOpensItsWindowFromEveryOtherWindow) {
    for (const auto& [from, itsKey] : classroom()) {
        key(*ventana, itsKey);
        ASSERT_TRUE(from->isVisible()) << from->name();
        for (const auto& [to, opens] : classroom()) {
            if (to == from) {
                continue;
            }
            to->close();
            driver::processMessages(*app);
            key(*from, opens);
            EXPECT_TRUE(to->isVisible()) << win::shortcutText({opens}) << " from " << from->name();
        }
        for (const auto& [form, unused] : classroom()) {
            form->close();
        }
        driver::processMessages(*app);
    }
}

// Every window's menu names the others, the main one too: choosing an open one brings it to
// the front where it stands, showing what it showed.
TEST_F(Aula, AnOpenWindowChosenFromAMenuComesToTheFront) {
    key(*ventana, Key::F9);
    key(*ventana, Key::F3);
    key(*ventana, Key::F4);
    key(*pasos, Key::Right);
    const int etapa = pasos->etapa();
    const win::Rect where = driver::windowRect(*pasos);
    const auto active = [&](const win::Form& form) {
        return steps::waitUntil(
            *app, [&] { return driver::isActive(form); }, std::chrono::seconds(2));
    };
    ASSERT_TRUE(choose(*generaciones, "Paso a paso\tF3"));
    EXPECT_TRUE(active(*pasos));
    EXPECT_EQ(pasos->etapa(), etapa) << "where it was";
    EXPECT_EQ(driver::windowRect(*pasos), where);
    ASSERT_TRUE(choose(*pasos, "Visualización del Cruce"));
    EXPECT_TRUE(active(*ventana));
    EXPECT_EQ(aula->ultima().numero, 1) << "no press";
}

}  // namespace
