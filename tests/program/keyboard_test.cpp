// Input as a person gives it, through the window system: the tab order, keys and clicks, and
// the About box, which takes them all while the main window takes none.
#include <functional>
#include <string>

#include "DriverFixture.h"

namespace {

class KeyboardTest : public DriverTest {
  protected:
    std::string focused() const {
        win::Control* control = driver::focusedControl(*app);
        return control != nullptr ? control->name() : "(none)";
    }

    // Presses Tab until the control has the focus, at most once round the window.
    void tabTo(const std::string& name) {
        for (int i = 0; i < 16 && focused() != name; ++i) {
            driver::pressKey(*ventana, driver::Key::Tab);
        }
        ASSERT_EQ(focused(), name);
    }

    bool whileShown(const std::function<void()>& open, const std::function<void()>& checks,
                    const std::function<void()>& closer) {
        return steps::whileShown(*aboutBox, open, checks, closer);
    }
    void openWithMouse() { driver::clickWithMouse(*ventana, ventana->Acerca_De); }
    void enter() { driver::pressKey(*aboutBox, driver::Key::Enter); }
};

TEST_F(KeyboardTest, FocusStartsInNo_indAndTabFollowsTheDesignedOrder) {
    EXPECT_EQ(focused(), "No_ind");
    const char* const order[] = {
        "Tam_cad", "Salir",   "Memo1", "Memo2", "Todo_boton", "Memo3", "Pro_cruce", "Pro_mut",
        "Max_gen", "Pcruce1", "Pad_1", "Pad_2", "P1",         "P2",    "Acerca_De", "No_ind"};
    for (const char* name : order) {
        driver::pressKey(*ventana, driver::Key::Tab);
        EXPECT_EQ(focused(), name);
    }
    driver::pressKey(*ventana, driver::Key::BackTab);
    EXPECT_EQ(focused(), "Acerca_De");
}

// Opened over the main window zoomed for the back of the room, the About box shows at that
// zoom too; over the main window at its normal size, at its own.
TEST_F(KeyboardTest, TheAboutBoxTakesTheZoomOfTheMainWindow) {
    for (const int steps : {1, 0}) {
        ventana->zoomReset();
        for (int i = 0; i < steps; ++i) {
            ventana->zoomIn();
        }
        driver::processMessages(*app);
        int zoom = 0;
        const bool shown = whileShown([&] { openWithMouse(); }, [&] { zoom = aboutBox->zoom(); },
                                      [&] { enter(); });
        EXPECT_TRUE(shown);
        EXPECT_EQ(zoom, ventana->zoom());
    }
}

TEST_F(KeyboardTest, TheMainWindowTakesNoInputWhileTheAboutBoxShows) {
    press();
    type("Pro_cruce", "0.3");
    const auto before = display();
    const std::uint32_t semilla = motor.Azar.Semilla;
    bool stillShown = false;
    const bool shown = whileShown(
        [&] { openWithMouse(); },
        [&] {
            for (win::Button* button :
                 {&ventana->Todo_boton, &ventana->Salir, &ventana->Acerca_De}) {
                driver::clickWithMouse(*ventana, *button);
            }
            driver::pressKey(*ventana, driver::Key::Space);
            driver::pressKey(*ventana, driver::Key::Enter);
            driver::pressKey(*aboutBox, driver::Key::Escape);  // no cancel button: it stays
            stillShown = aboutBox->isVisible();
        },
        [&] { enter(); });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(aboutBox->isVisible());
    EXPECT_TRUE(ventana->isVisible()) << "Salir did not react";
    EXPECT_EQ(display(), before) << "Correr did not react";
    EXPECT_EQ(motor.Azar.Semilla, semilla);
}

TEST_F(KeyboardTest, EveryWayOfClosingTheAboutBoxLeavesTheWindowAsItWas) {
    press();
    type("Pro_mut", "0.25");
    const auto before = display();
    int activations = 0;
    ventana->setOnActivate([&] { ++activations; });
    const std::function<void()> closers[] = {
        [&] { enter(); },
        [&] { driver::pressCloseBox(*aboutBox); },
        [&] { driver::clickWithMouse(*aboutBox, aboutBox->OKButton); },
    };
    for (const auto& closer : closers) {
        ASSERT_TRUE(whileShown([&] { openWithMouse(); }, [] {}, closer));
        EXPECT_FALSE(aboutBox->isVisible());
        EXPECT_TRUE(driver::isActive(*ventana)) << "the main window comes back to the front";
    }
    EXPECT_EQ(display(), before);
    EXPECT_EQ(text("Pro_mut"), "0.25");
    EXPECT_EQ(activations, 0) << "the main window is not activated again";
    EXPECT_EQ(app->focusedForm(), ventana);
}

// The desktop hands the focus back to the main window late, after the box has been opened
// again: the main window is blocked, so it takes neither the record nor its activation.
TEST_F(KeyboardTest, ALateActivationOfTheBlockedWindowChangesNothing) {
    type("Pro_cruce", "0.9");
    press();
    ASSERT_TRUE(whileShown([&] { openWithMouse(); }, [] {}, [&] { enter(); }));
    win::Form* recordAfterLateActivation = nullptr;
    ASSERT_TRUE(whileShown([&] { openWithMouse(); },
                           [&] {
                               driver::activateLate(*ventana);
                               recordAfterLateActivation = app->focusedForm();
                           },
                           [&] { enter(); }));
    EXPECT_EQ(recordAfterLateActivation, aboutBox);
    EXPECT_EQ(text("Pro_cruce"), "0.9") << "the activation handler ran again";
    EXPECT_EQ(app->focusedForm(), ventana);
    driver::activateLate(*ventana);  // once the box is gone it is the record's own window
    EXPECT_EQ(text("Pro_cruce"), "0.9");
}

// The box belongs to the main window, offers no minimise button, and a desktop that
// minimises it anyway gets it straight back: the program is never locked behind it.
TEST_F(KeyboardTest, TheAboutBoxStaysReachable) {
    win::Form* owner = nullptr;
    bool minMax = true, visibleAfterMinimize = false, minimized = true;
    ASSERT_TRUE(whileShown([&] { openWithMouse(); },
                           [&] {
                               owner = driver::ownerOf(*aboutBox);
                               minMax = driver::hasMinimizeOrMaximizeButton(*aboutBox);
                               driver::requestMinimize(*aboutBox);
                               visibleAfterMinimize = aboutBox->isVisible();
                               minimized = driver::isMinimized(*aboutBox);
                           },
                           [&] { enter(); }));
    EXPECT_EQ(owner, ventana);
    EXPECT_FALSE(minMax);
    EXPECT_TRUE(visibleAfterMinimize);
    EXPECT_FALSE(minimized);
    EXPECT_FALSE(aboutBox->isVisible());
    EXPECT_TRUE(driver::hasMinimizeOrMaximizeButton(*ventana)) << "the main window keeps them";
}

TEST_F(KeyboardTest, KeyboardOnly) {
    tabTo("Todo_boton");
    driver::pressKey(*ventana, driver::Key::Space);
    Reference reference;
    EXPECT_EQ(shown(), reference.press(0.6f, 0.0f, separator()));

    tabTo("Acerca_De");
    EXPECT_TRUE(whileShown([&] { driver::pressKey(*ventana, driver::Key::Space); }, [] {},
                           [&] { enter(); }));
    EXPECT_FALSE(aboutBox->isVisible());

    driver::post(*app, [&] {
        tabTo("Salir");
        driver::pressKey(*ventana, driver::Key::Space);
    });
    EXPECT_EQ(app->run(), 0);
}

}  // namespace
