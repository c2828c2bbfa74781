// The crossover display through the window library: the site, the parents' positions and rows,
// and the children's bits in the colours of the parents they came from, against a reference
// engine given the same presses.
#include "DriverFixture.h"

namespace {

// The digits of a row, without its spaces.
std::string digits(const std::string& shownRow) {
    std::string d;
    for (char c : shownRow) {
        if (c != ' ') {
            d += c;
        }
    }
    return d;
}

using DisplayTest = DriverTest;

TEST_F(DisplayTest, EmptyUntilTheFirstPress) {
    const Shown s = shown();
    EXPECT_EQ(s.site + s.p1 + s.p2 + s.pad1 + s.pad2 + s.child1 + s.child2, "");
    EXPECT_EQ(s.colour1 + s.colour2, "????????????");
    EXPECT_EQ(ventana->Hijo11.fontColor(), win::kWindowText);
}

// The first press after launch with probabilities typed before it, each case on a window and
// engine fresh from start-up.
struct Probabilidades {
    const char* cruce;
    const char* mutacion;
    float pc, pm;
};

class FirstPress : public DriverTest, public ::testing::WithParamInterface<Probabilidades> {};

TEST_P(FirstPress, WithOtherProbabilities) {
    const Probabilidades& c = GetParam();
    type("Pro_cruce", c.cruce);
    type("Pro_mut", c.mutacion);
    press();
    Reference reference;
    EXPECT_EQ(shown(), reference.press(c.pc, c.pm, separator()));
}

INSTANTIATE_TEST_SUITE_P(DisplayTest, FirstPress,
                         ::testing::Values(Probabilidades{"0.6", "0.75", 0.6f, 0.75f},
                                           Probabilidades{"1", "0", 1.0f, 0.0f},
                                           Probabilidades{"0.6", "1", 0.6f, 1.0f}));

TEST_F(DisplayTest, ProbabilitiesAtAndBeyondTheEdges) {
    const struct {
        const char* cruce;
        const char* mutacion;
        float pc, pm;
    } edges[] = {{"0", "0", 0.0f, 0.0f},
                 {"1", "1", 1.0f, 1.0f},
                 {"1.5", "-0.5", 1.5f, -0.5f},
                 {"-2", "2", -2.0f, 2.0f},
                 {" 6E-1 ", "7.5e-1", 0.6f, 0.75f},
                 {"0.6", "0", 0.6f, 0.0f}};
    Reference reference;
    for (const auto& e : edges) {
        SCOPED_TRACE(std::string(e.cruce) + " " + e.mutacion);
        type("Pro_cruce", e.cruce);
        type("Pro_mut", e.mutacion);
        press();
        const Shown expected = reference.press(e.pc, e.pm, separator());
        const Shown s = shown();
        EXPECT_EQ(s, expected);
        const bool crosses = s.site != "6";
        if (e.pc >= 1.0f) {
            EXPECT_TRUE(crosses);
        }
        if (e.pc <= 0.0f) {
            EXPECT_FALSE(crosses);
        }
        if (e.pm >= 1.0f) {
            // Every bit shows the other digit than the row whose colour it wears.
            for (int j = 0; j < 6; ++j) {
                const std::string& wornRow = s.colour1[j] == 'R' ? s.pad1 : s.pad2;
                EXPECT_NE(s.child1[j], digits(wornRow)[j]);
            }
        }
    }
}

TEST_F(DisplayTest, ManyPressesInARow) {
    for (int i = 0; i < 300; ++i) {
        press();
        const Shown s = shown();
        ASSERT_EQ(s.pad1.size(), 19u);
        ASSERT_EQ(s.pad2.size(), 19u);
        ASSERT_EQ(digits(s.pad1), ventana->Memo1.line(std::stoi(s.p1) - 1)) << i;
        ASSERT_EQ(digits(s.pad2), ventana->Memo1.line(std::stoi(s.p2) - 1)) << i;
        const int site = std::stoi(s.site);
        ASSERT_TRUE((site >= 1 && site <= 4) || site == 6) << site;
        ASSERT_EQ(s.colour1, std::string(site, 'R') + std::string(6 - site, 'B'));
        ASSERT_EQ(s.colour2, std::string(site, 'B') + std::string(6 - site, 'R'));
        ASSERT_EQ(ventana->Memo1.lineCount(), 11);
        ASSERT_EQ(ventana->Memo2.lineCount(), 13);
        ASSERT_EQ(ventana->Memo3.lineCount(), 13);
    }
}

}  // namespace
