// The driver on Qt, built on Qt Test: its key and mouse events enter where the window
// system's do.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>

#include "window/Driver.h"
#include "window/qt/Platform.h"

namespace win::driver {
namespace {

// The open popup, if it is the one native::showMenu() made, told by the object name set there. A
// menu that a control opens by itself, such as a line edit's, gives null.
QMenu* contextMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr && menu->objectName() == QLatin1String("ContextMenu") ? menu : nullptr;
}

// The name is the one native::showErrorBox() gives its dialog. A modal form is no QDialog, so it
// is not mistaken for the box.
QDialog* errorBox() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return box != nullptr && box->objectName() == QLatin1String("ErrorBox") ? box : nullptr;
}

}  // namespace

// Runs what is pending and returns; it does not wait for events still to come.
void processMessages(Application&) {
    QApplication::processEvents();
}

// Qt Test lets the events run between a press and its release; an action posted before the
// input waits until the release, whose click may open a modal loop that runs it, or until a
// menu that the press opened shows.
void post(Application& app, std::function<void()> action) {
    // A timer of 0 runs the action in the next round of events, never inside this call. The lambda
    // is mutable so that the action can be moved on when it is posted again.
    QTimer::singleShot(0, qApp, [&app, action = std::move(action)]() mutable {
        // Between a press and its release the action goes back in the queue, each round anew,
        // until the count is 0 or a popup is open. The popup counts because its loop may run
        // inside the press, which cannot end before the menu is closed.
        if (state::nativeOf(app).halfPressed > 0 && QApplication::activePopupWidget() == nullptr) {
            post(app, std::move(action));
        } else {
            action();
        }
    });
}

std::optional<std::string> shownErrorText(Application&) {
    QDialog* box = errorBox();
    if (box == nullptr) {
        return std::nullopt;
    }
    // showErrorBox() gives this name to whichever widget shows the message: a label when the text
    // fits, a plain text edit when it does not.
    QWidget* message = box->findChild<QWidget*>(QStringLiteral("Message"));
    if (auto* label = qobject_cast<QLabel*>(message)) {
        return fromQt(label->text());
    }
    return fromQt(static_cast<QPlainTextEdit*>(message)->toPlainText());
}

void dismissErrorBox(Application&) {
    if (QDialog* box = errorBox()) {
        // Ends the box's exec(), just as its OK button does.
        box->accept();
    }
}

// Looks through the controls of all the application's forms. Null when the focus is on something
// that is no control, such as the error box's button.
Control* focusedControl(Application& app) {
    const QWidget* focus = QApplication::focusWidget();
    for (Form* form : state::forms(app)) {
        for (const auto& control : form->controls()) {
            if (widgetOf(*control) == focus) {
                return control.get();
            }
        }
    }
    return nullptr;
}

// Sends the key to the form's window rather than to a widget, so Qt finds the focused one itself.
// A form that has no native window yet gets nothing.
void pressKey(Form& form, Key key) {
    QWindow* window = widgetOf(form)->windowHandle();
    if (window == nullptr) {
        return;
    }
    Qt::Key code = Qt::Key_Tab;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    switch (key) {
        case Key::Tab:
            break;
        case Key::BackTab:
            // Shift+Tab arrives from the window system as a key of its own, with Shift still held.
            code = Qt::Key_Backtab;
            modifiers = Qt::ShiftModifier;
            break;
        case Key::Enter:
            code = Qt::Key_Return;
            break;
        case Key::Space:
            code = Qt::Key_Space;
            break;
        case Key::Escape:
            code = Qt::Key_Escape;
            break;
    }
    // A count rather than a flag: a press can run a nested loop in which another press is made,
    // and the inner one must not clear the outer one's mark.
    int& halfPressed = state::nativeOf(form.application()).halfPressed;
    ++halfPressed;
    QTest::keyPress(window, code, modifiers);
    // Lowered before the release is sent: the release may open a modal loop, and the actions that
    // post() held back have to run inside it.
    --halfPressed;
    QTest::keyRelease(window, code, modifiers);
}

