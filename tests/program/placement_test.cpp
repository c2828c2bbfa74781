// Where the classroom windows open, through the driver, the same on every back end: beside the
// main window where the screen has room for them, never over "Correr" and the crossover
// display, always inside the work area.
#include <algorithm>
#include <string>
#include <vector>

#include "Areas.h"
#include "DriverFixture.h"

namespace {

using win::Key;
using win::Rect;

using areas::inside;
using areas::overlaps;

// The control's rectangle on the screen.
Rect onScreen(const win::Form& form, const win::Control& control) {
    const Rect client = driver::clientRect(form);
    return {client.left + control.position().left, client.top + control.position().top,
            control.size().width, control.size().height};
}

class Placement : public DriverTest {
  protected:
    void open(Key key) {
        driver::pressShortcut(*ventana, {key});
        driver::processMessages(*app);
    }
    // Whether the work area holds each window beside the main one, on a side of its own.
    bool roomBeside(const std::vector<const win::Form*>& forms) const {
        const Rect main = driver::windowRect(*ventana);
        const Rect work = driver::workArea(*ventana);
        std::vector<int> sides{main.left - work.left,
                               work.left + work.width - main.left - main.width};
        std::vector<int> widths;
        for (const win::Form* form : forms) {
            widths.push_back(driver::windowRect(*form).width);
        }
        std::sort(sides.begin(), sides.end());
        std::sort(widths.begin(), widths.end());
        if (widths.size() == 1) {
            return widths[0] <= sides[1];
        }
        return widths[0] <= sides[0] && widths[1] <= sides[1];
    }
    void expectPlaced(const std::vector<const win::Form*>& opened, const std::string& what) {
        const Rect main = driver::windowRect(*ventana);
        const Rect work = driver::workArea(*ventana);
        const bool room = roomBeside(opened);
        for (const win::Form* form : opened) {
            ASSERT_TRUE(form->isVisible()) << what;
            const Rect r = driver::windowRect(*form);
            EXPECT_TRUE(inside(r, work)) << what << ": " << form->name() << " off the work area";
            if (room) {
                EXPECT_FALSE(overlaps(r, main)) << what << ": " << form->name();
            }
            // Off Correr wherever a place on the screen can keep it off; a window as large
            // as a phone's screen cannot.
            const Rect correr = onScreen(*ventana, ventana->Todo_boton);
            const bool placeKeepsOff =
                r.width <= correr.left - work.left ||
                r.width <= work.left + work.width - correr.left - correr.width ||
                r.height <= correr.top - work.top ||
                r.height <= work.top + work.height - correr.top - correr.height;
            if (placeKeepsOff) {
                EXPECT_FALSE(overlaps(r, correr))
                    << what << ": " << form->name() << " covers Correr";
            }
        }
    }
};

TEST_F(Placement, TheClassroomWindowsOpenBesideTheMainWindow) {
    press();
    open(Key::F2);
    expectPlaced({detalle}, "F2");
    detalle->close();
    driver::processMessages(*app);

    open(Key::F3);
    expectPlaced({pasos}, "F3");

    open(Key::F2);
    expectPlaced({pasos, detalle}, "F3 then F2");
    EXPECT_FALSE(roomBeside({pasos, detalle}) &&
                 overlaps(driver::windowRect(*pasos), driver::windowRect(*detalle)))
        << "side by side where there is room";
}

// Shown again while it shows, a window stays where it is.
TEST_F(Placement, AWindowOpenedAgainStaysWhereItIs) {
    press();
    open(Key::F3);
    const Rect first = driver::windowRect(*pasos);
    open(Key::F3);
    EXPECT_EQ(driver::windowRect(*pasos), first);
}

}  // namespace
