// Many presses in a row: the engine, and the Qt widgets, whose memory must not grow.
#include <QLineEdit>

#include <fstream>

#include "MainWindowFixture.h"

namespace {

using namespace std::string_literals;

// Resident set size in KiB from the VmRSS line of /proc/self/status, or -1 when that file or line
// cannot be read.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            break;
        }
        // Drops the rest of the line, so that the next extraction reads a key and not a value.
        status.ignore(4096, '\n');
    }
    return value;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's own bookkeeping grows; it checks leaks
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, EngineHundredThousandPresses) {
    TMotor motor;
    motor.ProbCruce = 0.6f;
    motor.ProbMut = 0.01f;
    for (int i = 0; i < 100000; ++i) {
        motor.InitPob("10", "6");
        motor.Score();
        motor.Estadistica();
        motor.Generacion();
        // A crossing cuts after bit 1 to 4; 6, the whole chromosome, stands for no crossing, so 5
        // must not appear.
        ASSERT_TRUE((motor.SitioCruce >= 1 && motor.SitioCruce <= 4) || motor.SitioCruce == 6);
        ASSERT_LE(motor.Minimo, motor.Promedio);
        ASSERT_LE(motor.Promedio, motor.Maximo);
        // Six bits reach 63, whose square is 3969, the highest fitness of each of the ten
        // individuals.
        ASSERT_LE(motor.SumaFitness, 10.0f * 3969.0f);
    }
}

TEST_F(MainWindowTest, SoakTenThousandPressesThroughTheWindow) {
    type("Pro_mut", "0.05");
    for (int i = 0; i < 1000; ++i) {
        press();
    }
    // The baseline waits for 1,000 presses, so that first-use allocations and caches are not
    // counted as growth.
    const long warm = residentKilobytes();
    for (int i = 0; i < 9000; ++i) {
        press();
        // Constant counts show that a press replaces the text instead of adding to it.
        ASSERT_EQ(ventana->Memo1.lineCount(), 11);
        ASSERT_EQ(ventana->Memo2.lineCount(), 13);
        ASSERT_EQ(ventana->Memo3.lineCount(), 13);
        ASSERT_EQ(text("Pad_1").size(), 19u);
        ASSERT_EQ(text("Pad_2").size(), 19u);
    }
    const long after = residentKilobytes();
    std::printf("resident memory after 1,000 presses %ld KiB, after 10,000 %ld KiB\n", warm, after);
    if (!kSanitized) {
        // 1024 KiB over 9,000 presses tolerates about 116 bytes a press.
        EXPECT_LE(after, warm + 1024) << "memory grows with the presses";
    }
}

}  // namespace
