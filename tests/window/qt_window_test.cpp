// The window library's Qt back end itself: the widgets it makes and what Qt does with them.
// Its behaviour on every back end is in window_test.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QtDriver.h"
#include "WindowFixture.h"
#include "window/Window.h"

namespace {

using test_forms::Prueba;

// The document's own contentsChanged signal counts the layouts. Six setLine calls in one click
// handler turn the first line from "a" into "a111111", yet the widget must change once, when the
// handler is done.
TEST(QtMemo, AHandlersEditsLayTheTextOutOnce) {
    Prueba form(*testApp);
    auto* lista = child<QPlainTextEdit>(topLevel("Prueba"), "Lista");
    int documentChanges = 0;
    QObject::connect(lista->document(), &QTextDocument::contentsChanged,
                     [&] { ++documentChanges; });
    form.Boton.setOnClick([&] {
        for (int i = 0; i < 6; ++i) {
            form.Lista.setLine(0, form.Lista.line(0) + "1");
        }
    });
    form.Boton.click();
    EXPECT_EQ(lista->toPlainText().toStdString(), "a111111\nb\n\n");
    EXPECT_EQ(documentChanges, 1);
}

// A control's own text colour holds while it is enabled; disabled, the style greys it.
TEST(QtButton, ADisabledButtonShowsGreyed) {
    Prueba form(*testApp);
    auto* boton = child<QPushButton>(topLevel("Prueba"), "Boton");
    form.Boton.setEnabled(false);
    const QPalette& p = boton->palette();
    EXPECT_FALSE(boton->isEnabled());
    // Both colours come from the same palette, so this checks that the disabled group differs from
    // the active one, whatever the style's grey is.
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText),
              p.color(QPalette::Active, QPalette::ButtonText));
    form.Etiqueta.setFontColor(win::kRed);
    auto* etiqueta = child<QLabel>(topLevel("Prueba"), "Etiqueta");
    QApplication::processEvents();
    EXPECT_EQ(etiqueta->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
}

// Typing and Backspace must leave the text as it was, while Ctrl+A and Ctrl+C still copy the whole
// of it. The test replaces what the clipboard held.
TEST(QtMemo, ReadOnlyButSelectable) {
    Prueba form(*testApp);
    steps::showAndWait(form);
    auto* lista = child<QPlainTextEdit>(topLevel("Prueba"), "Lista");
    lista->setFocus();
    QTest::keyClicks(lista, "xyz");
    QTest::keyClick(lista, Qt::Key_Backspace);
    EXPECT_EQ(form.Lista.text(), "a\nb\n\n");
    QTest::keyClick(lista, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "a\nb\n\n");
}

