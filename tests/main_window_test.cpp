// The main window through the real widgets: its layout, its keyboard, the run command with its
// listings and crossover display, its errors and how it closes.
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cstdlib>

#include "MainWindowFixture.h"
#include "convert/Errors.h"

namespace {

// One control's expected state before any press, with left and top measured inside its parent.
// EveryControlAsDesigned pairs rows and controls by index, so a control added, dropped or created
// in another order needs the same change in the table. For labels, width and height are only held
// to within kLabelSlack.
struct Placed {
    const char* name;
    int left, top, width, height;
    const char* text;
    int pixels;  // font height
};

// Every control as designed, in creation order.
const Placed kDesigned[] = {
    {"Label1", 18, 56, 102, 13, "Número de individuos", 11},
    {"Label2", 133, 56, 78, 13, "Tamaño cadena", 11},
    {"Label3", 31, 125, 60, 13, "Cromosomas", 11},
    {"Label4", 141, 125, 33, 13, "Fitness", 11},
    {"Label5", 251, 56, 47, 13, "Pro Cruce", 11},
    {"Label6", 326, 56, 37, 13, "Pro Mut", 11},
    {"Label7", 387, 56, 66, 13, "Generaciones", 11},
    {"Label8", 233, 151, 52, 16, "de cruce", 13},
    {"Label9", 296, 151, 65, 16, "de padre 1", 13},
    {"Label10", 369, 151, 65, 16, "de padre 2", 13},
    {"Label11", 257, 238, 47, 16, "Padre 1", 13},
    {"Label12", 359, 238, 47, 16, "Padre 2", 13},
    {"Label13", 255, 306, 34, 16, "Hijo 1", 13},
    {"Label14", 368, 306, 34, 16, "Hijo 2", 13},
    {"Label15", 160, -2, 163, 20, "Visualización del Cruce", 16},
    {"Label16", 165, 25, 152, 16, "Parámetros del Algoritmo", 13},
    {"Label17", 32, 100, 151, 16, "Información del Algoritmo", 13},
    {"Label18", 263, 100, 129, 16, "Información del Cruce", 13},
    {"Label19", 73, 290, 53, 13, "Estadística", 11},
    {"Label20", 302, 127, 52, 16, "Posición", 13},
    {"Hijo11", 240, 330, 4, 20, "", 16},
    {"Hijo12", 256, 330, 4, 20, "", 16},
    {"Hijo13", 271, 330, 4, 20, "", 16},
    {"Hijo14", 287, 330, 4, 20, "", 16},
    {"Hijo15", 302, 330, 4, 20, "", 16},
    {"Hijo16", 318, 330, 4, 20, "", 16},
    {"Hijo21", 351, 330, 4, 20, "", 16},
    {"Hijo22", 367, 330, 4, 20, "", 16},
    {"Hijo23", 382, 330, 4, 20, "", 16},
    {"Hijo24", 398, 330, 4, 20, "", 16},
    {"Hijo25", 413, 330, 4, 20, "", 16},
    {"Hijo26", 429, 330, 4, 20, "", 16},
    {"No_ind", 49, 72, 25, 21, "10", 11},
    {"Tam_cad", 160, 72, 24, 21, "6", 11},
    {"Salir", 207, 393, 75, 25, "Salir", 11},
    {"Memo1", 16, 144, 86, 142, "\n\n\n\n\n\n\n\n\n\n\n", 11},
    {"Memo2", 108, 144, 86, 145, "\n\n\n\n\n\n\n\n\n\n\n\n\n", 11},
    {"Todo_boton", 108, 393, 77, 25, "Correr", 11},
    {"Memo3", 15, 309, 182, 72, "\n\n\n\n\n\n\n\n\n\n\n\n\n", 11},
    {"Pro_cruce", 245, 72, 55, 21, "0.6", 11},
    {"Pro_mut", 319, 72, 56, 21, "0.0", 11},
    {"Max_gen", 392, 72, 57, 21, "0", 11},
    {"Pcruce1", 234, 170, 30, 21, "", 11},
    {"Pad_1", 225, 259, 109, 24, "", 16},
    {"Pad_2", 340, 259, 108, 24, "", 16},
    {"P1", 312, 170, 30, 21, "", 11},
    {"P2", 402, 170, 30, 21, "", 11},
    {"Acerca_De", 300, 393, 75, 25, "Acerca De", 11},
};

// Liberation Sans stands in for the designed face: its captions come out a few pixels off.
constexpr int kLabelSlack = 6;

// Each row is a binary number with its highest bit on the left: 110110 is 54. The first newline at
// the end closes row ten, the second adds an empty eleventh line.
const char* const kFirstChromosomes =
    "110110\n111111\n101101\n010001\n111101\n110100\n100111\n010100\n000100\n000101\n\n";
// Each value is the square of the chromosome read as a number: 110110 is 54, and 54 × 54 = 2916.
// Three empty lines follow the ten rows, which makes 13.
const char* const kFirstFitness =
    "1- 2916\n2- 3969\n3- 2025\n4- 289\n5- 3721\n6- 2704\n7- 1521\n8- 400\n9- 16\n10- 25\n\n\n\n";
// These follow from the fitness list: the ten values add up to 17586, and a tenth of that is
// 1758.6, shown with four decimals. The point holds only where the locale's decimal symbol is a
// point.
const char* const kFirstStatistics =
    "Máximo = 3969\nPromedio = 1758.6000\nMínimo = 16\nSuma Fitness = 17586\n"
    "\n\n\n\n\n\n\n\n\n";

TEST_F(MainWindowTest, EveryControlAsDesigned) {
    EXPECT_EQ(window->windowTitle().toStdString(), "Visualización del Cruce");
    EXPECT_EQ(window->size(), QSize(482, 443)) << "490 × 470 less a classic frame";
    const QRect screen = window->screen()->geometry();
    // pos() includes the window frame while size() does not, so the centring uses the outer 490 ×
    // 470 and the check above uses the inner 482 × 443.
    EXPECT_EQ(window->pos(), QPoint((screen.width() - 490) / 2, (screen.height() - 470) / 2));

    // This has to be an ASSERT: the loop indexes controls() by table row, and a shorter list would
    // be read past its end.
    ASSERT_EQ(ventana->controls().size(), std::size(kDesigned));
    for (std::size_t i = 0; i < std::size(kDesigned); ++i) {
        const Placed& p = kDesigned[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(ventana->controls()[i]->name(), p.name) << "creation order";
        QWidget* w = widget(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        // Labels come out as large as their text in the font at hand, so they get some slack.
        // Boxes, memos and buttons have fixed sizes and must match exactly.
        if (qobject_cast<QLabel*>(w) != nullptr) {
            EXPECT_NEAR(w->width(), p.width, kLabelSlack);
            EXPECT_NEAR(w->height(), p.height, kLabelSlack);
        } else {
            EXPECT_EQ(w->size(), QSize(p.width, p.height));
        }
        EXPECT_EQ(textOf(w), p.text);
        EXPECT_EQ(QFontInfo(w->font()).pixelSize(), p.pixels);
        EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), "Liberation Sans");
    }
}

TEST_F(MainWindowTest, DesignedColours) {
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
    for (const char* name : {"Label15", "Label16", "Label17", "Label18"}) {
        EXPECT_EQ(widget(name)->palette().color(QPalette::WindowText), blue) << name;
    }
    for (const char* name :
         {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label20"}) {
        EXPECT_EQ(widget(name)->palette().color(QPalette::WindowText), black) << name;
    }
    // Red marks the first parent and blue the second. The bits of the children take the same two
    // colours after a press.
    EXPECT_EQ(widget("Pad_1")->palette().color(QPalette::Text), red);
    EXPECT_EQ(widget("Pad_2")->palette().color(QPalette::Text), blue);
    for (const char* name : {"Pad_1", "Pad_2"}) {
        EXPECT_FALSE(child<QLineEdit>(window, name)->hasFrame()) << name;
        // With no frame and the window's own button colour behind the text, the two parent rows
        // look like part of the window, although they are edit boxes.
        EXPECT_EQ(widget(name)->palette().color(QPalette::Base),
                  window->palette().color(QPalette::Button))
            << name;
    }
    EXPECT_TRUE(child<QLineEdit>(window, "Pcruce1")->hasFrame());
    // Before the first press a child's bit has the ordinary window text colour; red or blue comes
    // only with a crossover.
    EXPECT_EQ(ventana->Hijo11.fontColor(), win::kWindowText);
}

TEST_F(MainWindowTest, FocusStartsInNo_indAndTabFollowsTheDesignedOrder) {
    EXPECT_EQ(QApplication::focusWidget(), widget("No_ind"));
    // The order starts after No_ind, which already has the focus, and ends with No_ind to show
    // that Tab wraps round. Memo1, Memo2 and Memo3 are among the stops, so Tab must move on from a
    // memo and not be taken as text.
    const char* const order[] = {
        "Tam_cad", "Salir",   "Memo1", "Memo2", "Todo_boton", "Memo3", "Pro_cruce", "Pro_mut",
        "Max_gen", "Pcruce1", "Pad_1", "Pad_2", "P1",         "P2",    "Acerca_De", "No_ind"};
    for (const char* name : order) {
        // The key goes to whichever widget has the focus now, so one wrong stop shifts the names
        // that follow it as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), widget("Acerca_De"));
}

TEST_F(MainWindowTest, ReadOnlyBoxesRefuseTypingButCopy) {
    // The press fills the boxes first; in empty ones Backspace and Delete would have nothing to
    // remove and would prove little.
    press();
    // Pro_cruce and Pro_mut are left out because they are the two boxes the user may edit.
    for (const char* name : {"No_ind", "Tam_cad", "Max_gen", "Pcruce1", "P1", "P2", "Pad_1",
                             "Pad_2", "Memo1", "Memo2", "Memo3"}) {
        const std::string before = text(name);
        QWidget* w = widget(name);
        w->setFocus();
        QTest::keyClicks(w, "9x");
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClick(w, Qt::Key_Delete);
        EXPECT_EQ(text(name), before) << name;
    }
    widget("Memo1")->setFocus();
    QTest::keyClick(widget("Memo1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget("Memo1"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text("Memo1"));
}

TEST_F(MainWindowTest, FirstPressListsTheFirstPopulation) {
    press();
    EXPECT_EQ(text("Memo1"), kFirstChromosomes);
    EXPECT_EQ(text("Memo2"), kFirstFitness);
    EXPECT_EQ(text("Memo3"), kFirstStatistics);
    // Line counts leave out the end after the last newline: eleven newlines make eleven lines, not
    // twelve.
    EXPECT_EQ(ventana->Memo1.lineCount(), 11);
    EXPECT_EQ(ventana->Memo2.lineCount(), 13);
    EXPECT_EQ(ventana->Memo3.lineCount(), 13);
}

TEST_F(MainWindowTest, LaterPressesContinueTheSequence) {
    press();
    press();
    // A separate engine repeats what two presses do, in the same order of calls. InitPob runs
    // again on the second pass, so the second listing is a new population drawn from where the
    // random sequence had got to, not the offspring of the first.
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
    // Individuals and bits are counted from 1 in the engine, so index 0 is skipped in both loops.
    for (int k = 1; k <= 10; ++k) {
        for (int j = 1; j <= 6; ++j) {
            chromosomes += reference.Poblacion[k].Cromosoma[j] ? '1' : '0';
        }
        chromosomes += '\n';
    }
    EXPECT_EQ(text("Memo1"), chromosomes + "\n");
    EXPECT_NE(text("Memo1"), kFirstChromosomes);
    EXPECT_EQ(ventana->Memo1.line(10), "");
}

// One text that cannot be converted, the box it goes into and the exact message expected.
struct BadText {
    const char* box;
    std::string text;
    std::string message;
};

TEST_F(MainWindowTest, ConversionFailuresChangeNothing) {
    press();
    // The cases need a locale with a decimal point: there a comma is refused both as decimal
    // symbol and between thousands. 1e39 and -4e38 are well-formed numbers but lie beyond the
    // range of a float, about 3.4e38 either way, so they get the overflow message.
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
        // Both boxes are set back to good values first, so the text under test is the only one
        // that can fail.
        type("Pro_cruce", "0.6");
        type("Pro_mut", "0.0");
        type(c.box, c.text);
        // The snapshot is taken after the bad text is typed, so any difference later comes from
        // the press itself.
        const auto before = display();
        const std::uint32_t semilla = motor.Azar.Semilla;
        const auto box = catchErrorBox([&] { press(); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, c.message);
        EXPECT_EQ(box->caption, testApp->title());
        EXPECT_EQ(display(), before);
        // An unchanged seed shows that the texts are converted before any random number is drawn.
        EXPECT_EQ(motor.Azar.Semilla, semilla);
    }
    // The next good press goes on from the last good one: the second population.
    type("Pro_cruce", "0.6");
    type("Pro_mut", "0.0");
    press();
    TMotor reference;
    // Two passes stand for the two good presses, one before the loop and one after it. If a failed
    // press had drawn numbers, the seeds would differ.
    for (int i = 0; i < 2; ++i) {
        reference.ProbCruce = 0.6f;
        reference.InitPob("10", "6");
        reference.Score();
        reference.Estadistica();
        reference.Generacion();
    }
    EXPECT_EQ(motor.Azar.Semilla, reference.Azar.Semilla);
}

// The crossover text is converted and stored before the mutation text is read, so 0.25 stays in
// the engine although the press fails. ConversionFailuresChangeNothing speaks of the display and
// the seed, not of this value.
TEST_F(MainWindowTest, AFailedMutationTextKeepsTheNewCrossoverValue) {
    type("Pro_cruce", "0.25");
    type("Pro_mut", "x");
    catchErrorBox([&] { press(); });
    EXPECT_EQ(motor.ProbCruce, 0.25f);
    EXPECT_EQ(motor.ProbMut, 0.0f);
}

TEST_F(MainWindowTest, AVeryLongTextGetsItsBoxAtOnce) {
    const std::string pasted(200000, '5');
    type("Pro_cruce", "x");
    // A QLineEdit holds 32767 characters unless its limit is raised, so reading all 200001 back at
    // the end also checks that limit.
    child<QLineEdit>(window, "Pro_cruce")->setText(QString::fromStdString(pasted + "x"));
    const auto box = catchErrorBox([&] { press(); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "'" + pasted + "x' is not a valid floating point value.");
    EXPECT_TRUE(box->fitsOnScreen);
    EXPECT_EQ(text("Pro_cruce"), pasted + "x");
}

TEST_F(MainWindowTest, SpacesAndExponentsAreAccepted) {
    type("Pro_cruce", " 1E-1 ");
    type("Pro_mut", "1e-1");
    EXPECT_FALSE(catchErrorBox([&] { press(); }).has_value());
    // The text must round to the same float as the literal 0.1f, so exact comparison is right
    // here.
    EXPECT_EQ(motor.ProbCruce, 0.1f);
    EXPECT_EQ(motor.ProbMut, 0.1f);
}

// Regaining the focus, from another window or from an error box, must not write the defaults
// again: 0.9 would turn back into 0.6.
TEST_F(MainWindowTest, DefaultsAreWrittenOnceInTheLifeOfTheWindow) {
    type("Pro_cruce", "0.9");
    // Another program takes the focus and gives it back.
    QWidget stranger;
    stranger.show();
    stranger.activateWindow();
    (void)QTest::qWaitForWindowActive(&stranger);
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    EXPECT_EQ(text("Pro_cruce"), "0.9");
    // An error box comes and goes.
    type("Pro_mut", "?");
    catchErrorBox([&] { press(); });
    EXPECT_EQ(text("Pro_cruce"), "0.9");
    EXPECT_EQ(text("Pro_mut"), "?");
}

TEST_F(MainWindowTest, SalirEndsTheProgramWithStatusZero) {
    // The click is queued because run() blocks until the program ends; the timer fires once its
    // event loop is turning.
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget("Salir"), Qt::LeftButton); });
    EXPECT_EQ(testApp->run(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, TheCloseBoxEndsTheProgramWithStatusZero) {
    press();
    // Closing is queued for the same reason as the click on Salir, here after a press, so the
    // window has results on show.
    QTimer::singleShot(0, [&] { window->close(); });
    EXPECT_EQ(testApp->run(), 0);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
