// The crossover display through the window library: the site, the parents' positions and rows,
// and the children's bits in the colours of the parents they came from.
#include "DriverFixture.h"

namespace {

// A row as the display writes it: one space, then "  1" or "  0" per bit.
std::string row(const std::string& bits) {
    // Six bits give 1 + 6 x 3 = 19 characters, the length the tests below expect of a parent's
    // row.
    std::string s = " ";
    for (char b : bits) {
        s += "  ";
        s += b;
    }
    return s;
}

struct Shown {
    std::string site, p1, p2, pad1, pad2;
    std::string child1, child2;    // digits
    std::string colour1, colour2;  // R for red, B for blue, per bit
};

class DisplayTest : public DriverTest {
  protected:
    Shown shown() const {
        Shown s{
            text("Pcruce1"), text("P1"), text("P2"), text("Pad_1"), text("Pad_2"), "", "", "", ""};
        // The labels are named by child and then bit, Hijo11 to Hijo26, so this nesting appends
        // the bits of each child from left to right.
        for (int child = 1; child <= 2; ++child) {
            for (int bit = 1; bit <= 6; ++bit) {
                const std::string name = "Hijo" + std::to_string(child) + std::to_string(bit);
                auto* label = dynamic_cast<win::Label*>(ventana->findComponent(name));
                const win::Color c = label->fontColor();
                // Any other colour becomes '?', so a label that has not been coloured yet shows up
                // in the comparison.
                const char colour = c == win::kRed ? 'R' : c == win::kBlue ? 'B' : '?';
                (child == 1 ? s.child1 : s.child2) += label->caption();
                (child == 1 ? s.colour1 : s.colour2) += colour;
            }
        }
        return s;
    }

    void expectShown(const Shown& expected) const {
        const Shown s = shown();
        EXPECT_EQ(s.site, expected.site);
        EXPECT_EQ(s.p1, expected.p1);
        EXPECT_EQ(s.p2, expected.p2);
        EXPECT_EQ(s.pad1, expected.pad1);
        EXPECT_EQ(s.pad2, expected.pad2);
        EXPECT_EQ(s.child1, expected.child1);
        EXPECT_EQ(s.child2, expected.child2);
        EXPECT_EQ(s.colour1, expected.colour1);
        EXPECT_EQ(s.colour2, expected.colour2);
    }

