// The main window and the About box through the window library's own API: the defaults, the
// presses and their listings, the error box, the About box, and how the program ends.
#include <string>
#include <vector>

using namespace std::string_literals;

#include "Bits.h"
#include "DriverFixture.h"

namespace {

// The first digit gets three spaces before it and later ones two, as the parents' boxes show them.
std::string row(const std::string& digits) {
    std::string s = " ";
    for (char d : digits) {
        s += "  ";
        s += d;
    }
    return s;
}

// The three listings belong together: 110110 is 54, whose square 2916 opens the fitness list, and
// the ten squares add up to 17586, so their mean is 1758.6. The statistics are written with a
// decimal point, so they match under a locale that uses one.
const char* const kFirstChromosomes =
    "110110\n111111\n101101\n010001\n111101\n110100\n100111\n010100\n000100\n000101\n\n";
const char* const kFirstFitness =
    "1- 2916\n2- 3969\n3- 2025\n4- 289\n5- 3721\n6- 2704\n7- 1521\n8- 400\n9- 16\n10- 25\n\n\n\n";
const char* const kFirstStatistics =
    "Máximo = 3969\nPromedio = 1758.6000\nMínimo = 16\nSuma Fitness = 17586\n"
    "\n\n\n\n\n\n\n\n\n";

TEST_F(DriverTest, FirstPressListsTheFirstPopulation) {
    press();
    EXPECT_EQ(text("Memo1"), kFirstChromosomes);
    EXPECT_EQ(text("Memo2"), kFirstFitness);
    EXPECT_EQ(text("Memo3"), kFirstStatistics);
    // The count equals the number of line ends: ten rows and one empty line here, and rows plus
    // empty lines make 13 in the other two. The final line end does not open a further line.
    EXPECT_EQ(ventana->Memo1.lineCount(), 11);
    EXPECT_EQ(ventana->Memo2.lineCount(), 13);
    EXPECT_EQ(ventana->Memo3.lineCount(), 13);
}

TEST_F(DriverTest, LaterPressesContinueTheSequence) {
    press();
    press();
    // A second engine starts from the same generator state as the window's, so the same calls in
    // the same order must give the same population. Generacion belongs in the loop although its
    // children are not compared, because its draws move the sequence on for the next round.
    TMotor reference;
    for (int i = 0; i < 2; ++i) {
        reference.ProbCruce = 0.6f;
        reference.ProbMut = 0.0f;
        reference.InitPob("10", "6");
        reference.Score();
        reference.Estadistica();
        reference.Generacion();
    }
    std::string chromosomes;
    // Poblacion is read after Generacion, so the comparison relies on the mating step leaving the
    // listed population as it was.
    for (int k = 1; k <= 10; ++k) {
        for (int j = 1; j <= 6; ++j) {
            chromosomes += reference.Poblacion[k].Cromosoma[j] ? '1' : '0';
        }
        chromosomes += '\n';
    }
    EXPECT_EQ(text("Memo1"), chromosomes + "\n");
    // Without this the test would also pass if both engines drew the first population again.
    EXPECT_NE(text("Memo1"), kFirstChromosomes);
    EXPECT_EQ(ventana->Memo1.line(10), "");
}

// One text to be refused, the box it goes into and the full message expected. The other box holds
// a good value, so the message can come from this text alone.
struct BadText {
    const char* box;
    std::string text;
    std::string message;
};

TEST_F(DriverTest, ConversionFailuresChangeNothing) {
    press();
    // The comma cases need a locale whose separator is the point. The last two are well formed but
    // beyond single range, which ends near 3.4e38, so they get the overflow message instead of the
    // refusal.
    const std::vector<BadText> cases = {
        {"Pro_cruce", "", "'' is not a valid floating point value."},
        {"Pro_cruce", "abc", "'abc' is not a valid floating point value."},
        {"Pro_cruce", "0,6", "'0,6' is not a valid floating point value."},
        {"Pro_cruce", "1,000.5", "'1,000.5' is not a valid floating point value."},
        {"Pro_mut", "0,5", "'0,5' is not a valid floating point value."},
        {"Pro_mut", "1e", "'1e' is not a valid floating point value."},
        {"Pro_cruce", "1e39", "Floating point overflow."},
        {"Pro_mut", "-4e38", "Floating point overflow."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both boxes are set again because the case before left its bad text in one of them.
        type("Pro_cruce", "0.6");
        type("Pro_mut", "0.0");
        type(c.box, c.text);
        // Taken after the typing, since the display includes the two probability boxes.
        const auto before = display();
        const std::uint32_t semilla = motor.Azar.Semilla;
        const auto box = catchErrorBox([&] { press(); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(*box, c.message);
        EXPECT_EQ(display(), before);
        // An unchanged seed shows that the refused press took no random draw.
        EXPECT_EQ(motor.Azar.Semilla, semilla);
    }
    // The next good press goes on from the last good one: the second population.
    type("Pro_cruce", "0.6");
    type("Pro_mut", "0.0");
    press();
    TMotor reference;
    // Two rounds stand for the opening press and the one just made; the refused presses between
    // them must count for nothing. ProbMut needs no setting, as a new engine starts with 0.
    for (int i = 0; i < 2; ++i) {
        reference.ProbCruce = 0.6f;
        reference.InitPob("10", "6");
        reference.Score();
        reference.Estadistica();
        reference.Generacion();
    }
    EXPECT_EQ(motor.Azar.Semilla, reference.Azar.Semilla);
}

TEST_F(DriverTest, AFailedMutationTextKeepsTheNewCrossoverValue) {
    type("Pro_cruce", "0.25");
    type("Pro_mut", "x");
    catchErrorBox([&] { press(); });
    // The crossover text is converted and stored before the mutation text is looked at, so a
    // failure in the second does not undo the first. ProbMut still has its starting value.
    EXPECT_EQ(motor.ProbCruce, 0.25f);
    EXPECT_EQ(motor.ProbMut, 0.0f);
}

TEST_F(DriverTest, AVeryLongTextGetsItsBoxAtOnce) {
    const std::string pasted(200000, '5');
    // The text is a valid run of digits up to its last character, so it cannot be refused before
    // the whole of it has been read.
    type("Pro_cruce", pasted + "x");
    const auto box = catchErrorBox([&] { press(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, "'" + pasted + "x' is not a valid floating point value.");
    EXPECT_EQ(text("Pro_cruce"), pasted + "x");
}

TEST_F(DriverTest, SpacesAndExponentsAreAccepted) {
    type("Pro_cruce", " 1E-1 ");
    type("Pro_mut", "1e-1");
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    // Spaces at both ends and either case of the exponent letter are allowed, and the result must
    // be the very float that 0.1f is.
    EXPECT_EQ(motor.ProbCruce, 0.1f);
    EXPECT_EQ(motor.ProbMut, 0.1f);
}

TEST_F(DriverTest, SalirEndsTheProgramWithStatusZero) {
    // Posted before run, which does not return until the program ends; the click is then handled
    // inside the loop.
    app->post([&] { ventana->Salir.click(); });
    EXPECT_EQ(app->run(), 0);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(DriverTest, TheCloseBoxEndsTheProgramWithStatusZero) {
    press();
    app->post([&] { ventana->close(); });
    EXPECT_EQ(app->run(), 0);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(DriverTest, HostileTextsGetExactlyTheirMessageAndChangeNothing) {
    press();
    const std::string invalid = "' is not a valid floating point value.";
    // The s suffix keeps a NUL within the string; a plain literal would end there and leave the
    // valid text 0.5. The last entry, 1e400x, shows that a malformed text is refused as such even
    // when its number part would overflow.
    const std::vector<std::string> texts = {
        std::string(100000, 'x'),
        std::string(5000, '1') + "," + std::string(5000, '2'),
        "cero coma cinco",
        "ñ",
        "\u03C0",              // π
        "\u0660\u066B\u0665",  // Arabic-Indic digits
        "\uFF10.\uFF15",       // full-width digits
        "\u09E6.\u09EB",       // Bengali digits
        "\t0.5",
        "0.5\x01",
        "0.5\x7F",
        "0.5\0"s,
        "\0"s,
        "\u200F0.5",  // right-to-left mark
        "0.5\u200E",  // left-to-right mark
        "\u202E5.0",  // right-to-left override
        "0,5",        // the other decimal sign
        "1,000",
        "1 000",
        "1.000.000",
        "\u00A00.5",  // no-break space
        "1e400x",
    };
    for (const std::string& hostile : texts) {
        // Cut short because some of the texts run to thousands of characters.
        SCOPED_TRACE(hostile.substr(0, 40));
        for (const char* box : {"Pro_cruce", "Pro_mut"}) {
            // Both boxes get good values first, so the box under test is the one that fails.
            type("Pro_cruce", "0.6");
            type("Pro_mut", "0.0");
            type(box, hostile);
            // Read back because the message quotes what the box holds, which may differ from what
            // was set.
            const std::string held = text(box);
            if (held != hostile) {
                continue;  // a box that cannot hold the text (a NUL, on Windows)
            }
            const auto before = display();
            const std::uint32_t semilla = motor.Azar.Semilla;
            const auto shown = catchErrorBox([&] { press(); });
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(*shown, "'" + held + invalid);
            EXPECT_EQ(display(), before);
            EXPECT_EQ(motor.Azar.Semilla, semilla);
        }
    }
    // The loop above ends with a bad text in this box, which would otherwise still be refused once
    // the crossover text is good.
    type("Pro_mut", "0.0");
    // The third text overflows without an exponent: a 1 and 400 zeros before the separator.
    for (const std::string& huge : {"1e400"s, "-1e99999"s, "1" + std::string(400, '0') + ".5"}) {
        type("Pro_cruce", huge);
        const auto before = display();
        const auto shown = catchErrorBox([&] { press(); });
        ASSERT_TRUE(shown.has_value()) << huge.substr(0, 20);
        EXPECT_EQ(*shown, "Floating point overflow.");
        EXPECT_EQ(display(), before);
    }
    type("Pro_cruce", "1e-400");  // an underflow passes silently
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    // The value is too small for a float and becomes 0, without an error box.
    EXPECT_EQ(motor.ProbCruce, 0.0f);
}

class Presses : public DriverTest {
  protected:
    // Writes a child as caption and colour for each bit, with R for red, B for blue and ? for
    // another colour: "1R0B" would be a red 1, then a blue 0.
    std::string children(int child) const {
        std::string s;
        for (int bit = 1; bit <= 6; ++bit) {
            // The labels' names begin with a capital H, so this lookup relies on findComponent
            // ignoring case.
            auto* label = dynamic_cast<win::Label*>(
                ventana->findComponent("hijo" + std::to_string(child) + std::to_string(bit)));
            s += label->caption();
            s += label->fontColor() == win::kRed    ? 'R'
                 : label->fontColor() == win::kBlue ? 'B'
                                                    : '?';
        }
        return s;
    }
};

TEST_F(Presses, EveryControlAtItsDesignedPlace) {
    // An assertion, because the loop uses one index for both lists. Controls are matched by
    // position, so they must be created in the order of the layout table.
    ASSERT_EQ(ventana->controls().size(), kVentana_ppalLayout.controls.size());
    for (std::size_t i = 0; i < kVentana_ppalLayout.controls.size(); ++i) {
        const win::ControlLayout& row = kVentana_ppalLayout.controls[i];
        const win::Control& control = *ventana->controls()[i];
        EXPECT_EQ(control.name(), row.name);
        EXPECT_EQ(control.position(), (win::Point{row.left, row.top})) << row.name;
        // Labels are held to their place alone; other kinds must have their designed size as well.
        if (row.kind != win::ControlKind::Label) {
            EXPECT_EQ(control.size(), (win::Size{row.width, row.height})) << row.name;
        }
    }
}

TEST_F(Presses, DefaultsAfterStart) {
    EXPECT_EQ(ventana->caption(), "Visualización del Cruce");
    EXPECT_EQ(app->focusedForm(), ventana.get());
    EXPECT_TRUE(ventana->No_ind.hasFocus());
    if (app->decimalSeparator() == U',') {
        EXPECT_EQ(ventana->Pro_cruce.text(), "0,6");
        EXPECT_EQ(ventana->Pro_mut.text(), "0,0");
    } else {
        EXPECT_EQ(ventana->Pro_cruce.text(), "0.6");
        // Under a separator that is neither comma nor point, the crossover box still shows 0.6 but
        // the mutation box shows a bare 0.
        EXPECT_EQ(ventana->Pro_mut.text(), app->decimalSeparator() == U'.' ? "0.0" : "0");
    }
}

TEST_F(Presses, FirstThreePresses) {
    const std::string comma = app->decimalSeparator() == U',' ? "," : ".";
    ventana->Todo_boton.click();
    EXPECT_EQ(ventana->Memo1.text(),
              "110110\n111111\n101101\n010001\n111101\n110100\n100111\n010100\n000100\n000101\n\n");
    EXPECT_EQ(ventana->Memo2.line(9), "10- 25");
    EXPECT_EQ(ventana->Memo3.line(1), "Promedio = 1758" + comma + "6000");
    EXPECT_EQ(ventana->Pcruce1.text(), "4");
    EXPECT_EQ(ventana->P1.text() + " " + ventana->P2.text(), "1 6");
    EXPECT_EQ(ventana->Pad_1.text(), row("110110"));
    EXPECT_EQ(ventana->Pad_2.text(), row("110100"));
    // Cut after bit 4: child 1 takes 1101 from parent 1 in red and 00 from parent 2 in blue. Child
    // 2 takes 1101 from parent 2 and 10 from parent 1.
    EXPECT_EQ(children(1), "1R1R0R1R0B0B");
    EXPECT_EQ(children(2), "1B1B0B1B1R0R");

    ventana->Todo_boton.click();
    EXPECT_EQ(ventana->Pcruce1.text() + " " + ventana->P1.text() + " " + ventana->P2.text(),
              "3 8 8");
    // Individual 8 is both parents, so the digits are its own and the colours alone show the cut
    // after bit 3.
    EXPECT_EQ(children(1), "1R1R0R1B0B1B");

    ventana->Todo_boton.click();
    // Site 6 is the full length, so nothing is exchanged: child 1 is all parent 1 and child 2 all
    // parent 2.
    EXPECT_EQ(ventana->Pcruce1.text() + " " + ventana->P1.text() + " " + ventana->P2.text(),
              "6 3 9");
    EXPECT_EQ(ventana->Pad_1.text(), row("101110"));
    EXPECT_EQ(children(1), "1R0R1R1R1R0R");
    EXPECT_EQ(children(2), "1B1B1B1B0B0B");
}

TEST_F(Presses, AFailedPressShowsTheErrorBoxAndChangesNothing) {
    ventana->Todo_boton.click();
    const std::string before = ventana->Memo1.text() + ventana->Pad_1.text() + children(1);
    ventana->Pro_cruce.setText("abc");
    std::optional<std::string> shown;
    // Posted before the click, which does not return while the error box is open; the look and the
    // dismissal run from the box's own loop.
    app->post([&] {
        shown = app->shownErrorText();
        app->dismissErrorBox();
    });
    ventana->Todo_boton.click();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, "'abc' is not a valid floating point value.");
    EXPECT_FALSE(app->shownErrorText().has_value());
    EXPECT_EQ(ventana->Memo1.text() + ventana->Pad_1.text() + children(1), before);
    EXPECT_EQ(app->focusedForm(), ventana.get());
}

TEST_F(Presses, TheAboutBoxIsModalAndLeavesTheWindowAsItWas) {
    int activations = 0;
    // Set after start-up, so the first activation of the window is not counted.
    ventana->setOnActivate([&] { ++activations; });
    ventana->Pro_cruce.setText("0.25");
    win::Form* record = nullptr;
    bool shown = false;
    // Runs while the About box is open. It must press OK, or the click on Acerca_De below would
    // never return.
    app->post([&] {
        record = app->focusedForm();
        shown = aboutBox->isVisible();
        aboutBox->OKButton.click();
    });
    ventana->Acerca_De.click();
    // Lets events left over from closing the box run, so that a late activation would still be
    // counted.
    app->processMessages();
    EXPECT_TRUE(shown);
    EXPECT_EQ(record, aboutBox.get());
    EXPECT_FALSE(aboutBox->isVisible());
    EXPECT_EQ(app->focusedForm(), ventana.get());
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(ventana->Pro_cruce.text(), "0.25");
    EXPECT_EQ(aboutBox->caption(), "Acerca De");
    EXPECT_EQ(aboutBox->ProductName.caption(), "Algoritmo Genético ");
}

// Run each under a locale with that separator (the suites above run under either).
TEST_F(Presses, PointLocale) {
    // Stops the test under any other separator, where the texts below would not apply.
    ASSERT_EQ(app->decimalSeparator(), U'.');
    EXPECT_EQ(ventana->Pro_mut.text(), "0.0");
}

TEST_F(Presses, CommaLocale) {
    ASSERT_EQ(app->decimalSeparator(), U',');
    EXPECT_EQ(ventana->Pro_mut.text(), "0,0");
    ventana->Todo_boton.click();
    // The statistics follow the locale's separator too, not just the probability boxes.
    EXPECT_EQ(ventana->Memo3.line(1), "Promedio = 1758,6000");
}

}  // namespace
