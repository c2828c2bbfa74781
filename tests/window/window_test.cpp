// The window library's own behaviour on small forms of the tests' own, through its public
// header and its driver: the same tests run on every back end.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DriverSteps.h"
#include "WindowFixture.h"
#include "window/Driver.h"
#include "window/Window.h"

extern win::Application* app;

namespace {

namespace driver = win::driver;
using steps::showAndWait;
using test_forms::kOtherLayout;
using test_forms::Prueba;

TEST(ErrorBoxText, PeriodUnlessTheLastCharacterIsAtMostAPeriod) {
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Hecho.", "Hecho."},
        {"a-", "a-"},
        {"a ", "a "},
        {"a/", "a/."},
        {"año ñ", "año ñ."},
        {"", ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(win::errorBoxText(r.message), r.shown);
    }
}

TEST(FindComponent, CaseInsensitiveFirstMatchInCreationOrder) {
    Prueba form(*app);
    EXPECT_EQ(form.findComponent("etiqueta"), &form.Etiqueta);
    EXPECT_EQ(form.findComponent("ETIQUETA"), &form.Etiqueta);
    EXPECT_EQ(form.findComponent("lista"), &form.Lista);
    EXPECT_EQ(form.findComponent("Etiquet"), nullptr);
    EXPECT_EQ(form.findComponent(""), nullptr);
    EXPECT_EQ(form.findComponent("Etiqueta2"), nullptr);
}

TEST(Memo, LinesByIndex) {
    Prueba form(*app);
    win::Memo& memo = form.Lista;
    EXPECT_EQ(memo.lineCount(), 3) << "a final line break ends the last line";
    EXPECT_EQ(memo.line(0), "a");
    EXPECT_EQ(memo.line(2), "");
    memo.setLine(2, "c");
    memo.setLine(0, "");
    memo.setLine(3, "not held");
    memo.setLine(-1, "not held");
    EXPECT_EQ(memo.lineCount(), 3);
    EXPECT_EQ(memo.text(), "\nb\nc\n");
    EXPECT_EQ(driver::shownText(memo), "\nb\nc\n");
    memo.setLine(1, memo.line(1) + "1");
    EXPECT_EQ(memo.line(1), "b1");
    EXPECT_EQ(memo.line(7), "");
}

TEST(Handlers, EditsInsideAHandlerReachTheWidgetsOnceItIsDone) {
    Prueba form(*app);
    std::string seenInside;
    form.Boton.setOnClick([&] {
        for (int i = 0; i < 6; ++i) {
            form.Lista.setLine(0, form.Lista.line(0) + "1");
            form.Caja.setText(form.Caja.text() + "  0");
        }
        form.Etiqueta.setCaption("1");
        form.Etiqueta.setFontColor(win::kRed);
        seenInside = form.Lista.line(0) + "|" + form.Caja.text() + "|" + form.Etiqueta.caption() +
                     "|" + driver::shownText(form.Lista) + "|" + driver::shownText(form.Caja) +
                     "|" + driver::shownText(form.Etiqueta);
    });
    form.Boton.click();
    EXPECT_EQ(seenInside, "a111111|uno  0  0  0  0  0  0|1|a\nb\n\n|uno|")
        << "the handler reads its own edits; the widgets wait";
    EXPECT_EQ(driver::shownText(form.Lista), "a111111\nb\n\n");
    EXPECT_EQ(driver::shownText(form.Caja), "uno  0  0  0  0  0  0");
    EXPECT_EQ(driver::shownText(form.Etiqueta), "1");
    EXPECT_EQ(form.Etiqueta.fontColor(), win::kRed);
    form.Lista.setLine(1, "outside a handler");  // at once
    EXPECT_EQ(driver::shownText(form.Lista), "a111111\noutside a handler\n\n");
}

TEST(Label, SizesItselfToItsCaption) {
    Prueba form(*app);
    const win::Size empty = form.Etiqueta.size();
    EXPECT_GT(empty.width, 0) << "an empty caption measures as a space";
    form.Etiqueta.setCaption("Un texto más largo");
    EXPECT_EQ(form.Etiqueta.caption(), "Un texto más largo");
    EXPECT_GT(form.Etiqueta.size().width, 10 * empty.width);
    EXPECT_EQ(form.Etiqueta.size().height, empty.height);
    EXPECT_EQ(form.Etiqueta.position(), (win::Point{10, 40}));
}

// The window keeps its centre through a zoom step: the client area the library reads back is
// where it placed it, so that a step in and a step out leave the window where it was.
TEST(Zoom, AStepInAndOutLeavesTheWindowWhereItWas) {
    Prueba form(*app);
    showAndWait(form);
    const win::Rect before = driver::clientRect(form);
    form.zoomIn();
    driver::processMessages(*app);
    form.zoomOut();
    // A window manager may apply the size a moment later.
    ASSERT_TRUE(steps::waitUntil(
        *app,
        [&] {
            const win::Rect now = driver::clientRect(form);
            return now.width == before.width && now.height == before.height;
        },
        std::chrono::seconds(2)));
    const win::Rect after = driver::clientRect(form);
    EXPECT_LE(std::abs(after.left - before.left), 1);
    EXPECT_LE(std::abs(after.top - before.top), 1);
}

TEST(Handlers, AnErrorLeavesTheHandlerAndShowsTheBox) {
    Prueba form(*app);
    showAndWait(form);
    bool after = false;
    form.Boton.setOnClick([&] {
        form.Caja.setText("changed");
        throw std::runtime_error("Algo falló");
        after = true;
    });
    std::string shownWhileTheBoxIsUp;
    const auto box = steps::catchErrorBox(
        *app, [&] { driver::clickWithMouse(form, form.Boton); },
        [&] { shownWhileTheBoxIsUp = driver::shownText(form.Caja); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, "Algo falló.");
    EXPECT_FALSE(after);
    EXPECT_EQ(form.Caja.text(), "changed") << "what the handler did before the error stays";
    EXPECT_EQ(shownWhileTheBoxIsUp, "changed") << "and shows while the box does";
}

TEST(Handlers, TheBoxBlocksTheFormAndShowsAVeryLongMessageWhole) {
    Prueba form(*app);
    showAndWait(form);
    int clicks = 0;
    form.Boton.setOnClick([&] {
        ++clicks;
        if (clicks == 1) {
            throw std::runtime_error(std::string(200000, 'x'));
        }
    });
    const auto box = steps::catchErrorBox(
        *app, [&] { form.Boton.click(); }, [&] { driver::clickWithMouse(form, form.Boton); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, std::string(200000, 'x') + ".");
    EXPECT_EQ(clicks, 1) << "a click on the form under the box does not reach it";
}

TEST(Activation, RaisedOnceWhenFocusFirstEntersTheForm) {
    Prueba form(*app);
    int activations = 0;
    form.setOnActivate([&] { ++activations; });
    showAndWait(form);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(app->focusedForm(), &form);
    EXPECT_TRUE(form.Lista.hasFocus()) << "the first control in tab order";

    // An error box is not one of the application's windows.
    form.Boton.setOnClick([] { throw std::runtime_error("x"); });
    steps::catchErrorBox(*app, [&] { form.Boton.click(); });
    driver::activateLate(form);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(app->focusedForm(), &form);
}

TEST(Activation, AModalFormSetsTheRecordAsideAndGivesItBack) {
    Prueba form(*app);
    int activations = 0;
    form.setOnActivate([&] { ++activations; });
    showAndWait(form);
    Prueba modal(*app, kOtherLayout);
    int modalActivations = 0;
    modal.setOnActivate([&] { ++modalActivations; });
    win::Form* recordWhileShown = nullptr;
    win::Form* owner = nullptr;
    int clicks = 0;
    bool stillShownAfterEscape = false;
    driver::post(*app, [&] {
        recordWhileShown = app->focusedForm();
        owner = driver::ownerOf(modal);
        form.Boton.setOnClick([&] { ++clicks; });
        driver::clickWithMouse(form, form.Boton);      // the form under the modal one takes none
        driver::pressKey(modal, driver::Key::Escape);  // no cancel button: it stays
        stillShownAfterEscape = modal.isVisible();
        driver::pressKey(modal, driver::Key::Enter);  // the default button closes it
    });
    EXPECT_EQ(modal.showModal(), 1);
    driver::processMessages(*app);
    EXPECT_EQ(recordWhileShown, &modal);
    EXPECT_EQ(owner, &form);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(stillShownAfterEscape);
    EXPECT_EQ(modalActivations, 0) << "showing modally sets the record without an event";
    EXPECT_EQ(app->focusedForm(), &form);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(modal.isVisible());
}

TEST(Activation, ALateActivationOfABlockedFormIsIgnored) {
    Prueba form(*app);
    int activations = 0;
    form.setOnActivate([&] { ++activations; });
    showAndWait(form);
    Prueba modal(*app, kOtherLayout);
    win::Form* record = nullptr;
    driver::post(*app, [&] {
        driver::activateLate(form);
        record = app->focusedForm();
        modal.close();
    });
    modal.showModal();
    driver::processMessages(*app);
    EXPECT_EQ(record, &modal);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(app->focusedForm(), &form);
}

TEST(Activation, TheCloseBoxEndsAModalForm) {
    Prueba form(*app);
    showAndWait(form);
    Prueba modal(*app, kOtherLayout);
    driver::post(*app, [&] { driver::pressCloseBox(modal); });
    EXPECT_EQ(modal.showModal(), 0);
    EXPECT_FALSE(modal.isVisible());
    EXPECT_EQ(app->focusedForm(), &form);
}

// The window system closes the form while it is still being shown, before its loop runs: the
// close is not lost, and no loop waits for a close that has already come.
TEST(Activation, ACloseBeforeTheModalLoopRunsEndsTheForm) {
    Prueba form(*app);
    showAndWait(form);
    Prueba modal(*app, kOtherLayout);
    bool returned = false;
    bool loopRanAfterTheClose = false;
    driver::post(*app, [&] {
        if (!returned) {  // only a loop that missed the close gets here
            loopRanAfterTheClose = true;
            modal.show();  // a close reaches only a window that shows
            modal.close();
        }
    });
    driver::closeAsSoonAsShown(modal);
    const int result = modal.showModal();
    returned = true;
    driver::processMessages(*app);
    EXPECT_FALSE(loopRanAfterTheClose);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(modal.isVisible());
    EXPECT_EQ(app->focusedForm(), &form);
    driver::post(*app, [&] { driver::pressKey(modal, driver::Key::Enter); });
    EXPECT_EQ(modal.showModal(), 1) << "shown modally again, it closes as usual";
    int clicks = 0;  // the form takes input again
    form.Boton.setOnClick([&] { ++clicks; });
    driver::clickWithMouse(form, form.Boton);
    EXPECT_EQ(clicks, 1);
}

// A modal form opened by a handler is a new stretch of input: its own handlers show their edits
// when they return, while the handler that opened it still holds its later ones.
TEST(Handlers, EditsInsideAModalFormShowWhenTheirOwnHandlerReturns) {
    Prueba form(*app);
    showAndWait(form);
    Prueba modal(*app, kOtherLayout);
    modal.Boton.setOnClick([&] { modal.Caja.setText("dentro"); });
    std::string ownerShownBefore, shownInTheModalForm, ownerShownAfter;
    driver::post(*app, [&] {
        ownerShownBefore = driver::shownText(form.Caja);
        driver::clickWithMouse(modal, modal.Boton);
        shownInTheModalForm = driver::shownText(modal.Caja);
        driver::pressKey(modal, driver::Key::Enter);
    });
    form.Boton.setOnClick([&] {
        form.Caja.setText("antes");
        modal.showModal();
        form.Caja.setText("después");
        ownerShownAfter = driver::shownText(form.Caja);
    });
    driver::clickWithMouse(form, form.Boton);
    EXPECT_EQ(ownerShownBefore, "antes") << "shown before the modal form opens";
    EXPECT_EQ(shownInTheModalForm, "dentro");
    EXPECT_EQ(ownerShownAfter, "antes") << "the opening handler's own edits still wait";
    EXPECT_EQ(driver::shownText(form.Caja), "después");
    EXPECT_FALSE(modal.isVisible());
}

// Past the 32,767 characters that both toolkits' boxes hold by default (a text much longer
// takes Wine's edit control most of a minute).
// Two timers due together: the first one's tick starts the second again, for a long while, so
// a tick of the second's that was already on its way belongs to its earlier start.
TEST(Timer, DropsEveryTickFromBeforeItsLatestStart) {
    int firstTicks = 0, secondTicks = 0, secondTicksAtRestart = -1;
    win::Timer second(*app, [&] { ++secondTicks; });
    std::optional<win::Timer> first;
    first.emplace(*app, [&] {
        ++firstTicks;
        first->stop();
        secondTicksAtRestart = secondTicks;
        second.stop();
        second.start(600000);
    });
    first->start(1);
    second.start(1);
    // Both fall due while the program is busy.
    const auto busy = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
    while (std::chrono::steady_clock::now() < busy) {
    }
    ASSERT_TRUE(steps::waitUntil(
        *app, [&] { return firstTicks > 0; }, std::chrono::seconds(5)));
    steps::waitUntil(
        *app, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(firstTicks, 1);
    EXPECT_EQ(secondTicks, secondTicksAtRestart);
    EXPECT_TRUE(second.isRunning());
}

namespace canvas_form {

constexpr std::array kControls{win::ControlLayout{.kind = win::ControlKind::Canvas,
                                                  .name = "Lienzo",
                                                  .left = 10,
                                                  .top = 10,
                                                  .width = 120,
                                                  .height = 80}};
constexpr win::FormLayout kLayout{
    .name = "ConLienzo", .caption = "Lienzo", .clientSize = {140, 100}, .controls = kControls};

struct ConLienzo : win::Form {
    explicit ConLienzo(win::Application& app) : Form(app, kLayout) {}
    win::Canvas& Lienzo = field<win::Canvas>("Lienzo");
};

}  // namespace canvas_form

// A drawing of another size than its canvas is neither stretched nor shrunk: what the canvas
// shows, and what it copies, is the canvas's size, the drawing from its corner on its
// background.
TEST(Canvas, ADrawingOfAnotherSizeIsCroppedOrStandsOnItsBackground) {
    canvas_form::ConLienzo form(*app);
    showAndWait(form);
    const win::Color green = win::Color::rgb(0, 160, 0);
    const win::Color grey = win::Color::rgb(128, 128, 128);
    // A square in the canvas's bottom-right quarter, with a drawing half and twice as large.
    const win::PointF inTheSquare{100, 65};
    const win::PointF outside{30, 20};
    for (const win::Size size : {win::Size{60, 40}, win::Size{240, 160}}) {
        form.Lienzo.setDrawing({.size = size,
                                .background = grey,
                                .shapes = {win::Shape::rectangle({90, 55}, {115, 75}, green)}});
        driver::processMessages(*app);
        const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height);
        if (const auto painted = driver::paintedColor(form.Lienzo, inTheSquare)) {
            EXPECT_EQ(*painted, green) << what;
            EXPECT_EQ(driver::paintedColor(form.Lienzo, outside), grey) << what;
        }
        form.Lienzo.copyToClipboard();
        driver::processMessages(*app);
        EXPECT_EQ(driver::clipboardImageSize(*app), form.Lienzo.size()) << what;
    }
}

// Input that waits in a queue is taken by the rules as they stand when the loop takes it: a
// form hidden since, or blocked by a modal form opened since, takes none.
TEST(QueuedInput, AFormHiddenOrBlockedSinceTakesNone) {
    Prueba form(*app);
    int clicks = 0;
    form.Boton.setOnClick([&] { ++clicks; });
    showAndWait(form);
    if (!driver::queueClick(form, form.Boton)) {
        GTEST_SKIP() << "this back end gives input to the program as it comes";
    }
    form.close();
    driver::processMessages(*app);
    EXPECT_EQ(clicks, 0) << "hidden";

    showAndWait(form);
    Prueba other(*app, kOtherLayout);
    ASSERT_TRUE(driver::queueClick(form, form.Boton));
    ASSERT_TRUE(driver::queueKey(form, driver::Key::Enter));  // its default button closes it
    driver::post(*app, [&] { other.close(); });
    other.showModal();  // its loop takes what was queued for the form it blocks
    driver::processMessages(*app);
    EXPECT_EQ(clicks, 0) << "blocked";
    EXPECT_TRUE(form.isVisible());
}

// A box opened inside another's loop, as a refusal the clipboard gives late may be: each box's
// loop ends with its own dismissal, and the outer box shows on until then.
TEST(Handlers, AnErrorBoxOpenedInsideAnothersLoopNestsInIt) {
    std::vector<std::optional<std::string>> seen;
    driver::post(*app, [&] {
        driver::post(*app, [&] {
            seen.push_back(driver::shownErrorText(*app));
            driver::dismissErrorBox(*app);
        });
        app->showError("dos");
        seen.push_back(driver::shownErrorText(*app));
        driver::post(*app, [&] { driver::dismissErrorBox(*app); });
    });
    app->showError("uno");
    EXPECT_EQ(driver::shownErrorText(*app), std::nullopt) << "returned before its box went";
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"dos.", "uno."}));
}

