// The main window and the About box through the window library's own API: the defaults, the
// presses and their listings against a reference engine, the refused presses, and how the
// program ends.
#include <string>
#include <vector>

#include "DriverFixture.h"

using namespace std::string_literals;

namespace {

TEST_F(DriverTest, PressesShowWhatTheEngineWorksOut) {
    Reference reference;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("press " + std::to_string(i));
        press();
        EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
        EXPECT_EQ(ventana->Memo1.lineCount(), 11);
        EXPECT_EQ(ventana->Memo2.lineCount(), 13);
        EXPECT_EQ(ventana->Memo3.lineCount(), 13);
    }
    EXPECT_EQ(motor.Azar.Semilla, reference.motor.Azar.Semilla);
}

// A probability that does not read as a number, in either box.
struct Refused {
    const char* box;
    std::string text;
    std::string message;  // empty: "'TEXT' is not a valid floating point value."
};

// A decimal number built by appending: GCC 12 warns falsely (-Wrestrict, its bug 105329) of an
// overlapping copy in a literal plus a temporary string.
std::string decimal(std::string whole, char separator, const char* fraction) {
    whole += separator;
    whole += fraction;
    return whole;
}

std::vector<Refused> refusedTexts(char separator) {
    std::string huge(401, '0');
    huge.front() = '1';
    std::vector<Refused> rows = {
        {"Pro_cruce", "1e39", "Floating point overflow."},
        {"Pro_mut", "-4e38", "Floating point overflow."},
        {"Pro_cruce", "1e400", "Floating point overflow."},
        {"Pro_mut", "-1e99999", "Floating point overflow."},
        {"Pro_cruce", decimal(huge, separator, "5"), "Floating point overflow."},
        {"Pro_cruce", std::string(200000, '5') + "x", ""},  // pasted: shown whole, at once
    };
    const std::vector<std::string> invalid = {
        "",
        "abc",
        "1e",
        "1,000.5",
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
        "1 000",
        "1.000.000",
        "\u00A00.5",  // no-break space
        "1e400x",
    };
    for (const std::string& text : invalid) {
        rows.push_back({"Pro_cruce", text, ""});
        rows.push_back({"Pro_mut", text, ""});
    }
    return rows;
}

TEST_F(DriverTest, ARefusedPressShowsItsMessageAndChangesNothing) {
    press();
    const bool comma = separator() == U',';
    std::vector<Refused> rows = refusedTexts(comma ? ',' : '.');
    rows.push_back({"Pro_cruce", comma ? "0.6" : "0,6", ""});  // the other decimal sign
    rows.push_back({"Pro_mut", comma ? "0.5" : "0,5", ""});
    const std::string defaultCruce = comma ? "0,6" : "0.6";
    const std::string defaultMut = comma ? "0,0" : "0.0";
    for (const Refused& r : rows) {
        SCOPED_TRACE(std::string(r.box) + " " + r.text.substr(0, 40));
        type("Pro_cruce", defaultCruce);
        type("Pro_mut", defaultMut);
        type(r.box, r.text);
        if (text(r.box) != r.text) {
            continue;  // a box that cannot hold the text (a NUL, on Windows)
        }
        const auto before = display();
        const std::uint32_t semilla = motor.Azar.Semilla;
        const auto box = catchErrorBox([&] { press(); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(*box, r.message.empty() ? "'" + r.text + "' is not a valid floating point value."
                                          : r.message);
        EXPECT_FALSE(driver::shownErrorText(*app).has_value());
        EXPECT_EQ(display(), before);
        EXPECT_EQ(motor.Azar.Semilla, semilla) << "no draw taken";
        EXPECT_EQ(app->focusedForm(), ventana);
    }
    // The next good press goes on from the last good one: the second after launch.
    type("Pro_cruce", defaultCruce);
    type("Pro_mut", defaultMut);
    press();
    Reference reference;
    reference.press(0.6f, 0.0f, separator());
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));
}

TEST_F(DriverTest, AFailedMutationTextKeepsTheNewCrossoverValue) {
    type("Pro_cruce", decimal("0", static_cast<char>(separator()), "25"));
    type("Pro_mut", "x");
    catchErrorBox([&] { press(); });
    EXPECT_EQ(motor.ProbCruce, 0.25f);
    EXPECT_EQ(motor.ProbMut, 0.0f);
}

TEST_F(DriverTest, TextsThatReadAsNumbers) {
    const struct {
        const char* text;
        float value;
    } rows[] = {{" 1E-1 ", 0.1f}, {"1e-1", 0.1f}, {"-2", -2.0f}, {"1e-400", 0.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        type("Pro_cruce", r.text);
        type("Pro_mut", r.text);
        EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value()) << "an underflow passes";
        EXPECT_EQ(motor.ProbCruce, r.value);
        EXPECT_EQ(motor.ProbMut, r.value);
    }
}

