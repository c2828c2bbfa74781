// Where the classroom windows open, through the driver, the same on every back end: beside the
// main window where the screen has room for them, never over "Correr" and the crossover
// display, always inside the work area.
#include <algorithm>
#include <string>
#include <vector>

#include "Areas.h"
#include "DriverFixture.h"
#include "window/core/Placement.h"
#include "window/core/Scale.h"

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

namespace rules = win::rules;

// A window as it opens in the part of the screen chosen for it: placed there, arranged there.
struct Opened {
    Rect outer;
    rules::Arrangement arrangement;
};
Opened openIn(const rules::Asked& asked, Rect work, const std::vector<rules::ShownWindow>& shown) {
    constexpr win::Margins kFrame{4, 23, 4, 4};
    constexpr int kBar = 16;
    const Rect part = rules::areaFor(asked, work, kFrame, kBar, shown);
    const rules::Arrangement a = rules::arrange(
        asked, {part.width - kFrame.left - kFrame.right, part.height - kFrame.top - kFrame.bottom},
        kBar);
    const win::Size client = a.shown != win::Size{}
                                 ? a.shown
                                 : win::Size{rules::scaled(a.client.width, a.scale),
                                             rules::scaled(a.client.height, a.scale)};
    const win::Size outer{client.width + 8, client.height + 27};
    const win::Point at = rules::placeBeside(outer, part, shown);
    return {{at.left, at.top, outer.width, outer.height}, a};
}

// The main window centred on the screen, as window managers place it, with its crossover
// display and its three buttons kept uncovered.
rules::ShownWindow mainWindowCentredOn(Rect work) {
    const int left = work.left + (work.width - 490) / 2, top = work.top + (work.height - 470) / 2;
    const std::vector<Rect> buttons{{left + 112, top + 420, 75, 25},
                                    {left + 202, top + 420, 75, 25},
                                    {left + 292, top + 420, 75, 25}};
    std::vector<Rect> keep = buttons;
    keep.push_back({left + 229, top + 174, 224, 200});
    return {{left, top, 490, 470}, keep, buttons};
}

// Where a classroom window does not fit beside the main window, it takes the part of the screen
// that leaves the main window's buttons uncovered, arranged and scrolling there, never
// sideways; where it fits beside, it opens there as designed.
TEST(PlacementRules, AWindowTakesThePartOfTheScreenThatLeavesTheButtonsUncovered) {
    const rules::Asked generations{.designed = {792, 1037},
                                   .blocks = {{8, 8, 776, 21},
                                              {8, 36, 530, 21},
                                              {8, 64, 400, 280},
                                              {8, 352, 776, 222},
                                              {8, 582, 776, 236},
                                              {8, 826, 776, 170}},
                                   .smallestText = 11,
                                   .smallestTarget = 21};
    const rules::Asked detail{.designed = {460, 411}, .blocks = {}, .smallestText = 11};
    const struct {
        const char* what;
        const rules::Asked& asked;
        Rect work;
        bool asDesigned;
    } cases[] = {
        {"a large window on a projector", generations, {0, 0, 1366, 768}, false},
        {"a large window on a projector with a panel", generations, {0, 0, 1366, 738}, false},
        {"a large window on a wide screen", generations, {0, 0, 1920, 1040}, false},
        {"a small window on a projector", detail, {0, 0, 1366, 768}, true},
        {"a small window on a wide screen", detail, {0, 0, 1920, 1040}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::ShownWindow main = mainWindowCentredOn(c.work);
        const Opened o = openIn(c.asked, c.work, {main});
        EXPECT_TRUE(inside(o.outer, c.work));
        for (const Rect& button : main.buttons) {
            EXPECT_FALSE(overlaps(o.outer, button));
        }
        EXPECT_EQ(!o.arrangement.compact && o.arrangement.scale == 10000, c.asDesigned);
        if (o.arrangement.shown != win::Size{}) {
            EXPECT_LE(rules::scaled(o.arrangement.client.width, o.arrangement.scale) + 16,
                      o.arrangement.shown.width)
                << "it scrolls sideways";
        }
        if (c.work.width >= 1920 && c.asDesigned) {
            EXPECT_FALSE(overlaps(o.outer, main.outer)) << "beside the main window";
        }
    }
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

// Where the main window shows as designed (a desktop, a projector, a tablet), every classroom
// window opened after a press leaves Correr, Salir and Acerca De uncovered, whatever its size:
// it takes the part of the screen beside them, scrolling where it holds less; and its content
// never runs past its width where the screen is as wide as a projector's.
TEST_F(Placement, EveryClassroomWindowLeavesTheMainWindowsButtonsUncovered) {
    const win::Size designed = kVentana_ppalLayout.clientSize;
    const Rect main = driver::clientRect(*ventana);
    const bool asDesigned = main.width == designed.width && main.height == designed.height;
    press();
    for (const TFilaDeVentana& fila : VentanasDeClase()) {
        SCOPED_TRACE(fila.nombre);
        open(fila.atajo.key);
        win::Form& form = aula->ventanaDeClase(fila.nombre);
        ASSERT_TRUE(form.isVisible());
        const Rect r = driver::windowRect(form);
        EXPECT_TRUE(inside(r, driver::workArea(form)));
        if (asDesigned) {
            for (const win::Button* button :
                 {&ventana->Todo_boton, &ventana->Salir, &ventana->Acerca_De}) {
                EXPECT_FALSE(overlaps(r, onScreen(*ventana, *button))) << button->name();
            }
        }
        EXPECT_LE(driver::contentSize(form).width, driver::clientRect(form).width)
            << "it scrolls sideways at " << form.zoom() << " %";
        form.close();
        driver::processMessages(*app);
    }
}

// On a projector's 1366 x 768 at 100 %, "Generaciones" opens with the generation's table and
// the schemata's whole at one scroll position, its top, beside or under one another.
TEST_F(Placement, OnAProjectorTheGenerationAndItsSchemataShowTogether) {
    const Rect work = driver::workArea(*ventana);
    if (work.width < 1366 || work.height < 700 || work.width > 1920) {
        GTEST_SKIP() << "not a projector's screen";
    }
    press();
    open(Key::F4);
    ASSERT_TRUE(generaciones->isVisible());
    EXPECT_EQ(driver::scrollPosition(*generaciones), (win::Point{0, 0})) << "at its top";
    // At 100 % and at 150 %, the zoom a class reads from the back of the room.
    for (const int zoom : {100, 150}) {
        while (generaciones->zoom() < zoom) {
            generaciones->zoomIn();
            driver::processMessages(*app);
        }
        ASSERT_EQ(generaciones->zoom(), zoom);
        const Rect client = driver::clientRect(*generaciones);
        const win::Point scrolled = driver::scrollPosition(*generaciones);
        for (const win::Control* picture :
             {static_cast<const win::Control*>(&generaciones->Tabla),
              static_cast<const win::Control*>(&generaciones->Esquemas)}) {
            const win::Point at{picture->position().left - scrolled.left,
                                picture->position().top - scrolled.top};
            const win::Size size = picture->size();
            EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.left + size.width <= client.width &&
                        at.top + size.height <= client.height)
                << picture->name() << " at " << zoom << " %: " << at.left << "," << at.top << " "
                << size.width << "x" << size.height << " in " << client.width << "x"
                << client.height;
        }
    }
    generaciones->zoomReset();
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
