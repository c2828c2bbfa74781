// A window on a screen too small for it: the rules that choose its arrangement, on plain
// values; and the main window on the screen the tests run on, through the driver, wherever it
// fits as designed and, on a phone's screen, in its compact arrangement.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Areas.h"
#include "DriverFixture.h"
#include "drawing/Regions.h"
#include "window/core/Arrangement.h"
#include "window/core/Geometry.h"
#include "window/core/Scale.h"

namespace {

using win::Point;
using win::Rect;
using win::Size;
namespace rules = win::rules;

// The main window's blocks at 100 %, as its layout places them: the title, the population's
// size, the probabilities, the lists, the crossover display and the buttons.
const std::vector<Rect> kBlocks{{160, -2, 163, 43},  {18, 56, 193, 37},    {245, 56, 208, 37},
                                {15, 100, 182, 281}, {225, 100, 224, 250}, {108, 393, 267, 25}};
constexpr Size kDesigned{474, 431};
constexpr int kSmallest = 11;  // the form's 8 points

constexpr int kBar = 16;  // a scroll bar's width

rules::Asked asked(int wished, int smallest = kSmallest, std::vector<Rect> blocks = kBlocks) {
    return {.designed = kDesigned,
            .blocks = std::move(blocks),
            .smallestText = smallest,
            .smallestTarget = 21,  // the edit boxes' height
            .normal = 10000,
            .wished = wished};
}

bool within(Size size, int scale, Size room) {
    return rules::scaled(size.width, scale) <= room.width &&
           rules::scaled(size.height, scale) <= room.height;
}

TEST(Arrangement, TheDesignedLayoutWhereverItFitsAndScaledDownWhileItsTextStaysLegible) {
    const struct {
        const char* what;
        int wished;
        Size room;
        int smallest;
        int scale;  // 0: the largest that fits
    } cases[] = {
        {"at 100 % on a tablet", 10000, {798, 1254}, kSmallest, 10000},
        {"at 150 % where it fits", 15000, {1366, 740}, kSmallest, 15000},
        {"text of 16 pixels on a narrow screen", 10000, {400, 1000}, 16, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::Arrangement a = rules::arrange(asked(c.wished, c.smallest), c.room, kBar);
        EXPECT_FALSE(a.compact);
        EXPECT_EQ(a.client, kDesigned);
        EXPECT_TRUE(within(kDesigned, a.scale, c.room));
        if (c.scale != 0) {
            EXPECT_EQ(a.scale, c.scale);
        } else {
            EXPECT_LT(a.scale, c.wished);
            EXPECT_FALSE(within(kDesigned, a.scale + 100, c.room)) << "not the largest that fits";
            EXPECT_GE(rules::scaledFont(c.smallest, a.scale), rules::kLegiblePixels);
        }
    }
}

TEST(Arrangement, OnAPhoneTheBlocksGoDownAndThenAcrossWithLegibleText) {
    const struct {
        const char* what;
        Size room;
        bool oneColumn;
    } cases[] = {
        {"upright", {388, 818}, true},
        {"sideways", {842, 364}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::Arrangement a = rules::arrange(asked(10000), c.room, kBar);
        ASSERT_TRUE(a.compact);
        EXPECT_EQ(a.shown, Size{}) << "all of it shows";
        EXPECT_GE(rules::scaled(21, a.scale), rules::kFingerPixels) << "a box takes a finger";
        ASSERT_EQ(a.moves.size(), kBlocks.size());
        EXPECT_GE(rules::scaledFont(kSmallest, a.scale), rules::kLegiblePixels);
        EXPECT_TRUE(within(a.client, a.scale, c.room));
        std::vector<Rect> placed;
        for (std::size_t i = 0; i < kBlocks.size(); ++i) {
            const Rect& b = kBlocks[i];
            placed.push_back({b.left + a.moves[i].left, b.top + a.moves[i].top, b.width, b.height});
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Rect& r = placed[i];
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= a.client.width &&
                        r.top + r.height <= a.client.height)
                << "block " << i << " outside the client area";
            for (std::size_t j = 0; j < i; ++j) {
                const Rect& q = placed[j];
                const bool apart = r.left >= q.left + q.width || q.left >= r.left + r.width ||
                                   r.top >= q.top + q.height || q.top >= r.top + r.height;
                EXPECT_TRUE(apart) << "blocks " << j << " and " << i << " overlap";
                // In their order: below the one before in its column, or in a column further
                // right.
                EXPECT_TRUE(r.top > q.top || r.left >= q.left + q.width) << j << ", " << i;
            }
        }
        const bool oneColumn = std::all_of(placed.begin(), placed.end(), [&](const Rect& r) {
            return r.left < placed[0].left + placed[0].width;
        });
        EXPECT_EQ(oneColumn, c.oneColumn);
    }
}

TEST(Arrangement, WithoutBlocksTheDesignedLayoutScaledDown) {
    const rules::Arrangement noBlocks = rules::arrange(asked(10000, 11, {}), {388, 818}, kBar);
    EXPECT_FALSE(noBlocks.compact);
    EXPECT_EQ(noBlocks.shown, Size{});
    EXPECT_TRUE(within(kDesigned, noBlocks.scale, {388, 818}));
    EXPECT_FALSE(within(kDesigned, noBlocks.scale + 100, {388, 818}));
}

// Where the blocks do not fit at the scale asked (a zoom, or legible text on a small screen),
// they flow down the room's width and the rest scrolls: the text never shrinks below legible
// and the zoom asked is the zoom shown.
TEST(Arrangement, WhereTheBlocksDoNotFitTheyScrollAtTheScaleAskedOrLegible) {
    const struct {
        const char* what;
        int wished;
        Size room;
        int scale;  // 0: the smallest legible one, targets taking a finger
    } cases[] = {
        {"a watch", 10000, {200, 180}, 0},
        {"a small phone", 10000, {358, 400}, 0},
        {"200 % on a projector", 20000, {1366, 500}, 20000},
        {"300 % on a projector", 30000, {1366, 740}, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::Arrangement a = rules::arrange(asked(c.wished), c.room, kBar);
        ASSERT_TRUE(a.compact);
        if (c.scale != 0) {
            EXPECT_EQ(a.scale, c.scale);
        } else {
            EXPECT_GE(rules::scaledFont(kSmallest, a.scale), rules::kLegiblePixels);
            EXPECT_GE(rules::scaled(21, a.scale), rules::kFingerPixels);
            EXPECT_LT(21 * (a.scale - 100), rules::kFingerPixels * 10000) << "the smallest";
        }
        const Size content{rules::scaled(a.client.width, a.scale),
                           rules::scaled(a.client.height, a.scale)};
        ASSERT_NE(a.shown, Size{}) << "part of it scrolls";
        EXPECT_TRUE(a.shown.width <= c.room.width && a.shown.height <= c.room.height);
        EXPECT_GT(content.height, a.shown.height);
        if (content.width + kBar <= c.room.width) {
            EXPECT_EQ(a.shown.width, content.width + kBar) << "room for the bar beside it";
        }
        // The blocks in their order, below the one before or in a column to its right,
        // inside the area that scrolls.
        Rect before{};
        for (std::size_t i = 0; i < kBlocks.size(); ++i) {
            const Rect& b = kBlocks[i];
            const Rect r{b.left + a.moves[i].left, b.top + a.moves[i].top, b.width, b.height};
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= a.client.width &&
                        r.top + r.height <= a.client.height)
                << "block " << i;
            EXPECT_TRUE(r.top >= before.top + before.height || r.left >= before.left + before.width)
                << "block " << i;
            before = r;
        }
    }
}

TEST(Arrangement, AZoomStepShowsWhereTheWindowOrOneOfItsBlocksFits) {
    const rules::Asked a = asked(10000);
    EXPECT_TRUE(rules::canShow(a, 15000, {1366, 740})) << "all of it";
    EXPECT_TRUE(rules::canShow(a, 30000, {1366, 740})) << "the buttons whole";
    EXPECT_FALSE(rules::canShow(asked(10000, 11, {{0, 0, 400, 400}}), 20000, {1366, 740}));
}

TEST(FlowDown, ColumnsInTurnEachBlockCentredAcrossItsColumn) {
    // Three blocks in a room two of them high: the third starts a column; an empty one takes
    // no room and stays.
    const std::vector<Rect> blocks{{50, 50, 100, 100}, {0, 0, 60, 100}, {}, {10, 300, 80, 40}};
    const std::optional<rules::Arrangement> flow = rules::flowDown(blocks, {400, 240});
    ASSERT_TRUE(flow);
    EXPECT_TRUE(flow->compact);
    // A margin of 4 around them all, a gap of 6 between two.
    EXPECT_EQ(flow->moves,
              (std::vector<Point>{{4 - 50, 4 - 50}, {4 + 20, 110}, {}, {110 - 10, 4 - 300}}));
    EXPECT_EQ(flow->client, (Size{4 + 100 + 6 + 80 + 4, 4 + 100 + 6 + 100 + 4}));
    EXPECT_FALSE(rules::flowDown(blocks, {190, 240})) << "wider than the room";
    EXPECT_FALSE(rules::flowDown(blocks, {400, 90})) << "a block taller than the room";
}

TEST(FlowAcross, InRowsAsTextRunsEachRowCentredAndOneWiderThanTheWidthFromItsLeft) {
    // Two blocks side by side where the width holds them.
    const rules::Arrangement two = rules::flowAcross({{0, 0, 60, 100}, {0, 0, 60, 100}}, 200);
    EXPECT_EQ(two.moves, (std::vector<Point>{{4, 4}, {4 + 60 + 6, 4}}));
    EXPECT_EQ(two.client, (Size{4 + 60 + 6 + 60 + 4, 4 + 100 + 4}));
    // Three in their order: two in the first row, each at its top; the third under them,
    // centred across the first row; an empty one takes no room.
    const rules::Arrangement three =
        rules::flowAcross({{0, 0, 90, 40}, {0, 0, 90, 60}, {}, {0, 0, 50, 30}}, 200);
    EXPECT_EQ(three.moves,
              (std::vector<Point>{{4, 4}, {4 + 90 + 6, 4}, {}, {4 + (186 - 50) / 2, 4 + 60 + 6}}));
    EXPECT_EQ(three.client, (Size{4 + 186 + 4, 4 + 60 + 6 + 30 + 4}));
    // One block wider than the width: one column, the narrow block centred across the width
    // (what shows before it scrolls), the wide one from the left edge.
    const rules::Arrangement one = rules::flowAcross({{0, 0, 100, 50}, {10, 20, 300, 50}}, 200);
    EXPECT_EQ(one.moves,
              (std::vector<Point>{{4 + (200 - 8 - 100) / 2, 4}, {4 - 10, 4 + 50 + 6 - 20}}));
    EXPECT_EQ(one.client, (Size{4 + 300 + 4, 4 + 50 + 6 + 50 + 4}));
}

TEST(FlowAcross, ABlockThatCanBeDrawnNarrowerTakesTheWidthThereIsDownToItsNarrowest) {
    const std::vector<Rect> blocks{{0, 0, 100, 50}, {10, 20, 300, 50}, {0, 0, 250, 40}};
    // 192 across: the wide block drawn 192 wide, the other two as they are, one a row each.
    const rules::Arrangement narrowed = rules::flowAcross(blocks, 200, {0, 150, 0});
    EXPECT_EQ(narrowed.narrowed, (std::vector<int>{0, 300 - 192, 0}));
    EXPECT_EQ(narrowed.moves[1], (Point{4 - 10, 4 + 50 + 6 - 20}));
    EXPECT_EQ(narrowed.client.width, 4 + 250 + 4) << "the block that cannot narrow scrolls";
    // Never below its narrowest; and where the width holds it, not narrowed at all.
    EXPECT_EQ(rules::flowAcross(blocks, 100, {0, 150, 0}).narrowed, (std::vector<int>{0, 150, 0}));
    EXPECT_EQ(rules::flowAcross(blocks, 500, {0, 150, 0}).narrowed, std::vector<int>{});
    // Beside the block before it, drawn for the room that block leaves, rather than under it.
    const rules::Arrangement beside = rules::flowAcross(blocks, 400, {0, 150, 0});
    EXPECT_EQ(beside.narrowed, (std::vector<int>{0, 300 - (400 - 4 - 100 - 6 - 4), 0}));
    EXPECT_EQ(beside.moves[1], (Point{4 + 100 + 6 - 10, 4 - 20}));
    // Two narrowed blocks that now fit side by side share a row.
    const rules::Arrangement pair =
        rules::flowAcross({{0, 0, 300, 50}, {0, 0, 300, 60}}, 200, {90, 90});
    EXPECT_EQ(pair.narrowed, (std::vector<int>{108, 108}));
    EXPECT_EQ(pair.moves[1], (Point{4, 4 + 50 + 6}));
    // A block that starts a row does so whatever room the row before leaves.
    const rules::Arrangement rows =
        rules::flowAcross({{0, 0, 50, 20}, {0, 0, 50, 30}, {0, 0, 50, 40}}, 400, {}, {2});
    EXPECT_EQ(rows.moves,
              (std::vector<Point>{{4 + 28, 4}, {4, 4 + 20 + 6}, {4 + 50 + 6, 4 + 20 + 6}}));
}

// Whether the row a window's content starts with shows whole at the top of what shows.
TEST(Arrangement, TheFirstRowOfWhatAWindowShowsWholeAtItsTop) {
    const rules::Asked asked{.designed = {300, 600},
                             .blocks = {{0, 0, 280, 30}, {0, 40, 140, 200}, {0, 250, 140, 300}},
                             .rowStarts = {2}};
    const rules::Arrangement a = rules::flowAcross(asked.blocks, 300, {}, asked.rowStarts);
    ASSERT_EQ(a.moves[1].top + 40, a.moves[2].top + 250) << "the two side by side";
    const auto shownHigh = [&](int height) {
        rules::Arrangement at = a;
        at.shown = {300, height};
        return rules::showsFirstRow(at, asked, 0);
    };
    // Its foot: the title's row, a gap and the taller of the two, with the margin above.
    const int foot = 4 + 30 + 6 + 300;
    EXPECT_TRUE(shownHigh(foot));
    EXPECT_FALSE(shownHigh(foot - 1));
    EXPECT_TRUE(rules::showsFirstRow(a, {.designed = asked.designed, .blocks = asked.blocks}, 0))
        << "no row named";
}

// The main window on the screen the suite runs on: wholly on it; as designed where it fits at
// 100 %, and otherwise every control inside the area that scrolls in it, none over another,
// its text legible, and a press showing what it shows in the designed window.
class OnItsScreen : public DriverTest {};

TEST_F(OnItsScreen, TheMainWindowIsWhollyOnItsScreenAndLegible) {
    const Rect work = driver::workArea(*ventana);
    const Rect window = driver::windowRect(*ventana);
    EXPECT_TRUE(areas::inside(window, work));
    const int scale = driver::deviceScale(*ventana);
    const auto designed = [scale](int length) { return rules::scaled(length, scale * 100); };
    if (ventana->Todo_boton.position() == Point{designed(108), designed(393)} &&
        ventana->Hijo11.position() == Point{designed(240), designed(330)}) {
        GTEST_SKIP() << "the screen holds the designed window: its own tests cover it";
    }
    const Size content = driver::contentSize(*ventana);
    areas::expectApartAndInside(*ventana, {0, 0, content.width, content.height},
                                "the area that scrolls");
    for (const win::Control* text : {static_cast<win::Control*>(&ventana->Memo1),
                                     static_cast<win::Control*>(&ventana->Hijo11)}) {
        EXPECT_GE(driver::fontPixels(*text) * 100 / scale, rules::kLegiblePixels) << text->name();
    }
    Reference reference;
    press();
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
}

}  // namespace
