// The main window on the Qt back end, through its real widgets: layout, fonts, colours,
// read-only boxes, and the defaults against another program taking the focus. Its behaviour
// is tested through the window library, for every back end, in behaviour_test.cpp and beside.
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

// One row of the designed layout: the place and size in pixels inside the window's client area,
// the starting text, and the height of the font. The row's index counts as well as its name, since
// the table is compared with the controls by position.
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

// Walks the table and the live controls in step, reading each value back from the real widget, so
// adding, removing or reordering a control means editing the table at the same place.
TEST_F(MainWindowTest, EveryControlAsDesigned) {
    EXPECT_EQ(window->windowTitle().toStdString(), "Visualización del Cruce");
    // The frame takes 4 pixels at the left, right and bottom and 23 at the top: 490 - 8 = 482 and
    // 470 - 27 = 443.
    EXPECT_EQ(window->size(), QSize(482, 443)) << "490 × 470 less a classic frame";
    const QRect screen = window->screen()->geometry();
    // Centring goes by the outer size, frame included, as QWidget::pos() does for a top-level
    // window. On a 1366 × 768 screen it gives (438, 149).
    EXPECT_EQ(window->pos(), QPoint((screen.width() - 490) / 2, (screen.height() - 470) / 2));

    // Fatal on purpose: the loop indexes the controls by table row, and a shorter list would be
    // read past its end.
    ASSERT_EQ(ventana->controls().size(), std::size(kDesigned));
    for (std::size_t i = 0; i < std::size(kDesigned); ++i) {
        const Placed& p = kDesigned[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(ventana->controls()[i]->name(), p.name) << "creation order";
        QWidget* w = widget(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        // Only the labels get the slack, as their captions are measured in the substitute font; a
        // 52-pixel "de cruce" may come out from 46 to 58 wide. Boxes and buttons must match
        // exactly.
        if (qobject_cast<QLabel*>(w) != nullptr) {
            EXPECT_NEAR(w->width(), p.width, kLabelSlack);
            EXPECT_NEAR(w->height(), p.height, kLabelSlack);
        } else {
            EXPECT_EQ(w->size(), QSize(p.width, p.height));
        }
        EXPECT_EQ(textOf(w), p.text);
        // QFontInfo reports the font actually in use, not the one requested, so a machine that
        // lacks the substitute face fails on the family check below.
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
    // Edit boxes paint their text with the Text role, where labels use WindowText.
    EXPECT_EQ(widget("Pad_1")->palette().color(QPalette::Text), red);
    EXPECT_EQ(widget("Pad_2")->palette().color(QPalette::Text), blue);
    for (const char* name : {"Pad_1", "Pad_2"}) {
        EXPECT_FALSE(child<QLineEdit>(window, name)->hasFrame()) << name;
        // The background is compared with the window's own button colour rather than a fixed
        // value, so the check holds under any palette.
        EXPECT_EQ(widget(name)->palette().color(QPalette::Base),
                  window->palette().color(QPalette::Button))
            << name;
    }
    EXPECT_TRUE(child<QLineEdit>(window, "Pcruce1")->hasFrame());
    EXPECT_EQ(ventana->Hijo11.fontColor(), win::kWindowText);
}

// The press comes first to put results in the boxes: Pcruce1, for one, is designed empty, and
// there Backspace and Delete would have nothing to remove.
TEST_F(MainWindowTest, ReadOnlyBoxesRefuseTypingButCopy) {
    press();
    for (const char* name : {"No_ind", "Tam_cad", "Max_gen", "Pcruce1", "P1", "P2", "Pad_1",
                             "Pad_2", "Memo1", "Memo2", "Memo3"}) {
        const std::string before = text(name);
        QWidget* w = widget(name);
        w->setFocus();
        // A digit and a letter, so a box that merely filtered out one kind would still be caught.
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

// The error box of a press refused in the main window zoomed for the back of the room is read
// from there too; at the normal size, at the designed one.
TEST_F(MainWindowTest, TheErrorBoxTakesTheZoomOfItsWindow) {
    // "?" does not read as a number, so each press below is refused and raises the box.
    type("Pro_mut", "?");
    const auto normal = lookAtErrorBox([&] { press(); });
    ventana->zoomIn();
    ventana->zoomIn();
    QApplication::processEvents();
    ASSERT_EQ(ventana->zoom(), 150);
    const auto zoomed = lookAtErrorBox([&] { press(); });
    // Reset before the assertion, which leaves the test at once when it fails and would skip the
    // reset.
    ventana->zoomReset();
    ASSERT_TRUE(normal && zoomed);
    EXPECT_EQ(zoomed->text, normal->text);
    // 150 % is 3 / 2: a 12-pixel font should become 18, and one pixel either way is allowed for
    // rounding.
    EXPECT_NEAR(zoomed->fontPixels, normal->fontPixels * 3 / 2, 1)
        << normal->fontPixels << " at 100 %";
}

// 0.9 differs from the designed 0.6, so defaults written a second time would show.
TEST_F(MainWindowTest, DefaultsAreWrittenOnceInTheLifeOfTheWindow) {
    type("Pro_cruce", "0.9");
    // Another program takes the focus and gives it back.
    QWidget stranger;
    stranger.show();
    stranger.activateWindow();
    (void)QTest::qWaitForWindowActive(&stranger);
    // The waits run the event loop so that the focus changes reach the window; their results are
    // dropped, so the checks below run even if activation is not granted.
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    EXPECT_EQ(text("Pro_cruce"), "0.9");
    // An error box comes and goes.
    type("Pro_mut", "?");
    lookAtErrorBox([&] { press(); });
    EXPECT_EQ(text("Pro_cruce"), "0.9");
    // The refused text stays in its box too, neither cleared nor put back to its default.
    EXPECT_EQ(text("Pro_mut"), "?");
}

}  // namespace