namespace {

// As a person does before pressing a point of a control: the window scrolled to show it.
void scrollToShow(QWidget* target, QPoint at) {
    // No scroll area, as for a widget outside the form's content, means nothing to scroll.
    if (QScrollArea* scroll = scrollAreaOf(target)) {
        // The area scrolls in its content's coordinates. The 8 keeps the point that many pixels
        // away from the edge of the view where the content allows it.
        const QPoint inContent = target->mapTo(scroll->widget(), at);
        scroll->ensureVisible(inContent.x(), inContent.y(), 8, 8);
    }
}

}  // namespace

// Presses and releases the left button at the control's middle, by way of the window, so whatever
// lies on top there gets the click.
void clickWithMouse(Form& form, const Control& control) {
    QWidget* top = widgetOf(form);
    QWidget* target = widgetOf(control);
    QWindow* window = top->windowHandle();
    if (window == nullptr) {
        return;
    }
    scrollToShow(target, target->rect().center());
    // Worked out after the scrolling, which moves the control within the window.
    const QPoint centre = target->mapTo(top, target->rect().center());
    int& halfPressed = state::nativeOf(form.application()).halfPressed;
    ++halfPressed;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
    --halfPressed;
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre);
    // Lets what the click has queued, repaints among it, take effect before returning.
    QApplication::processEvents();
}

