// The About box on the Qt back end: its layout, fonts and colours, and where it shows. How it
// opens, closes and blocks the main window is tested through the window library, for every
// back end, in keyboard_test.cpp.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

#include "MainWindowFixture.h"

namespace {

class AboutTest : public MainWindowTest {
  protected:
    // Opens the box with a person's click on "Acerca De", runs the checks while it shows,
    // then closes it with the given action; returns whether it was shown at all.
    bool whileShown(const std::function<void(QWidget* box)>& checks,
                    const std::function<void(QWidget* box)>& close) {
        QWidget* box = topLevel("AboutBox");
        return steps::whileShown(
            *aboutBox, [&] { win::driver::clickWithMouse(*ventana, ventana->Acerca_De); },
            [&] { checks(box); }, [&] { close(box); });
    }
    static void pressEnter(QWidget* box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); }
};

// How a control's size is checked: exactly the designed one; a label sized by its designed
// caption, within a few pixels of the designed size; or a label of our own text, which must
// fit inside its designed place.
enum class Sized { Exactly, ByCaption, Inside };

struct Placed {
    const char* name;
    const char* parent;
    int left, top, width, height;
    Sized sized;
    const char* text;  // none: no text to compare, or ours, which must merely be there
};

TEST_F(AboutTest, Layout) {
    QWidget* box = topLevel("AboutBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible()) << "created hidden";
    EXPECT_EQ(box->windowTitle().toStdString(), "Acerca De");
    EXPECT_EQ(box->size(), QSize(285, 212));
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "a fixed dialog border";
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinMaxButtonsHint);

    using enum Sized;
    const Placed designed[] = {
        {"Panel1", "AboutBox", 11, 8, 264, 164, Exactly, nullptr},
        {"ProgramIcon", "Panel1", 14, 14, 38, 35, Exactly, nullptr},
        {"ProductName", "Panel1", 112, 25, 117, 16, ByCaption, "Algoritmo Genético "},
        {"Version", "Panel1", 85, 49, 59, 13, ByCaption, "Version beta"},
        {"Copyright", "Panel1", 185, 49, 71, 13, Inside, nullptr},
        {"Comments", "Panel1", 51, 113, 161, 13, ByCaption, "Esta demostración es de libre uso."},
        {"Label1", "Panel1", 85, 10, 172, 16, ByCaption, "Visualización del cruce en un"},
        {"Label2", "Panel1", 66, 77, 131, 13, Inside, nullptr},
        {"Label3", "Panel1", 46, 92, 173, 13, Inside, nullptr},
        {"Label4", "Panel1", 27, 135, 199, 13, Inside, nullptr},
        {"OKButton", "AboutBox", 105, 180, 75, 25, Exactly, "OK"},
    };
    ASSERT_EQ(aboutBox->controls().size(), std::size(designed));
    for (std::size_t i = 0; i < std::size(designed); ++i) {
        const Placed& p = designed[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(aboutBox->controls()[i]->name(), p.name);
        QWidget* w = child(box, p.name);
        ASSERT_NE(w, nullptr);
        // The form's own controls stand in the area that scrolls inside its window.
        const QWidget* in = w->parentWidget();
        EXPECT_EQ((in->objectName() == "Contenido" ? in->window() : in)->objectName().toStdString(),
                  p.parent);
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        switch (p.sized) {
            case Exactly:
                EXPECT_EQ(w->size(), QSize(p.width, p.height));
                break;
            case ByCaption:
                EXPECT_NEAR(w->width(), p.width, 8);
                EXPECT_NEAR(w->height(), p.height, 4);
                break;
            case Inside:
                EXPECT_LE(w->width(), p.width);
                EXPECT_NEAR(w->height(), p.height, 4);
                EXPECT_FALSE(textOf(w).empty());
                break;
        }
        if (p.text != nullptr) {
            EXPECT_EQ(textOf(w), p.text);
        }
    }
    for (const char* name : {"ProductName", "Label1"}) {
        EXPECT_EQ(child(box, name)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(child(box, name)->font().pixelSize(), 13);
    }
    EXPECT_EQ(child(box, "Version")->font().pixelSize(), 11);
    auto* icon = child<QLabel>(box, "ProgramIcon");
    EXPECT_TRUE(icon->hasScaledContents());
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(child<QPushButton>(box, "OKButton")->isDefault());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_FALSE(box->windowIcon().isNull());
}

TEST_F(AboutTest, ShownModallyAndCentredOnTheScreen) {
    bool centred = false;
    const bool shown = whileShown(
        [&](QWidget* box) {
            const QRect screen = box->screen()->geometry();
            const QRect frame = box->frameGeometry();
            centred = std::abs(frame.center().x() - screen.center().x()) <= 4 &&
                      std::abs(frame.center().y() - screen.center().y()) <= 16;
        },
        pressEnter);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(centred);
    EXPECT_FALSE(topLevel("AboutBox")->isVisible());
}

}  // namespace
