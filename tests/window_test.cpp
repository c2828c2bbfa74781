// The window library's own behaviour, on small forms of the tests' own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <array>
#include <stdexcept>

#include "QtDriver.h"
#include "window/Window.h"

namespace {

using win::ControlKind;

// The one set of controls that both layouts below use. Array order is creation order: "Etiqueta"
// comes before "ETIQUETA", so a lookup that ignores case has two candidates and the tests expect
// the first. Tab order is independent of it: Lista is fourth here but has tabOrder 0, so it is
// where focus first lands. Aceptar is the default button, and its modalResult of 1 is what
// showModal() gives back when Enter closes the form.
constexpr std::array kControls{
    win::ControlLayout{.kind = ControlKind::Edit,
                       .name = "Caja",
                       .left = 10,
                       .top = 10,
                       .width = 60,
                       .height = 21,
                       .text = "uno",
                       .tabOrder = 1},
    win::ControlLayout{.kind = ControlKind::Label,
                       .name = "Etiqueta",
                       .left = 10,
                       .top = 40,
                       .width = 4,
                       .height = 13},
    win::ControlLayout{.kind = ControlKind::Label, .name = "ETIQUETA", .left = 10, .top = 60},
    win::ControlLayout{.kind = ControlKind::Memo,
                       .name = "Lista",
                       .left = 80,
                       .top = 10,
                       .width = 80,
                       .height = 100,
                       .text = "a\nb\n\n",
                       .readOnly = true,
                       .tabOrder = 0},
    win::ControlLayout{.kind = ControlKind::Button,
                       .name = "Boton",
                       .left = 10,
                       .top = 120,
                       .width = 75,
                       .height = 25,
                       .text = "Pulsar",
                       .tabOrder = 2},
    win::ControlLayout{.kind = ControlKind::Button,
                       .name = "Aceptar",
                       .left = 90,
                       .top = 120,
                       .width = 75,
                       .height = 25,
                       .text = "OK",
                       .tabOrder = 3,
                       .isDefault = true,
                       .modalResult = 1},
};

constexpr win::FormLayout kLayout{
    .name = "Prueba", .caption = "Prueba", .clientSize = {200, 160}, .controls = kControls};
// Differs from kLayout in name, caption and border, so that topLevel("Otra") can pick out the
// modal window while the "Prueba" form is open beneath it.
constexpr win::FormLayout kOtherLayout{.name = "Otra",
                                       .caption = "Otra",
                                       .border = win::BorderStyle::Dialog,
                                       .clientSize = {200, 160},
                                       .controls = kControls};

// The base class is built before these references are initialised, so the form has taken its
// layout by the time field() is called with a name. Each string and type has to agree with an
// entry in kControls. The second label and Aceptar get no member here; the tests reach them
// through findComponent() or the keyboard.
struct Prueba : win::Form {
    explicit Prueba(win::Application& app, const win::FormLayout& layout = kLayout)
        : Form(app, layout) {}
    win::Edit& Caja = field<win::Edit>("Caja");
    win::Label& Etiqueta = field<win::Label>("Etiqueta");
    win::Memo& Lista = field<win::Memo>("Lista");
    win::Button& Boton = field<win::Button>("Boton");
};

// The last byte is weighed against '.', which is 0x2E. A space (0x20) and '-' (0x2D) lie below it
// and get no period, while '/' (0x2F) lies just above and does. The "ñ" case ends in the UTF-8
// byte 0xB1, which must count as a large value; taken as a negative char it would lose its period.
// Empty text stays empty.
TEST(ErrorBoxText, PeriodUnlessTheLastCharacterIsAtMostAPeriod) {
    EXPECT_EQ(win::errorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(win::errorBoxText("'' is not a valid floating point value"),
              "'' is not a valid floating point value.");
    EXPECT_EQ(win::errorBoxText("Hecho."), "Hecho.");
    EXPECT_EQ(win::errorBoxText("a-"), "a-");
    EXPECT_EQ(win::errorBoxText("a "), "a ");
    EXPECT_EQ(win::errorBoxText("a/"), "a/.");
    EXPECT_EQ(win::errorBoxText("año ñ"), "año ñ.");
    EXPECT_EQ(win::errorBoxText(""), "");
}

TEST(FindComponent, CaseInsensitiveFirstMatchInCreationOrder) {
    Prueba form(*testApp);
    EXPECT_EQ(form.findComponent("etiqueta"), &form.Etiqueta);
    // Even an exact match with the later label's name gives the earlier one, since case plays no
    // part and creation order decides.
    EXPECT_EQ(form.findComponent("ETIQUETA"), &form.Etiqueta);
    EXPECT_EQ(form.findComponent("lista"), &form.Lista);
    // A prefix of a name, an empty name and a name with something added all find nothing: the
    // whole name has to match.
    EXPECT_EQ(form.findComponent("Etiquet"), nullptr);
    EXPECT_EQ(form.findComponent(""), nullptr);
    EXPECT_EQ(form.findComponent("Etiqueta2"), nullptr);
}

TEST(Memo, LinesByIndex) {
    Prueba form(*testApp);
    win::Memo& memo = form.Lista;
    EXPECT_EQ(memo.lineCount(), 3) << "a final line break ends the last line";
    EXPECT_EQ(memo.line(0), "a");
    EXPECT_EQ(memo.line(2), "");
    // The text "a\nb\n\n" has lines "a", "b" and "", so index 2 is the last one held. Writes to 3
    // and -1 are dropped without adding a line, and reading past the end, as with line(7) below,
    // gives an empty string.
    memo.setLine(2, "c");
    memo.setLine(0, "");
    memo.setLine(3, "not held");
    memo.setLine(-1, "not held");
    EXPECT_EQ(memo.lineCount(), 3);
    EXPECT_EQ(memo.text(), "\nb\nc\n");
    memo.setLine(1, memo.line(1) + "1");
    EXPECT_EQ(memo.line(1), "b1");
    EXPECT_EQ(memo.line(7), "");
}

TEST(Memo, EditsInsideAHandlerReachTheWidgetOnceItIsDone) {
    Prueba form(*testApp);
    auto* lista = child<QPlainTextEdit>(topLevel("Prueba"), "Lista");
    auto* caja = child<QLineEdit>(topLevel("Prueba"), "Caja");
    // Counts writes to the widget's document from here on; the form is already built, so its
    // initial text is not included.
    int documentChanges = 0;
    QObject::connect(lista->document(), &QTextDocument::contentsChanged,
                     [&] { ++documentChanges; });
    std::string seenInside;
    form.Boton.setOnClick([&] {
        // Each round reads back what the round before wrote. Six rounds turn "a" into "a111111"
        // only if line() returns the pending edit and not the text the widget still shows.
        for (int i = 0; i < 6; ++i) {
            form.Lista.setLine(0, form.Lista.line(0) + "1");
            form.Caja.setText(form.Caja.text() + "  0");
        }
        seenInside = form.Lista.line(0) + "|" + form.Caja.text() + "|" +
                     lista->toPlainText().toStdString() + "|" + caja->text().toStdString();
    });
    form.Boton.click();
    EXPECT_EQ(seenInside, "a111111|uno  0  0  0  0  0  0|a\nb\n\n|uno")
        << "the handler reads its own edits; the widgets wait";
    EXPECT_EQ(lista->toPlainText().toStdString(), "a111111\nb\n\n");
    EXPECT_EQ(caja->text().toStdString(), "uno  0  0  0  0  0  0");
    // Six setLine() calls arrive as a single change of the document, so the pending edits are
    // written together and not replayed one by one.
    EXPECT_EQ(documentChanges, 1);
    form.Lista.setLine(1, "outside a handler");  // at once
    EXPECT_EQ(lista->toPlainText().toStdString(), "a111111\noutside a handler\n\n");
}

TEST(Memo, ReadOnlyButSelectable) {
    Prueba form(*testApp);
    showAndWait(form);
    auto* lista = child<QPlainTextEdit>(topLevel("Prueba"), "Lista");
    lista->setFocus();
    QTest::keyClicks(lista, "xyz");
    QTest::keyClick(lista, Qt::Key_Backspace);
    EXPECT_EQ(form.Lista.text(), "a\nb\n\n");
    // Selecting and copying must still work where typing does not. The clipboard is expected to
    // hold the whole text, its closing line breaks included.
    QTest::keyClick(lista, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "a\nb\n\n");
}

TEST(Label, SizesItselfToItsCaption) {
    Prueba form(*testApp);
    auto* etiqueta = child<QLabel>(topLevel("Prueba"), "Etiqueta");
    // Measured with the label's own font, so the expected sizes hold whatever font the platform
    // supplies. The 4 by 13 in the layout does not decide the size; the caption does.
    const QFontMetrics metrics(etiqueta->font());
    EXPECT_EQ(form.Etiqueta.size().width, metrics.horizontalAdvance(" ")) << "empty: a space";
    form.Etiqueta.setCaption("Un texto más largo");
    EXPECT_EQ(form.Etiqueta.caption(), "Un texto más largo");
    EXPECT_EQ(form.Etiqueta.size(),
              (win::Size{metrics.horizontalAdvance(QStringLiteral("Un texto más largo")),
                         metrics.height()}));
    EXPECT_EQ(form.Etiqueta.position(), (win::Point{10, 40}));

    form.Etiqueta.setFontColor(win::kRed);
    EXPECT_EQ(form.Etiqueta.fontColor(), win::kRed);
    EXPECT_EQ(etiqueta->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(Handlers, AnErrorLeavesTheHandlerAndShowsTheBox) {
    Prueba form(*testApp);
    showAndWait(form);
    // Stays false because the exception leaves the lambda before the assignment is reached.
    bool after = false;
    form.Boton.setOnClick([&] {
        form.Caja.setText("changed");
        throw std::runtime_error("Algo falló");
        after = true;
    });
    const auto box = catchErrorBox(
        [&] { QTest::mouseClick(child(topLevel("Prueba"), "Boton"), Qt::LeftButton); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, testApp->title());
    EXPECT_EQ(box->text, "Algo falló.");
    EXPECT_TRUE(box->stopIcon);
    EXPECT_EQ(box->buttons, 1);
    EXPECT_TRUE(box->fitsOnScreen);
    EXPECT_FALSE(after);
    EXPECT_EQ(form.Caja.text(), "changed") << "what the handler did before the error stays";
}

TEST(Handlers, TheBoxBlocksTheFormAndFitsAVeryLongMessage) {
    Prueba form(*testApp);
    showAndWait(form);
    int clicks = 0;
    form.Boton.setOnClick([&] {
        ++clicks;
        // Throws on the first click only, so a second click that got through would show up as a
        // count of 2 and not as another box.
        if (clicks == 1) {
            throw std::runtime_error(std::string(200000, 'x'));
        }
    });
    const auto box = catchErrorBox([&] {
        // Queued before click(), because the timer can fire only once an event loop runs, and here
        // that is the loop of the box that click() brings up.
        QTimer::singleShot(0, [&] {
            // While the box shows, a click on the form does not reach it.
            clickAsPerson(child(topLevel("Prueba"), "Boton"));
        });
        form.Boton.click();
    });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, std::string(200000, 'x') + ".");
    EXPECT_TRUE(box->fitsOnScreen);
    EXPECT_EQ(clicks, 1);
}

TEST(Activation, RaisedOnceWhenFocusFirstEntersTheForm) {
    Prueba form(*testApp);
    int activations = 0;
    form.setOnActivate([&] { ++activations; });
    showAndWait(form);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(testApp->focusedForm(), &form);
    EXPECT_TRUE(form.findComponent("Lista")->hasFocus()) << "the first control in tab order";

    // Another program takes the focus and gives it back.
    QWidget stranger;
    stranger.show();
    stranger.activateWindow();
    (void)QTest::qWaitForWindowActive(&stranger);
    topLevel("Prueba")->activateWindow();
    (void)QTest::qWaitForWindowActive(topLevel("Prueba"));
    // Focus coming back to the form already on record raises no second event.
    EXPECT_EQ(activations, 1);

    // An error box is not one of the application's windows.
    form.Boton.setOnClick([] { throw std::runtime_error("x"); });
    catchErrorBox([&] { form.Boton.click(); });
    // Lets any activation still waiting be delivered before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(testApp->focusedForm(), &form);
}

TEST(Activation, ModalFormSavesAndRestoresTheRecord) {
    Prueba form(*testApp);
    int activations = 0;
    form.setOnActivate([&] { ++activations; });
    showAndWait(form);
    Prueba modal(*testApp, kOtherLayout);
    int modalActivations = 0;
    modal.setOnActivate([&] { ++modalActivations; });
    win::Form* recordWhileShown = nullptr;
    bool formBlocked = false;
    // Has to be set before showModal(), which does not return until the form closes; the callback
    // runs inside the modal loop.
    QTimer::singleShot(50, [&] {
        recordWhileShown = testApp->focusedForm();
        // A click on the form under the modal one does nothing.
        int clicks = 0;
        form.Boton.setOnClick([&] { ++clicks; });
        clickAsPerson(child(topLevel("Prueba"), "Boton"));
        formBlocked = clicks == 0;
        QTest::keyClick(topLevel("Otra"), Qt::Key_Escape);  // no cancel button: stays open
        QTest::keyClick(topLevel("Otra"), Qt::Key_Return);  // the default button closes it
    });
    EXPECT_EQ(modal.showModal(), 1);
    // Handles the focus events that follow the close before the record and the count are read.
    QApplication::processEvents();
    EXPECT_EQ(recordWhileShown, &modal);
    EXPECT_TRUE(formBlocked);
    EXPECT_EQ(modalActivations, 0) << "showing modally sets the record without an event";
    EXPECT_EQ(testApp->focusedForm(), &form);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(modal.isVisible());
}

TEST(Activation, TitleBarCloseEndsAModalForm) {
    Prueba form(*testApp);
    showAndWait(form);
    Prueba modal(*testApp, kOtherLayout);
    QTimer::singleShot(50, [&] { topLevel("Otra")->close(); });
    // Closing without a button gives 0, which a caller can tell from the 1 of Aceptar.
    EXPECT_EQ(modal.showModal(), 0);
    EXPECT_EQ(testApp->focusedForm(), &form);
}

TEST(Edit, NoLengthLimit) {
    Prueba form(*testApp);
    // QLineEdit cuts text at 32,767 characters unless its maximum length is raised, so this string
    // would come back shortened.
    const std::string big(200000, '7');
    form.Caja.setText(big);
    EXPECT_EQ(form.Caja.text(), big);
    // Typing goes on past the 32,767 characters where an edit box stops by default.
    form.Caja.setText(std::string(32767, 'a'));
    showAndWait(form);
    auto* caja = child<QLineEdit>(topLevel("Prueba"), "Caja");
    caja->setFocus();
    // Moves the cursor to the end without selecting, so that the typed keys are appended and
    // replace nothing.
    caja->end(false);
    QTest::keyClicks(caja, "bcd");
    EXPECT_EQ(form.Caja.text(), std::string(32767, 'a') + "bcd");
}

}  // namespace