// Replaces the text of a line edit as a user would, so each key passes through textEdited to
// report::edited(). Any other kind of widget, or a disabled one, is left as it is.
void typeInto(Form&, Edit& edit, std::string_view text) {
    auto* line = qobject_cast<QLineEdit*>(widgetOf(edit));
    if (line == nullptr || !line->isEnabled()) {
        return;
    }
    line->setFocus(Qt::MouseFocusReason);
    // The first key typed replaces the selection, and with it the former text.
    line->selectAll();
    if (text.empty()) {
        // Typing an empty text would send no key at all and leave the old one; Backspace deletes
        // the selection.
        QTest::keyClick(line, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(line, toQt(text));
    }
    QApplication::processEvents();
}

// The point is given in the drawing's terms, and state::shownPoint() turns it into the canvas's
// pixels before it is mapped to the window.
void clickCanvas(Form& form, const Control& canvas, PointF at) {
    QWidget* top = widgetOf(form);
    QWindow* window = top->windowHandle();
    if (window == nullptr) {
        return;
    }
    const PointF shown = state::shownPoint(canvas, at);
    // The fraction is dropped, giving the pixel that holds the point: 12.9 falls in pixel 12.
    const QPoint inCanvas(static_cast<int>(shown.x), static_cast<int>(shown.y));
    scrollToShow(widgetOf(canvas), inCanvas);
    const QPoint point = widgetOf(canvas)->mapTo(top, inCanvas);
    int& halfPressed = state::nativeOf(form.application()).halfPressed;
    ++halfPressed;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
    --halfPressed;
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    QApplication::processEvents();
}

// The window system gives the program input as it comes: nothing waits in between.
bool queueClick(Form&, const Control&) {
    return false;
}

bool queueKey(Form&, Key) {
    return false;
}

void pressShortcut(Form& form, Shortcut keys) {
    QWindow* window = widgetOf(form)->windowHandle();
    if (window == nullptr) {
        return;
    }
    // Finds the Qt key paired with the shortcut's key; one that is not in the table sends nothing.
    const auto* row = std::find_if(std::begin(kShortcutKeys), std::end(kShortcutKeys),
                                   [&](const auto& r) { return r.first == keys.key; });
    if (row == std::end(kShortcutKeys)) {
        return;
    }
    const Qt::Key code = row->second;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (keys.ctrl) {
        modifiers |= Qt::ControlModifier;
    }
    if (keys.shift) {
        modifiers |= Qt::ShiftModifier;
    }
    int& halfPressed = state::nativeOf(form.application()).halfPressed;
    ++halfPressed;
    QTest::keyPress(window, code, modifiers);
    --halfPressed;
    QTest::keyRelease(window, code, modifiers);
}

// Without a control the click goes to a point near the top left corner of the form.
void rightClick(Form& form, const Control* control) {
    QWidget* top = widgetOf(form);
    QWindow* window = top->windowHandle();
    if (window == nullptr) {
        return;
    }
    if (control != nullptr) {
        scrollToShow(widgetOf(*control), widgetOf(*control)->rect().center());
    }
    const QPoint at = control != nullptr
                          ? widgetOf(*control)->mapTo(top, widgetOf(*control)->rect().center())
                          : QPoint(3, 3);
    // Where a menu opens on the press, mousePress() does not return until it closes, and the count
    // stays raised meanwhile; post() lets its actions through then because a popup is open.
    int& halfPressed = state::nativeOf(form.application()).halfPressed;
    ++halfPressed;
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
    --halfPressed;
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// No menu gives nullopt, which differs from a menu without entries. The texts come back as
// showMenu() was given them, a shortcut after its tab included.
std::optional<std::vector<std::string>> shownMenu(Application&) {
    QMenu* menu = contextMenu();
    if (menu == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> entries;
    for (const QAction* action : menu->actions()) {
        entries.push_back(fromQt(action->text()));
    }
    return entries;
}

// An index out of range only closes the menu, and showMenu() then returns -1.
void chooseMenuEntry(Application&, int index) {
    QMenu* menu = contextMenu();
    if (menu == nullptr) {
        if (QWidget* other = QApplication::activePopupWidget()) {
            other->close();  // a control's own menu
        }
        return;
    }
    const QList<QAction*> actions = menu->actions();
    if (index >= 0 && index < actions.size()) {
        // Before the hiding, which ends the menu's exec(): showMenu() returns the index that this
        // trigger records.
        actions[index]->trigger();
    }
    menu->hide();
}

namespace {

// Asks Qt's accessibility layer, the source a screen reader is served from, rather than reading
// the widget's properties. None where the widget has no accessible object.
std::optional<Spoken> spokenOf(QWidget* widget) {
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (object == nullptr) {
        return std::nullopt;
    }
    return Spoken{fromQt(object->text(QAccessible::Name)),
                  fromQt(object->text(QAccessible::Description))};
}

}  // namespace

std::optional<Spoken> spokenOf(const Control& control) {
    return spokenOf(widgetOf(control));
}

std::optional<Spoken> spokenOf(const Form& form) {
    return spokenOf(widgetOf(form));
}

// Qt's clipboard is never held by another program for long enough to refuse.
bool holdClipboard(Application&, bool) {
    return false;
}

std::string clipboardText(Application&) {
    return fromQt(QGuiApplication::clipboard()->text());
}

std::optional<Size> clipboardImageSize(Application&) {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        return std::nullopt;
    }
    return Size{image.width(), image.height()};
}

// What the widget paints, rendered again as it is on the screen.
namespace {

// What the window's backing store holds of the canvas, as the screen shows it, not painted
// afresh for the asking; none where the screen cannot give it.
QImage shownImage(const Control& canvas) {
    QWidget* widget = widgetOf(canvas);
    QWidget* window = widget->window();
    // The grab below counts from the window's corner, not the canvas's.
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    QScreen* screen = window->screen();
    if (screen == nullptr) {
        return {};
    }
    // RGB32 gives each pixel 32 bits in a fixed layout, which paintedPixels() depends on when it
    // reads the rows.
    return screen->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Reads the one pixel from the screen. None if the point is outside the canvas or the screen gives
// no image.
std::optional<Color> paintedColor(const Control& canvas, PointF at) {
    const PointF point = state::shownPoint(canvas, at);
    const QPoint pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    QWidget* widget = widgetOf(canvas);
    if (!widget->rect().contains(pixel)) {
        return std::nullopt;
    }
    scrollToShow(widget, pixel);  // as a person looks there
    // The scrolling has to be painted before the grab, which would otherwise show the former view.
    QApplication::processEvents();
    QWidget* window = widget->window();
    // Mapped after the scrolling, as the canvas may have moved.
    const QPoint inWindow = widget->mapTo(window, pixel);
    QScreen* screen = window->screen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QImage shown = screen->grabWindow(window->winId(), inWindow.x(), inWindow.y(), 1, 1)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.isNull()) {
        return std::nullopt;
    }
    // On a dense screen the grab of one point can hold several device pixels; the first stands for
    // it.
    const QColor c = shown.pixelColor(0, 0);
    return Color::rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue()));
}

// Rows from the top, each from the left, so the pixel at x, y is at index y * width + x. The size
// is the grabbed image's own.
std::optional<Pixels> paintedPixels(const Control& canvas) {
    const QImage shown = shownImage(canvas);
    if (shown.isNull()) {
        return std::nullopt;
    }
    Pixels pixels{{shown.width(), shown.height()}, {}};
    // Widened before the multiplication, so that the product is not worked out in int.
    pixels.rgb.reserve(static_cast<std::size_t>(shown.width()) * shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // The top byte of an RGB32 pixel is no part of the colour: 0xFF112233 becomes
            // 0x112233.
            pixels.rgb.push_back(row[x] & 0xFFFFFFU);
        }
    }
    return pixels;
}

