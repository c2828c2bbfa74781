// A canvas whose drawing changes paints again only where the new drawing differs from the one it
// shows; what it then shows is what a canvas given the new drawing alone shows, pixel for pixel.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DriverSteps.h"
#include "window/Driver.h"
#include "window/Window.h"
#include "window/core/Repaint.h"
#include "window/core/Scale.h"

// Defined by the test program's main, which sets it before the tests run. It may be used inside
// test bodies but not by static initialisers, which run while it is still null.
extern win::Application* app;

namespace {

namespace driver = win::driver;
using win::PointF;
using win::Rect;
using win::Shape;

constexpr win::Color kGrey = win::Color::rgb(200, 200, 200);
constexpr win::Color kGreen = win::Color::rgb(0, 150, 0);
// Both the drawings and the two canvases below take this size, so a drawing matches its canvas.
constexpr win::Size kSize{200, 140};

// Shapes over one another: texts on a panel, a thick line with a sharp join, a slice.
std::vector<Shape> someShapes() {
    // The tests change these shapes by index: 0 is the panel, 1 the title, 2 the "?", 3 the thick
    // line, 4 the slice and 5 the text at the right. Reordering them or inserting one before the
    // end changes what the tests do. Later shapes lie over earlier ones.
    return {Shape::rectangle({20, 20}, {180, 120}, kGrey, win::kBlack, 2),
            Shape::label({100, 40}, "Fitness", 16, win::kBlack, win::Align::Center),
            Shape::label({60, 80}, "?", 14, win::kBlue, win::Align::Left, true),
            Shape::polyline({{120, 60}, {130, 110}, {140, 60}}, win::kRed, 4),
            Shape::sector({150, 90}, 30, 90, 60, win::kBlue, win::kBlack, 1),
            Shape::label({190, 130}, "WWW@@", 12, win::kBlack, win::Align::Right)};
}

// The shapes are taken by value, so a test can pass a vector here and go on changing or comparing
// its own copy.
win::Drawing drawingOf(std::vector<Shape> shapes, win::Color background = win::kWhite) {
    return {.size = kSize, .background = background, .shapes = std::move(shapes)};
}

// Shared edges count as inside, so a rectangle contains itself.
bool contains(Rect outer, Rect inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The pixels each kind of shape paints, and more, never less.
TEST(Repaint, AShapesReachHoldsWhatItPaints) {
    struct Case {
        const char* what;
        Shape shape;
        Rect painted;  // at least these pixels
    };
    // The rectangle spans 10 to 50 across, and half of its outline of 4 adds 2 on each side: 8 to
    // 52, a width of 44. Angles run clockwise from twelve o'clock, so the slice from 90 to 120
    // starts level with the centre and ends 20 below it, which with one more pixel makes 21. A
    // text's point is at its middle height: 50 with a size of 20 gives 40 to 60. The slice of 270
    // asks for the whole circle, 60 to 140, widened by 2.
    const std::vector<Case> cases = {
        {"a rectangle and half its outline",
         Shape::rectangle({10, 10}, {50, 30}, kGrey, win::kBlack, 4),
         {8, 8, 44, 24}},
        {"a slice from three o'clock: the centre to its arc",
         Shape::sector({100, 100}, 40, 90, 30, kGrey),
         {100, 100, 40, 21}},
        {"a slice across the top: the top of the circle",
         Shape::sector({100, 100}, 40, 330, 60, kGrey),
         {80, 60, 41, 41}},
        {"a slice given backwards",
         Shape::sector({100, 100}, 40, 180, -90, kGrey),
         {100, 100, 41, 41}},
        {"a slice of more than half, outlined",
         Shape::sector({100, 100}, 40, 45, 270, kGrey, win::kBlack, 2),
         {58, 58, 84, 84}},
        {"a text from its left end",
         Shape::label({10, 50}, "WWW", 20, win::kBlack),
         {10, 40, 57, 20}},
        {"a text about its middle",
         Shape::label({100, 50}, "WWW", 20, win::kBlack, win::Align::Center),
         {71, 40, 58, 20}},
        {"a text up to its right end",
         Shape::label({100, 50}, "WWW", 20, win::kBlack, win::Align::Right),
         {43, 40, 57, 20}},
    };
    // This checks one direction only: a reach that is too large passes, one that is too small
    // fails.
    for (const Case& c : cases) {
        EXPECT_TRUE(contains(win::rules::reach(c.shape), c.painted)) << c.what;
    }
    // A wheel's thin slice does not reach the far side of the wheel.
    const Rect thin = win::rules::reach(Shape::sector({100, 100}, 40, 90, 30, kGrey));
    // Limits the excess in the other direction. The slice begins at the centre, 100, while the
    // whole wheel would begin at 60, so a reach that simply took the circle fails here.
    EXPECT_GT(thin.left, 90);
    EXPECT_GT(thin.top, 90);
    EXPECT_EQ(win::rules::reach(Shape{.kind = Shape::Kind::Text, .text = "x"}), Rect{})
        << "a shape without points paints nothing";
}

TEST(Repaint, TheDifferencesAreTheShapesOnePaintsAndTheOtherDoesNot) {
    const win::Drawing shown = drawingOf(someShapes());
    // The expected areas are worked out with the same reach function, so this test does not depend
    // on how much margin reach adds.
    const auto reach = [](const Shape& s) { return win::rules::reach(s); };
    EXPECT_TRUE(win::rules::differences(shown, shown).empty());
    // A new background touches every pixel, so the answer is the whole canvas and not a list of
    // shapes.
    EXPECT_EQ(win::rules::differences(shown, drawingOf(someShapes(), kGrey)),
              (std::vector<Rect>{Rect{0, 0, 200, 140}}));
    win::Drawing larger = shown;
    larger.size = {220, 100};
    // When the sizes differ, the area takes the larger of each dimension: 220 from the new width,
    // 140 from the old height.
    EXPECT_EQ(win::rules::differences(shown, larger), (std::vector<Rect>{Rect{0, 0, 220, 140}}));

    std::vector<Shape> answered = someShapes();
    answered[2].text = "2916";
    // Both areas are needed: the old text has to be cleared where it stood, and the new one
    // painted where it reaches.
    EXPECT_EQ(win::rules::differences(shown, drawingOf(answered)),
              (std::vector<Rect>{reach(someShapes()[2]), reach(answered[2])}));

    std::vector<Shape> added = someShapes();
    const Shape dot = Shape::circle({60, 80}, 12, kGreen);
    // Inserting in the middle shifts every later shape by one place. Only the dot may be reported,
    // which a comparison index by index would not manage.
    added.insert(added.begin() + 2, dot);
    EXPECT_EQ(win::rules::differences(shown, drawingOf(added)), std::vector<Rect>{reach(dot)});

    // The panel painted after the title hides it: the two differ where either reaches.
    std::vector<Shape> swapped = someShapes();
    std::swap(swapped[0], swapped[1]);
    const std::vector<Rect> areas = win::rules::differences(shown, drawingOf(swapped));
    ASSERT_FALSE(areas.empty());
    // Either of the two shapes can be seen as the one that moved, so the test accepts the reach of
    // either, and does not fix how many areas there are.
    for (const Rect& r : areas) {
        EXPECT_TRUE(r == reach(swapped[0]) || r == reach(swapped[1]));
    }
}

TEST(Repaint, AreasThatMeetAreJoined) {
    struct Case {
        const char* what;
        std::vector<Rect> areas, joined;
    };
    // Areas that only share an edge stay apart: the first ends at 10, where the second begins. In
    // the last case the third area spans 5 to 35 and joins the first into 0 to 35; that now
    // overlaps the one from 30 to 40, so joining has to go on until nothing overlaps.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"side by side, not over each other",
         {{0, 0, 10, 10}, {10, 0, 10, 10}},
         {{0, 0, 10, 10}, {10, 0, 10, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"a join that reaches a third",
         {{0, 0, 10, 10}, {30, 0, 10, 10}, {5, 5, 30, 2}},
         {{0, 0, 40, 10}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::rules::merged(c.areas), c.joined) << c.what;
    }
}

TEST(Repaint, AreasAtAScaleGrowToWholePixels) {
    // A scale of 15000 means 150 %. The left edge 10 becomes 15 and the right edge 30 becomes 45;
    // one more pixel on each side gives 14 to 46, a width of 32. The bottom edge 15 becomes 22.5,
    // is rounded up to 23 and grows to 24, so the height is 10.
    EXPECT_EQ(win::rules::scaled({Rect{10, 10, 20, 5}}, 15000),
              (std::vector<Rect>{Rect{14, 14, 32, 10}}));
    // At 125 % the edges 3 and 6 become 3.75 and 7.5. They round outwards to 3 and 8 and grow by
    // one to 2 and 9, hence 7.
    EXPECT_EQ(win::rules::scaled({Rect{3, 3, 3, 3}}, 12500), (std::vector<Rect>{Rect{2, 2, 7, 7}}));
}

namespace two_canvases {

// The canvases have equal sizes, since readings of different sizes count as a difference. They
// stand side by side, 10 to 210 and 220 to 420, so neither covers the other.
constexpr std::array kControls{win::ControlLayout{.kind = win::ControlKind::Canvas,
                                                  .name = "Cambiado",
                                                  .left = 10,
                                                  .top = 10,
                                                  .width = kSize.width,
                                                  .height = kSize.height},
                               win::ControlLayout{.kind = win::ControlKind::Canvas,
                                                  .name = "Nuevo",
                                                  .left = 220,
                                                  .top = 10,
                                                  .width = kSize.width,
                                                  .height = kSize.height}};
constexpr win::FormLayout kLayout{
    .name = "DosLienzos", .caption = "Lienzos", .clientSize = {430, 160}, .controls = kControls};

struct DosLienzos : win::Form {
    explicit DosLienzos(win::Application& app) : Form(app, kLayout) {}
    win::Canvas& Cambiado = field<win::Canvas>("Cambiado");
    win::Canvas& Nuevo = field<win::Canvas>("Nuevo");

    // Where the changed canvas first shows other pixels than the one painted whole; empty where
    // none; none where the driver cannot read a canvas's pixels.
    std::optional<std::string> difference() const {
        const auto changed = driver::paintedPixels(Cambiado);
        const auto whole = driver::paintedPixels(Nuevo);
        // No value means the pixels could not be read, which callers must keep apart from the
        // empty string, meaning that the canvases are the same.
        if (!changed || !whole) {
            return std::nullopt;
        }
        return steps::firstDifference(*changed, *whole);
    }
};

}  // namespace two_canvases

// One canvas goes from a drawing to the next; the other is given the next after one it shares
// nothing with, so it paints all of it. They must show the same pixels.
TEST(Repaint, ACanvasShowsAChangedDrawingAsItShowsItWhole) {
    struct Case {
        const char* what;
        std::vector<Shape> next;
    };
    std::vector<Case> cases;
    {
        // Each case starts again from someShapes, so the changes do not pile up.
        std::vector<Shape> s = someShapes();
        s[2].text = "2916";
        cases.push_back({"a text changes among others", s});
        s = someShapes();
        s.insert(s.begin() + 2, Shape::circle({60, 80}, 12, kGreen));
        cases.push_back({"a shape comes over others", s});
        s = someShapes();
        s.erase(s.begin() + 3);
        cases.push_back({"a thick line goes, showing what lies beneath", s});
        s = someShapes();
        std::swap(s[0], s[1]);
        cases.push_back({"the panel comes over the title", s});
        s = someShapes();
        // All three points move 15 to the left, so the join goes from (130, 110) to (115, 110).
        // Its tip can stick out past that point, and must be cleared at the old place and painted
        // at the new.
        for (PointF& p : s[3].points) {
            p.x -= 15;
        }
        cases.push_back({"a sharp join moves", s});
        s = someShapes();
        // The slice went from 90 to 150 degrees; now it starts at 280 and sweeps 200, passing
        // twelve o'clock and ending at 120.
        s[4] = Shape::sector({150, 90}, 30, 280, 200, kGreen, win::kBlack, 1);
        cases.push_back({"a slice turns and grows across the top", s});
        s = someShapes();
        s[1].text = "Pájaros, genes y ÁÉÍ";
        s[5].text = "@@@@WWWWmmmm";
        cases.push_back({"texts grow, with accents and descenders", s});
        s = someShapes();
        s[1] = Shape::label({100, 40}, "0,0859 × 17586 = 1510,4677", 14, win::kBlack,
                            win::Align::Center, true);
        s[2].text = "fitness: 2916; (jqy)";
        cases.push_back({"digits, small letters and punctuation, bold", s});
    }
    two_canvases::DosLienzos form(*app);
    steps::showAndWait(form);
    // The cases run first at the form's opening zoom and then one step larger, where the edges of
    // changed areas may fall between whole pixels.
    for (const bool zoomed : {false, true}) {
        if (zoomed) {
            form.zoomIn();
            driver::processMessages(*app);
            if (form.zoom() == 100) {
                break;  // the screen holds no more
            }
        }
        for (const Case& c : cases) {
            const std::string what =
                std::string(c.what) + " at " + std::to_string(form.zoom()) + " %";
            form.Cambiado.setDrawing(drawingOf(someShapes()));
            // An empty drawing on green differs from the next one in its background, so the next
            // one makes this canvas paint all of itself.
            form.Nuevo.setDrawing(drawingOf({}, kGreen));
            // The starting drawings have to be on the screen before the next ones are set;
            // otherwise the changed canvas would not be going from one shown drawing to another.
            driver::processMessages(*app);
            form.Cambiado.setDrawing(drawingOf(c.next));
            form.Nuevo.setDrawing(drawingOf(c.next));
            driver::processMessages(*app);
            const auto difference = form.difference();
            if (!difference) {
                GTEST_SKIP() << "this back end's driver cannot read a canvas's pixels";
            }
            EXPECT_EQ(*difference, "") << what;
        }
    }
}

// Two changes before the canvas paints, outside a handler or inside one: the first change's
// area is painted too, though the second leaves it as the first made it.
TEST(Repaint, ChangesBeforeThePaintAddUp) {
    std::vector<Shape> first = someShapes();
    first[1].text = "Otro título";
    // The second drawing keeps the first one's new title and changes only the last text. Compared
    // with the first it differs in that text alone, so a canvas that kept only the latest
    // difference would go on showing "Fitness".
    std::vector<Shape> second = first;
    second[5].text = "17586";
    two_canvases::DosLienzos form(*app);
    steps::showAndWait(form);
    for (const bool inAHandler : {false, true}) {
        form.Cambiado.setDrawing(drawingOf(someShapes()));
        form.Nuevo.setDrawing(drawingOf({}, kGreen));
        driver::processMessages(*app);
        // No messages run between the two calls, so the canvas gets both drawings before it can
        // paint either.
        const auto change = [&] {
            form.Cambiado.setDrawing(drawingOf(first));
            form.Cambiado.setDrawing(drawingOf(second));
        };
        // The same change runs either as a handler through the application or as a plain call,
        // since the two ways may put off the painting differently.
        inAHandler ? app->handle(change) : change();
        form.Nuevo.setDrawing(drawingOf(second));
        driver::processMessages(*app);
        const auto difference = form.difference();
        if (!difference) {
            GTEST_SKIP() << "this back end's driver cannot read a canvas's pixels";
        }
        EXPECT_EQ(*difference, "") << (inAHandler ? "inside a handler" : "outside one");
    }
}

}  // namespace
