// Every window within reach on the screen the suite runs on: zoomed step by step it takes each
// step its screen can show (every one up to 200 % on a projector's 1366 x 768), its text and
// buttons grown with the zoom; it stays on the screen, no control over another, each inside
// the window or inside the area that scrolls in it; a step it cannot show leaves the nearest
// one and the title bar says which.
#include <string>
#include <utility>
#include <vector>

#include "Areas.h"
#include "DriverFixture.h"

namespace {

using win::Rect;

class Reach : public DriverTest {
  protected:
    // Each window with the button whose height shows its zoom.
    std::vector<std::pair<win::Form*, win::Control*>> windows() const {
        const auto cerrar = [](win::Form* form) { return form->findComponent("Cerrar"); };
        return {{ventana, &ventana->Todo_boton},      {ayuda, cerrar(ayuda)},
                {detalle, cerrar(detalle)},           {pasos, cerrar(pasos)},
                {generaciones, cerrar(generaciones)}, {practica, cerrar(practica)}};
    }
};

void expectWithinReach(win::Form& form, int step) {
    SCOPED_TRACE(form.name() + " at " + std::to_string(step) + " %");
    const win::Size content = driver::contentSize(form);
    // The main window's title stands two pixels above the client area by design.
    const int above = 2 * step / 100;
    const Rect all{0, -above, content.width, content.height + above};
    areas::expectApartAndInside(form, all, "the window's area");
}

TEST_F(Reach, EveryWindowTakesEveryStepItsScreenShows) {
    press();
    aula->Abrir(TVentanaAyuda::kNombre);
    aula->Abrir(TVentanaDetalle::kNombre);
    aula->Abrir(TVentanaPasos::kNombre);
    aula->Abrir(TVentanaGeneraciones::kNombre);
    aula->Abrir(TVentanaPractica::kNombre);
    driver::processMessages(*app);
    const Rect work = driver::workArea(*ventana);
    const bool projector = work.width >= 1366 && work.height >= 700;
    for (const auto& entry : windows()) {
        win::Form* form = entry.first;
        win::Control* button = entry.second;
        ASSERT_NE(button, nullptr) << form->name();
        // Its designed height: at 100 % a window the screen cannot hold whole is arranged with
        // its smallest text at the legible size, and may stand larger than designed.
        constexpr int designed = 25;
        const int normal = button->size().height;
        for (int i = 0; i < 4; ++i) {
            form->zoomIn();
            driver::processMessages(*app);
        }
        if (projector) {
            EXPECT_EQ(form->zoom(), 200) << form->name();
            EXPECT_GE(button->size().height * 10, designed * 19) << form->name();
        }
        EXPECT_TRUE(steps::waitUntil(
            *app, [&] { return areas::inside(driver::windowRect(*form), work); },
            std::chrono::seconds(2)))
            << form->name();
        expectWithinReach(*form, form->zoom());
        while (form->zoom() < win::kZoomSteps.back()) {
            const int before = form->zoom();
            form->zoomIn();
            driver::processMessages(*app);
            if (form->zoom() == before) {
                if (const auto spoken = driver::spokenOf(*form)) {
                    EXPECT_EQ(spoken->name,
                              form->caption() + " — Ampliación: " + std::to_string(before) + " %");
                }
                break;
            }
            expectWithinReach(*form, form->zoom());
        }
        form->zoomReset();
        driver::processMessages(*app);
        EXPECT_EQ(button->size().height, normal) << form->name();
        if (const auto spoken = driver::spokenOf(*form)) {
            EXPECT_EQ(spoken->name, form->caption()) << "the note goes with the zoom";
        }
    }
}

}  // namespace