// QFontInfo tells the size of the font in use, which may differ from the one asked for.
int fontPixels(const Control& control) {
    return QFontInfo(widgetOf(control)->font()).pixelSize();
}

// Also asks about the family in use, so a substituted face is judged as itself.
bool drawnInAScalableFace(const Control& control) {
    return QFontDatabase::isScalable(QFontInfo(widgetOf(control)->font()).family());
}

// A line edit scrolls itself to keep its cursor in view and tells no character's place.
std::optional<std::string> charactersInView(const Control&) {
    return std::nullopt;
}

// The outer rectangle, with title bar and borders, in screen coordinates.
Rect windowRect(const Form& form) {
    const QRect r = widgetOf(form)->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Qt scales by the screen's density itself, before the library sees a pixel.
std::optional<Rect> moveToDensity(Form&, int) {
    return std::nullopt;
}

// Activation is a request to the window system; the events are run so that an answer already there
// is taken in.
void activateLate(Form& form) {
    widgetOf(form)->activateWindow();
    QApplication::processEvents();
}

bool isActive(const Form& form) {
    return widgetOf(form)->isActiveWindow();
}

void requestMinimize(Form& form) {
    QWidget* top = widgetOf(form);
    // Added to the present state, so a maximised window stays marked as such.
    // FormWidget::changeEvent() then takes it back if the form may not be minimised.
    top->setWindowState(top->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
}

// Through the window system's own path: the platform's close of the window, which Qt hands
// to the widget as a spontaneous close event.
void pressCloseBox(Form& form) {
    if (QWindow* window = widgetOf(form)->windowHandle()) {
        window->close();
    }
    QApplication::processEvents();
}

namespace {

// Closes its widget's window through the window system once the widget has shown, then goes.
class CloseWhenShown : public QObject {
  public:
    explicit CloseWhenShown(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent when the widget has been made visible, before show() returns.
        if (event->type() == QEvent::ShowToParent) {
            auto* widget = static_cast<QWidget*>(watched);
            // Taken off first, so that only one showing is acted on.
            widget->removeEventFilter(this);
            // Not a plain delete, as the object is still inside its own event filter.
            deleteLater();
            if (QWindow* window = widget->windowHandle()) {
                window->close();
            }
        }
        // The event goes on to the widget in either case.
        return false;
    }
};

}  // namespace

void closeAsSoonAsShown(Form& form) {
    // Meant for a form not yet shown; on a visible one the filter waits for the next showing.
    new CloseWhenShown(widgetOf(form));  // owned by the widget
}

bool isMinimized(const Form& form) {
    return widgetOf(form)->isMinimized();
}

// Reads back the transient parent that native::beginModal() sets. Null without a native window,
// without an owner, or if the owner is no form of this application.
Form* ownerOf(const Form& form) {
    const QWindow* window = widgetOf(form)->windowHandle();
    const QWindow* owner = window != nullptr ? window->transientParent() : nullptr;
    for (Form* other : state::forms(form.application())) {
        // Forms never shown may have no window handle either; without the first test such a form
        // would match a missing owner.
        if (owner != nullptr && widgetOf(*other)->windowHandle() == owner) {
            return other;
        }
    }
    return nullptr;
}

bool hasMinimizeOrMaximizeButton(const Form& form) {
    // The hint is made of two flags, and either one is enough.
    return (widgetOf(form)->windowFlags() & Qt::WindowMinMaxButtonsHint) != 0;
}

}  // namespace win::driver