// An arrow, Home, End or a letter stays a box's while it has the focus, shortcut or not; F keys
// and Page Down still run theirs.
TEST(Shortcuts, AKeyThatEditsTextStaysTheFocusedBoxs) {
    Prueba form(*app);
    int steps = 0, pages = 0;
    form.setShortcuts(
        {{"", {win::Key::Right}, [&] { ++steps; }}, {"", {win::Key::PageDown}, [&] { ++pages; }}});
    showAndWait(form);
    form.Caja.setFocus();
    driver::processMessages(*app);
    driver::pressShortcut(form, {win::Key::Right});
    driver::pressShortcut(form, {win::Key::PageDown});
    driver::processMessages(*app);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(pages, 1);
    form.Boton.setFocus();
    driver::processMessages(*app);
    driver::pressShortcut(form, {win::Key::Right});
    driver::processMessages(*app);
    EXPECT_EQ(steps, 1);
}

// The person's typing runs the handler, seeing the new text; the program's own writes, also the
// handler's own write inside it, run nothing.
TEST(Edit, ThePersonsChangesRunTheHandlerAndTheProgramsDoNot) {
    Prueba form(*app);
    int changes = 0;
    std::string seen;
    form.Caja.setOnChange([&] {
        ++changes;
        seen = form.Caja.text();
        if (seen == "0,25") {
            form.Caja.setText("0,5");
        }
    });
    showAndWait(form);
    form.Caja.setText("abc");
    driver::processMessages(*app);
    EXPECT_EQ(changes, 0);
    driver::typeInto(form, form.Caja, "0,25");
    EXPECT_GE(changes, 1);
    EXPECT_EQ(seen, "0,25");
    const int typed = changes;
    driver::processMessages(*app);
    EXPECT_EQ(changes, typed) << "the handler's own write ran it again";
    EXPECT_EQ(form.Caja.text(), "0,5");
    EXPECT_EQ(driver::shownText(form.Caja), "0,5");
    driver::typeInto(form, form.Caja, "");
    EXPECT_EQ(seen, "");
}

