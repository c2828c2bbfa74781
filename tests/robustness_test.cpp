// Hostile probability texts through the real window, and many presses in a row.
#include <QLineEdit>

#include <fstream>

#include "MainWindowFixture.h"

namespace {

using namespace std::string_literals;

// Puts texts that are no valid number, or one too large, into the main window's two probability
// boxes and checks that a press answers with the right message and leaves the display alone. Two
// soak tests then repeat presses, one on the engine alone and one through the window. The second
// compares resident memory, read from Linux's /proc, after 1,000 and after 10,000 presses. Where
// no figure can be read both readings are -1, and the comparison holds.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            break;
        }
        // Drops the rest of the line, so that the next word read is the label of the following
        // one.
        status.ignore(4096, '\n');
    }
    return value;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's own bookkeeping grows; it checks leaks
#else
constexpr bool kSanitized = false;
#endif

TEST_F(MainWindowTest, HostileTextsGetExactlyTheirMessageAndChangeNothing) {
    press();
    const std::string invalid = "' is not a valid floating point value.";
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
        SCOPED_TRACE(hostile.substr(0, 40));
        for (const char* box : {"Pro_cruce", "Pro_mut"}) {
            // Both boxes get good values again in every round. Otherwise a bad text left in one
            // box could raise the message expected for the other.
            type("Pro_cruce", "0.6");
            type("Pro_mut", "0.0");
            // The length is passed along because some texts contain a zero byte, where a plain C
            // string would end.
            child<QLineEdit>(window, box)
                ->setText(
                    QString::fromUtf8(hostile.data(), static_cast<qsizetype>(hostile.size())));
            // Read back because the box may not hold all it was given: QLineEdit cuts at 32767
            // characters by default, and the message quotes what the box holds.
            const std::string held = text(box);
            const auto before = display();
            // An unchanged seed shows that the press was refused before any random number was
            // drawn.
            const std::uint32_t semilla = motor.Azar.Semilla;
            const auto shown = catchErrorBox([&] { press(); });
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(shown->text, "'" + held + invalid);
            EXPECT_TRUE(shown->fitsOnScreen);
            EXPECT_EQ(display(), before);
            EXPECT_EQ(motor.Azar.Semilla, semilla);
        }
    }
    // The loop above leaves "1e400x" in this box, which would bring up the other message.
    type("Pro_mut", "0.0");
    for (const std::string& huge : {"1e400"s, "-1e99999"s, "1" + std::string(400, '0') + ".5"}) {
        type("Pro_cruce", huge);
        const auto before = display();
        const auto shown = catchErrorBox([&] { press(); });
        ASSERT_TRUE(shown.has_value()) << huge.substr(0, 20);
        EXPECT_EQ(shown->text, "Floating point overflow.");
        EXPECT_EQ(display(), before);
    }
    type("Pro_cruce", "1e-400");  // an underflow passes silently
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    EXPECT_EQ(motor.ProbCruce, 0.0f);
}

TEST(Soak, EngineHundredThousandPresses) {
    TMotor motor;
    motor.ProbCruce = 0.6f;
    motor.ProbMut = 0.01f;
    for (int i = 0; i < 100000; ++i) {
        motor.InitPob("10", "6");
        motor.Score();
        motor.Estadistica();
        motor.Generacion();
        // A crossing cuts after bit 1 to 4; 6, the whole chromosome, stands for no cut. A 5 must
        // not occur.
        ASSERT_TRUE((motor.SitioCruce >= 1 && motor.SitioCruce <= 4) || motor.SitioCruce == 6);
        ASSERT_LE(motor.Minimo, motor.Promedio);
        ASSERT_LE(motor.Promedio, motor.Maximo);
        ASSERT_LE(motor.SumaFitness, 10.0f * 3969.0f);
    }
}

TEST_F(MainWindowTest, SoakTenThousandPressesThroughTheWindow) {
    type("Pro_mut", "0.05");
    for (int i = 0; i < 1000; ++i) {
        press();
    }
    // Measured after 1,000 presses, so that memory taken once on first use does not count as
    // growth.
    const long warm = residentKilobytes();
    for (int i = 0; i < 9000; ++i) {
        press();
        ASSERT_EQ(ventana->Memo1.lineCount(), 11);
        ASSERT_EQ(ventana->Memo2.lineCount(), 13);
        ASSERT_EQ(ventana->Memo3.lineCount(), 13);
        ASSERT_EQ(text("Pad_1").size(), 19u);
        ASSERT_EQ(text("Pad_2").size(), 19u);
    }
    const long after = residentKilobytes();
    std::printf("resident memory after 1,000 presses %ld KiB, after 10,000 %ld KiB\n", warm, after);
    if (!kSanitized) {
        // The margin of 1024 KiB over 9,000 presses is about 116 bytes a press, so a steady leak
        // larger than that fails.
        EXPECT_LE(after, warm + 1024) << "memory grows with the presses";
    }
}

}  // namespace