    // The digits of a row, without its spaces.
    static std::string digits(const std::string& shownRow) {
        std::string d;
        for (char c : shownRow) {
            if (c != ' ') {
                d += c;
            }
        }
        return d;
    }
};

TEST_F(DisplayTest, EmptyUntilTheFirstPress) {
    expectShown({"", "", "", "", "", "", "", "??????", "??????"});
    EXPECT_EQ(ventana->Hijo11.fontColor(), win::kWindowText);
}

TEST_F(DisplayTest, FirstThreePressesWithTheDefaults) {
    // The three presses form one sequence, each going on from the draws of the one before. Here
    // the site is 4: child 1 takes 1101 from the first row and 00 from the second, giving 110100
    // in RRRRBB, and child 2 takes the opposite parts.
    press();
    expectShown(
        {"4", "1", "6", row("110110"), row("110100"), "110100", "110110", "RRRRBB", "BBBBRR"});
    // Both parents are individual 8, so the children have equal digits and only the colours still
    // show the site.
    press();
    expectShown(
        {"3", "8", "8", row("110101"), row("110101"), "110101", "110101", "RRRBBB", "BBBRRR"});
    // Site 6, the full length, means no crossing: each child is a whole copy of one parent in a
    // single colour.
    press();
    expectShown(
        {"6", "3", "9", row("101110"), row("111100"), "101110", "111100", "RRRRRR", "BBBBBB"});
    EXPECT_EQ(text("Pad_1").size(), 19u);
}

struct FirstPress {
    const char* cruce;
    const char* mutacion;
    Shown expected;
};

TEST_F(DisplayTest, FirstPressWithOtherProbabilities) {
    // Colours follow the parent a bit came from, even after mutation: with mutation 1 child 1
    // turns from 110100 into 001011 and stays RRRRBB. A crossover of exactly 1 takes no draw for
    // its toss, so the site uses the draw the toss would have taken and moves from 4 to 2.
    const FirstPress cases[] = {
        {"0.6",
         "0.75",
         {"4", "1", "6", row("110110"), row("110100"), "011001", "001101", "RRRRBB", "BBBBRR"}},
        {"1",
         "0",
         {"2", "1", "6", row("110110"), row("110100"), "110100", "110110", "RRBBBB", "BBRRRR"}},
        {"0.6",
         "1",
         {"4", "1", "6", row("110110"), row("110100"), "001011", "001001", "RRRRBB", "BBBBRR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cruce) + " " + c.mutacion);
        // Each case must be a first press after launch, so the fixture is torn down, the engine
        // replaced by a new one with its sequence at the start, and the fixture set up again.
        TearDown();
        motor = TMotor{};
        SetUp();
        type("Pro_cruce", c.cruce);
        type("Pro_mut", c.mutacion);
        press();
        expectShown(c.expected);
    }
}

TEST_F(DisplayTest, AFailedPressLeavesTheWholeDisplay) {
    press();
    const Shown before = shown();
    // An empty text, the wrong separator and a value beyond single range: each must fail before
    // the display or the random sequence changes.
    for (const char* bad : {"", "0,6", "1e99"}) {
        type("Pro_cruce", bad);
        const auto all = display();
        const std::uint32_t semilla = motor.Azar.Semilla;
        ASSERT_TRUE(catchErrorBox([&] { press(); }).has_value());
        expectShown(before);
        EXPECT_EQ(display(), all);
        EXPECT_EQ(motor.Azar.Semilla, semilla) << "no draw taken";
    }
    type("Pro_cruce", "0.6");
    type("Pro_mut", "0.0");
    press();  // goes on as the second press after launch
    expectShown(
        {"3", "8", "8", row("110101"), row("110101"), "110101", "110101", "RRRBBB", "BBBRRR"});
}

TEST_F(DisplayTest, ProbabilitiesAtAndBeyondTheEdges) {
    struct Edge {
        const char* cruce;
        const char* mutacion;
        float pc, pm;
    };
    const Edge edges[] = {{"0", "0", 0.0f, 0.0f},
                          {"1", "1", 1.0f, 1.0f},
                          {"1.5", "-0.5", 1.5f, -0.5f},
                          {"-2", "2", -2.0f, 2.0f},
                          {" 6E-1 ", "7.5e-1", 0.6f, 0.75f},
                          {"0.6", "0", 0.6f, 0.0f}};
    // Created once, outside the loop, because the window's engine also keeps its sequence from
    // press to press. A new reference per case would match only the first.
    TMotor reference;
    for (const auto& e : edges) {
        SCOPED_TRACE(std::string(e.cruce) + " " + e.mutacion);
        type("Pro_cruce", e.cruce);
        type("Pro_mut", e.mutacion);
        press();
        reference.ProbCruce = e.pc;
        reference.ProbMut = e.pm;
        // These four calls repeat what a press does, in its order. Each uses the results of the
        // earlier ones, and the draws must fall in the same places for the states to agree.
        reference.InitPob("10", "6");
        reference.Score();
        reference.Estadistica();
        reference.Generacion();
        EXPECT_EQ(motor.Azar.Semilla, reference.Azar.Semilla);
        const Shown s = shown();
        EXPECT_EQ(s.site, std::to_string(reference.SitioCruce));
        // Six is the chromosome length, the site that stands for no crossing.
        const bool crosses = reference.SitioCruce != 6;
        if (e.pc >= 1.0f) {
            EXPECT_TRUE(crosses);
        }
        if (e.pc <= 0.0f) {
            EXPECT_FALSE(crosses);
        }
        std::string expected1, expected2;
        for (int j = 1; j <= 6; ++j) {
            expected1 += reference.NuevaPob[1].Cromosoma[j] ? '1' : '0';
            expected2 += reference.NuevaPob[2].Cromosoma[j] ? '1' : '0';
        }
        EXPECT_EQ(s.child1, expected1);
        EXPECT_EQ(s.child2, expected2);
        if (e.pm >= 1.0f) {
            // Every bit shows the other digit than the row whose colour it wears.
            for (int j = 0; j < 6; ++j) {
                // A bit keeps its position when it is inherited, so the parent's digit to compare
                // with is at the same index.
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
        // P1 and P2 count individuals from 1, while the memo's lines count from 0.
        ASSERT_EQ(digits(s.pad1), ventana->Memo1.line(std::stoi(s.p1) - 1)) << i;
        ASSERT_EQ(digits(s.pad2), ventana->Memo1.line(std::stoi(s.p2) - 1)) << i;
        const int site = std::stoi(s.site);
        // With six bits a crossing falls after bit 1 to 4 and no crossing gives 6, so 5 must not
        // appear.
        ASSERT_TRUE((site >= 1 && site <= 4) || site == 6) << site;
        ASSERT_EQ(s.colour1, std::string(site, 'R') + std::string(6 - site, 'B'));
        ASSERT_EQ(s.colour2, std::string(site, 'B') + std::string(6 - site, 'R'));
        // Constant line counts show that a press replaces the contents of the memos and does not
        // append to them.
        ASSERT_EQ(ventana->Memo1.lineCount(), 11);
        ASSERT_EQ(ventana->Memo2.lineCount(), 13);
        ASSERT_EQ(ventana->Memo3.lineCount(), 13);
    }
}

}  // namespace
