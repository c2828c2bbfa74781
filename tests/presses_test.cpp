// The main window driven through the window library's own API only, so that the same test
// builds for every back end: the defaults, the first three presses and the About box's modal
// record.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Bits.h"
#include "engine/Motor.h"
#include "ui/AcercaDe.h"
#include "ui/Ventana_ppal.h"
#include "window/Window.h"

namespace {

// Set by main before the tests run, since the fixture builds its windows from it. The application
// outlives every window made here.
win::Application* app = nullptr;

// Spells out a parent's row as the window shows it: one blank, then two blanks before each digit,
// so six bits give 19 characters.
std::string row(const std::string& digits) {
    std::string s = " ";
    for (char d : digits) {
        s += "  ";
        s += d;
    }
    return s;
}

class Presses : public ::testing::Test {
  protected:
    // The About box is attached before the window shows, and the waiting messages are handled so
    // that each test body starts with a settled window.
    void SetUp() override {
        ventana.setAboutBox(&about);
        ventana.show();
        app->processMessages();
    }
    // Gives each bit of a child as its digit and a letter for its colour: 1R is a 1 in red, and
    // '?' marks any other colour. The names are asked for in lower case although the controls are
    // called Hijo11 and so on, so the lookup has to ignore case.
    std::string children(int child) const {
        std::string s;
        for (int bit = 1; bit <= 6; ++bit) {
            auto* label = dynamic_cast<win::Label*>(
                ventana.findComponent("hijo" + std::to_string(child) + std::to_string(bit)));
            s += label->caption();
            s += label->fontColor() == win::kRed    ? 'R'
                 : label->fontColor() == win::kBlue ? 'B'
                                                    : '?';
        }
        return s;
    }

    // The window takes the engine, so the engine is declared first: members are built in this
    // order and destroyed in reverse. Each test gets a new engine, hence the same first
    // population.
    TMotor motor;
    TVentana_ppal ventana{*app, motor};
    TAboutBox about{*app};
};

TEST_F(Presses, DefaultsAfterStart) {
    EXPECT_EQ(ventana.caption(), "Visualización del Cruce");
    EXPECT_EQ(app->focusedForm(), &ventana);
    EXPECT_TRUE(ventana.No_ind.hasFocus());
    if (app->decimalSeparator() == U',') {
        EXPECT_EQ(ventana.Pro_cruce.text(), "0,6");
        EXPECT_EQ(ventana.Pro_mut.text(), "0,0");
    } else {
        EXPECT_EQ(ventana.Pro_cruce.text(), "0.6");
        // With any other separator the layout's own texts stay, and there the mutation box says 0,
        // not 0.0.
        EXPECT_EQ(ventana.Pro_mut.text(), app->decimalSeparator() == U'.' ? "0.0" : "0");
    }
}

TEST_F(Presses, FirstThreePresses) {
    // Despite its name this holds the decimal symbol in use, which may be a point.
    const std::string comma = app->decimalSeparator() == U',' ? "," : ".";
    ventana.Todo_boton.click();
    EXPECT_EQ(ventana.Memo1.text(),
              "110110\n111111\n101101\n010001\n111101\n110100\n100111\n010100\n000100\n000101\n\n");
    EXPECT_EQ(ventana.Memo2.line(9), "10- 25");
    EXPECT_EQ(ventana.Memo3.line(1), "Promedio = 1758" + comma + "6000");
    EXPECT_EQ(ventana.Pcruce1.text(), "4");
    EXPECT_EQ(ventana.P1.text() + " " + ventana.P2.text(), "1 6");
    EXPECT_EQ(ventana.Pad_1.text(), row("110110"));
    EXPECT_EQ(ventana.Pad_2.text(), row("110100"));
    // The cut is after bit 4. Child 1 takes 1101 from parent 1 in red and 00 from parent 2 in
    // blue; child 2 takes 1101 from parent 2 and 10 from parent 1.
    EXPECT_EQ(children(1), "1R1R0R1R0B0B");
    EXPECT_EQ(children(2), "1B1B0B1B1R0R");

    ventana.Todo_boton.click();
    // Individual 8 is drawn as both parents, so the child equals it, yet the colours still change
    // after bit 3.
    EXPECT_EQ(ventana.Pcruce1.text() + " " + ventana.P1.text() + " " + ventana.P2.text(), "3 8 8");
    EXPECT_EQ(children(1), "1R1R0R1B0B1B");

    ventana.Todo_boton.click();
    // A cut at 6 is the full length: nothing is exchanged, and each child is a copy of one parent
    // in a single colour.
    EXPECT_EQ(ventana.Pcruce1.text() + " " + ventana.P1.text() + " " + ventana.P2.text(), "6 3 9");
    EXPECT_EQ(ventana.Pad_1.text(), row("101110"));
    EXPECT_EQ(children(1), "1R0R1R1R1R0R");
    EXPECT_EQ(children(2), "1B1B1B1B0B0B");
}

TEST_F(Presses, AFailedPressShowsTheErrorBoxAndChangesNothing) {
    ventana.Todo_boton.click();
    const std::string before = ventana.Memo1.text() + ventana.Pad_1.text() + children(1);
    ventana.Pro_cruce.setText("abc");
    std::optional<std::string> shown;
    // Posted before the click, because click() does not return until the error box is dismissed;
    // this runs while the box is up.
    app->post([&] {
        shown = app->shownErrorText();
        app->dismissErrorBox();
    });
    ventana.Todo_boton.click();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, "'abc' is not a valid floating point value.");
    EXPECT_FALSE(app->shownErrorText().has_value());
    EXPECT_EQ(ventana.Memo1.text() + ventana.Pad_1.text() + children(1), before);
    EXPECT_EQ(app->focusedForm(), &ventana);
}

TEST_F(Presses, TheAboutBoxIsModalAndLeavesTheWindowAsItWas) {
    int activations = 0;
    // Installed after SetUp has shown the window, so the activation at start-up is not counted.
    ventana.setOnActivate([&] { ++activations; });
    ventana.Pro_cruce.setText("0.25");
    win::Form* record = nullptr;
    bool shown = false;
    // Runs while the About box is open and holds up the click below; OK is what lets that click
    // return.
    app->post([&] {
        record = app->focusedForm();
        shown = about.isVisible();
        about.OKButton.click();
    });
    ventana.Acerca_De.click();
    // Handles what is still queued, so a late activation of the main window would be counted
    // before the checks.
    app->processMessages();
    EXPECT_TRUE(shown);
    EXPECT_EQ(record, &about);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(app->focusedForm(), &ventana);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(ventana.Pro_cruce.text(), "0.25");
    EXPECT_EQ(about.caption(), "Acerca De");
    EXPECT_EQ(about.ProductName.caption(), "Algoritmo Genético ");
}

// Run each under a locale with that separator (the suites above run under either).
TEST_F(Presses, PointLocale) {
    // Stops the test at once if it was started under a locale with another separator.
    ASSERT_EQ(app->decimalSeparator(), U'.');
    EXPECT_EQ(ventana.Pro_mut.text(), "0.0");
}

TEST_F(Presses, CommaLocale) {
    ASSERT_EQ(app->decimalSeparator(), U',');
    EXPECT_EQ(ventana.Pro_mut.text(), "0,0");
    ventana.Todo_boton.click();
    // The comma must reach the listing too, not only the default texts.
    EXPECT_EQ(ventana.Memo3.line(1), "Promedio = 1758,6000");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Built after InitGoogleTest has taken its own flags out of the arguments, and kept on the
    // stack until the last test is over.
    win::Application application(argv[0]);
    app = &application;
    return RUN_ALL_TESTS();
}
