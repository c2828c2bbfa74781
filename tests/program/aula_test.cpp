// The program's windows as their owner wires them, on every back end: each key opens its
// window from the main one, and a press reaches every open window that follows presses.
#include <string>

#include "DriverFixture.h"
#include "ui/vistas/Detalle.h"

namespace {

using win::Key;

class Aula : public DriverTest {};

TEST_F(Aula, EachKeyOpensItsWindow) {
    const struct {
        Key key;
        const win::Form* form;
    } cases[] = {
        {Key::F1, ayuda},        {Key::F2, detalle},  {Key::F3, pasos},
        {Key::F4, generaciones}, {Key::F5, practica},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.form, nullptr);
        EXPECT_FALSE(c.form->isVisible()) << c.form->name();
        driver::pressShortcut(*ventana, {c.key});
        driver::processMessages(*app);
        EXPECT_TRUE(c.form->isVisible()) << c.form->name() << " by " << win::shortcutText({c.key});
    }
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

}  // namespace