TEST_F(DriverTest, SalirEndsTheProgramWithStatusZero) {
    driver::post(*app, [&] { ventana->Salir.click(); });
    EXPECT_EQ(app->run(), 0);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(DriverTest, TheCloseBoxEndsTheProgramWithStatusZero) {
    press();
    driver::post(*app, [&] { ventana->close(); });
    EXPECT_EQ(app->run(), 0);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(DriverTest, EveryControlAtItsDesignedPlace) {
    ASSERT_EQ(ventana->controls().size(), kVentana_ppalLayout.controls.size());
    for (std::size_t i = 0; i < kVentana_ppalLayout.controls.size(); ++i) {
        const win::ControlLayout& row = kVentana_ppalLayout.controls[i];
        const win::Control& control = *ventana->controls()[i];
        EXPECT_EQ(control.name(), row.name);
        EXPECT_EQ(control.position(), (win::Point{row.left, row.top})) << row.name;
        if (row.kind != win::ControlKind::Label) {
            EXPECT_EQ(control.size(), (win::Size{row.width, row.height})) << row.name;
        }
    }
}

TEST_F(DriverTest, DefaultsAfterStart) {
    EXPECT_EQ(ventana->caption(), "Visualización del Cruce");
    EXPECT_EQ(app->focusedForm(), ventana);
    EXPECT_TRUE(ventana->No_ind.hasFocus());
    if (separator() == U',') {
        EXPECT_EQ(ventana->Pro_cruce.text(), "0,6");
        EXPECT_EQ(ventana->Pro_mut.text(), "0,0");
    } else {
        EXPECT_EQ(ventana->Pro_cruce.text(), "0.6");
        EXPECT_EQ(ventana->Pro_mut.text(), separator() == U'.' ? "0.0" : "0");
    }
}

TEST_F(DriverTest, TheAboutBoxIsModalAndLeavesTheWindowAsItWas) {
    int activations = 0;
    ventana->setOnActivate([&] { ++activations; });
    ventana->Pro_cruce.setText("0.25");
    win::Form* record = nullptr;
    bool shown = false;
    driver::post(*app, [&] {
        record = app->focusedForm();
        shown = aboutBox->isVisible();
        aboutBox->OKButton.click();
    });
    ventana->Acerca_De.click();
    driver::processMessages(*app);
    EXPECT_TRUE(shown);
    EXPECT_EQ(record, aboutBox);
    EXPECT_FALSE(aboutBox->isVisible());
    EXPECT_EQ(app->focusedForm(), ventana);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(ventana->Pro_cruce.text(), "0.25");
    EXPECT_EQ(aboutBox->caption(), "Acerca De");
    EXPECT_EQ(aboutBox->ProductName.caption(), "Algoritmo Genético ");
}

// Run under a locale of each separator (the tests whose names end in "Locale" run again under
// a comma): the defaults, the listing and what a probability may be written with follow it.
TEST_F(DriverTest, DefaultsAndAPressInTheLocale) {
    const char32_t sep = separator();
    ASSERT_TRUE(sep == U'.' || sep == U',');
    const std::string own = sep == U'.' ? "." : ",", other = sep == U'.' ? "," : ".";
    EXPECT_EQ(ventana->Pro_cruce.text(), "0" + own + "6");
    EXPECT_EQ(ventana->Pro_mut.text(), "0" + own + "0");
    press();
    Reference reference;
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, sep));
    EXPECT_NE(text("Memo3").find("1758" + own + "6000"), std::string::npos)
        << "the mean is written with the separator";
    EXPECT_EQ(motor.ProbCruce, 0.6f);

    type("Pro_mut", "0" + own + "5");
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    EXPECT_EQ(motor.ProbMut, 0.5f);
    type("Pro_mut", "0" + other + "5");
    EXPECT_EQ(catchErrorBox([&] { press(); }),
              "'0" + other + "5' is not a valid floating point value.");
}

}  // namespace

namespace {

// The engine lives from start-up to exit; a main window that goes first leaves it no display
// to write to (the sanitizer build would report the write).
TEST(MainWindowLifetime, TheEngineGoesOnWithoutAWindowThatHasGone) {
    TMotor motor;
    {
        TAula aula(*app, motor);
        TVentana_ppal& ventana = aula.ventana();
        ventana.Pro_cruce.setText("0.6");
        ventana.Pro_mut.setText("0.0");
        ventana.Todo_boton.click();
    }
    correr(motor, 0.6f, 0.0f);
    Reference reference;
    correr(reference.motor, 0.6f, 0.0f);
    correr(reference.motor, 0.6f, 0.0f);
    EXPECT_EQ(motor.Azar.Semilla, reference.motor.Azar.Semilla);
}

// The About box is made when first asked for: "Acerca De" opens it at once after start-up,
// before the windows beside the main one are made, and the same box every time.
TEST(MainWindowLifetime, AcercaDeOpensTheAboutBoxBeforeTheOtherWindowsAreMade) {
    TMotor motor;
    TAula aula(*app, motor);
    TVentana_ppal& ventana = aula.ventana();
    ventana.show();
    driver::processMessages(*app);
    for (const TFilaDeVentana& fila : VentanasDeClase()) {
        ASSERT_FALSE(aula.hecha(fila.nombre)) << fila.nombre << " made before it was opened";
    }
    std::vector<win::Form*> shown;
    for (int opening = 0; opening < 2; ++opening) {
        driver::post(*app, [&] {
            win::Form* box = app->focusedForm();
            shown.push_back(box != nullptr && box->isVisible() ? box : nullptr);
            aula.acercaDe().OKButton.click();
        });
        ventana.Acerca_De.click();
        driver::processMessages(*app);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], &aula.acercaDe());
    EXPECT_EQ(shown[1], &aula.acercaDe());
    EXPECT_FALSE(aula.acercaDe().isVisible());
    EXPECT_EQ(app->focusedForm(), &ventana);
}

}  // namespace