TEST(Edit, NoLengthLimit) {
    Prueba form(*app);
    const std::string big(50000, '7');
    form.Caja.setText(big);
    EXPECT_EQ(form.Caja.text(), big);
    EXPECT_EQ(driver::shownText(form.Caja), big);
}

}  // namespace

namespace {

// Every key a program may bind runs its command, the same on every back end: the digits, the
// letters and F1 to F12, with and without Ctrl, and the arrows and page keys, with the focus on
// a button; the menu names each as a Spanish keyboard does.
TEST(Shortcuts, EveryKeyRunsItsCommand) {
    Prueba form(*app);
    std::vector<win::Shortcut> keys;
    for (int d = 0; d <= 9; ++d) {
        keys.push_back({win::digitKey(d), true});
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        keys.push_back({win::letterKey(c)});
        keys.push_back({win::letterKey(c), true});
    }
    for (int f = 1; f <= 12; ++f) {
        keys.push_back({win::functionKey(f)});
    }
    for (const win::Key k : {win::Key::Up, win::Key::Down, win::Key::Left, win::Key::Right,
                             win::Key::PageUp, win::Key::PageDown, win::Key::Home, win::Key::End,
                             win::Key::Backspace, win::Key::Delete}) {
        keys.push_back({k});
    }
    std::vector<win::Shortcut> ran;
    std::vector<win::Command> commands;
    for (const win::Shortcut& k : keys) {
        commands.push_back({"", k, [&ran, k] { ran.push_back(k); }});
    }
    form.setShortcuts(std::move(commands));
    showAndWait(form);
    form.Boton.setFocus();
    driver::processMessages(*app);
    for (const win::Shortcut& k : keys) {
        driver::pressShortcut(form, k);
        driver::processMessages(*app);
    }
    EXPECT_EQ(ran, keys);
    EXPECT_EQ(win::shortcutText({win::functionKey(6)}), "F6");
    EXPECT_EQ(win::shortcutText({win::letterKey('Q'), true, true}), "Ctrl+Mayús+Q");
    EXPECT_EQ(win::shortcutText({win::digitKey(7), true}), "Ctrl+7");
    EXPECT_EQ(win::shortcutText({win::Key::Up}), "Arriba");
    EXPECT_EQ(win::shortcutText({win::Key::Delete}), "Supr");
}

}  // namespace