TEST(QtLabel, MeasuredInItsFont) {
    Prueba form(*testApp);
    auto* etiqueta = child<QLabel>(topLevel("Prueba"), "Etiqueta");
    const QFontMetrics metrics(etiqueta->font());
    // With no caption the label is still as wide as one space in its font, so its width does not
    // fall to zero.
    EXPECT_EQ(form.Etiqueta.size().width, metrics.horizontalAdvance(" ")) << "empty: a space";
    form.Etiqueta.setCaption("Un texto más largo");
    // The edit is made outside a handler, so the new size can be read at once, with no events
    // processed in between.
    EXPECT_EQ(form.Etiqueta.size(),
              (win::Size{metrics.horizontalAdvance(QStringLiteral("Un texto más largo")),
                         metrics.height()}));
    form.Etiqueta.setFontColor(win::kRed);
    EXPECT_EQ(etiqueta->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

namespace wrapped_form {

constexpr std::array kControls{win::ControlLayout{.kind = win::ControlKind::Label,
                                                  .name = "Envuelta",
                                                  .left = 10,
                                                  .top = 10,
                                                  .width = 300,
                                                  .height = 40,
                                                  .font = win::Font{.points = 12},
                                                  .wordWrap = true}};
constexpr win::FormLayout kLayout{
    .name = "ConEnvuelta", .caption = "Envuelta", .clientSize = {320, 300}, .controls = kControls};

// The name passed to field is the one the control has in kControls; the two must change together.
struct ConEnvuelta : win::Form {
    explicit ConEnvuelta(win::Application& app) : Form(app, kLayout) {}
    win::Label& Envuelta = field<win::Label>("Envuelta");
};

}  // namespace wrapped_form

// A wrapped label lays its caption out once, and shows it as Qt's own label would, pixel for
// pixel, at the height Qt's label would take.
TEST(QtLabel, AWrappedLabelShowsAsQtsOwn) {
    // For each caption a plain QLabel gets the same parent, font, palette, state and geometry as
    // ours, and the two are compared by their heights and by their grabbed images. Whatever else
    // comes to affect how our label looks must be copied to the other one too.
    wrapped_form::ConEnvuelta form(*testApp);
    steps::showAndWait(form);
    auto* ours = child<QLabel>(topLevel("ConEnvuelta"), "Envuelta");
    // The captions cover an empty text, one short line, a text that wraps, one with its own line
    // breaks, and a single word wider than the label.
    const std::vector<std::string> captions = {
        "", "Correcto: 110110 vale 54.",
        "No: la respuesta es «2916». 110110 vale 54, y su fitness es el cuadrado de su valor: "
        "54² = 2916, que la tabla muestra ahora.",
        "Correcto: el primer tiro.\n\nEjercicio 1 terminado: 8 de 8. Bien: la población, los "
        "tiros, el cruce, el sitio, los hijos y sus mutaciones.",
        "Unapalabrasinespaciosquenocabeenunalíneayhadepartirsedealgúnmodoenlaqueelanchoacaba"};
    for (const bool enabled : {true, false}) {
        form.Envuelta.setEnabled(enabled);
        for (const std::string& caption : captions) {
            form.Envuelta.setCaption(caption);
            QApplication::processEvents();
            // A new label each round, destroyed at the end of it, so none piles up on the form. It
            // lies right over ours, which does no harm as grab renders just the widget it is
            // called on.
            QLabel qts(ours->parentWidget());
            // Plain text is set outright, as a QLabel otherwise guesses from the text whether it
            // is rich text.
            qts.setTextFormat(Qt::PlainText);
            qts.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            qts.setWordWrap(true);
            qts.setFont(ours->font());
            qts.setPalette(ours->palette());
            qts.setEnabled(enabled);
            qts.setText(ours->text());
            qts.setGeometry(ours->geometry());
            qts.show();
            // Qt's own label measures an empty caption as nothing or as a line, as it went.
            for (const int width : {120, 300, 301}) {
                // This leaves the loop over widths alone: the images are still compared for an
                // empty caption.
                if (caption.empty()) {
                    break;
                }
                EXPECT_EQ(ours->heightForWidth(width), qts.heightForWidth(width))
                    << caption << " at " << width;
            }
            EXPECT_EQ(ours->grab().toImage(), qts.grab().toImage())
                << caption << (enabled ? "" : ", disabled");
        }
    }
}

TEST(QtErrorBox, StopIconOneButtonTheTitleAndOnTheScreen) {
    Prueba form(*testApp);
    steps::showAndWait(form);
    // The short message checks the usual box; the one of 200000 letters checks that the box stays
    // within the screen however long its text. Neither ends in a period, so each is shown with one
    // added.
    for (const std::string& message : {std::string("Algo falló"), std::string(200000, 'x')}) {
        // The handler holds message by reference, which is sound because it is set anew in each
        // round and clicked in that same round.
        form.Boton.setOnClick([&] { throw std::runtime_error(message); });
        const auto box = lookAtErrorBox(
            [&] { QTest::mouseClick(child(topLevel("Prueba"), "Boton"), Qt::LeftButton); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->caption, testApp->title());
        EXPECT_EQ(box->text, message + ".");
        EXPECT_TRUE(box->stopIcon);
        EXPECT_EQ(box->buttons, 1);
        EXPECT_TRUE(box->fitsOnScreen);
    }
}

// Over the window whose handler raised it, whichever window is active: a compositor that places
// windows itself centres it there.
TEST(QtErrorBox, TransientForTheWindowWhoseHandlerRaisedIt) {
    Prueba form(*testApp);
    Prueba other(*testApp, test_forms::kOtherLayout);
    steps::showAndWait(other);
    steps::showAndWait(form);
    // The form shown last is tried second, so the first round raises the error from the window
    // that was shown earlier and then covered by another activation.
    for (win::Form* raising : {static_cast<win::Form*>(&other), static_cast<win::Form*>(&form)}) {
        const auto box = lookAtErrorBox(
            [&] { testApp->handle(*raising, [] { throw std::runtime_error("Algo falló"); }); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->owner, raising->name());
    }
}

// The one activation expected is the form's first. Focus that goes to a window the library does
// not manage, and then comes back, must not raise the event again.
TEST(QtActivation, AnotherProgramTakingTheFocusAndGivingItBack) {
    Prueba form(*testApp);
    int activations = 0;
    form.setOnActivate([&] { ++activations; });
    steps::showAndWait(form);
    // A bare QWidget plays the other program's window, since it is no win::Form. The waits'
    // results are dropped: a wait that times out does not fail the test by itself.
    QWidget stranger;
    stranger.show();
    stranger.activateWindow();
    (void)QTest::qWaitForWindowActive(&stranger);
    topLevel("Prueba")->activateWindow();
    (void)QTest::qWaitForWindowActive(topLevel("Prueba"));
    EXPECT_EQ(activations, 1);
}

TEST(QtModal, TransientForItsOwnerAndApplicationModal) {
    Prueba form(*testApp);
    steps::showAndWait(form);
    Prueba modal(*testApp, test_forms::kOtherLayout);
    QWindow* transientParent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // showModal does not return until the form closes, so the timer is set beforehand and fires
    // inside the modal loop. There it reads the window's properties while it shows, then closes
    // it; without that close the test would hang.
    QTimer::singleShot(50, [&] {
        transientParent = topLevel("Otra")->windowHandle()->transientParent();
        modality = topLevel("Otra")->windowModality();
        modal.close();
    });
    modal.showModal();
    // Checked after the loop, from the values the timer stored. Had the timer not run, both would
    // still hold their starting values and fail here.
    EXPECT_EQ(transientParent, topLevel("Prueba")->windowHandle());
    EXPECT_EQ(modality, Qt::ApplicationModal);
}

TEST(QtEdit, TypingGoesOnPastTheUsualLimit) {
    Prueba form(*testApp);
    // 32767 is a QLineEdit's default maximum length, so the box starts exactly full by that
    // measure and the three typed letters must bring it to 32770.
    form.Caja.setText(std::string(32767, 'a'));
    steps::showAndWait(form);
    auto* caja = child<QLineEdit>(topLevel("Prueba"), "Caja");
    caja->setFocus();
    // Moves the cursor to the end without selecting; with a selection, the first letter typed
    // would replace it.
    caja->end(false);
    QTest::keyClicks(caja, "bcd");
    EXPECT_EQ(form.Caja.text(), std::string(32767, 'a') + "bcd");
}

// The toolkit's standard texts: an edit box's menu and the error box's button. Each suite runs
// in a process started under its locale.
std::vector<std::string> editMenu() {
    Prueba form(*testApp);
    // The caller owns the menu that Qt creates here. Declared after the form, it is destroyed
    // before the line edit it acts on.
    std::unique_ptr<QMenu> menu(
        child<QLineEdit>(topLevel("Prueba"), "Caja")->createStandardContextMenu());
    std::vector<std::string> entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Leaves the bare caption, without mnemonic mark or the shortcut after the tab:
            // "&Copiar\tCtrl+C" becomes "Copiar".
            entries.push_back(action->text().remove('&').section('\t', 0, 0).toStdString());
        }
    }
    return entries;
}

std::string errorBoxButton() {
    const auto box = lookAtErrorBox([] { testApp->showError("x"); });
    // If no box was seen the caption is empty, so the comparison with the expected text fails
    // instead of reading a missing value.
    return box.has_value() ? box->okCaption : std::string();
}

// Run under an English, a Persian and a Spanish locale: the program speaks Spanish, and so do the
// toolkit's texts in it.
TEST(ToolkitTexts, InSpanishWhateverTheSystemsLanguage) {
    const std::vector<std::string> menu = editMenu();
    // Each entry is looked for anywhere in the menu, so its order and any further entries do not
    // matter.
    for (const char* entry : {"Deshacer", "Copiar", "Pegar", "Seleccionar todo"}) {
        EXPECT_NE(std::find(menu.begin(), menu.end(), entry), menu.end()) << entry;
    }
    EXPECT_EQ(errorBoxButton(), "Aceptar");
}

}  // namespace
