// A form's window on Qt: a top-level widget with the designed client size, centred when shown,
// and Qt's application modality with a nested event loop.
#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

#include "window/core/Placement.h"
#include "window/qt/Platform.h"

namespace win {

using rules::classicFrame;

// Puts a form on the screen as a Qt window and passes the window's events to the core through the
// report functions. A Window owns the top-level widget; inside that stands a scroll area, and
// inside it the content widget. Code here goes from a form to its Window by state::nativeOf, and
// from a widget back to its form by FormWidget::form. A modal run is beginModal, showWindow,
// runModalLoop until quitModalLoop, then endModal.
FormWidget::FormWidget(Form& form) : form_(form) {}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Accepted before the core hears of it, and report::closing gives nothing back to the event,
    // so Qt hides the window once this returns.
    event->accept();
    report::closing(form_);
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keys arrive here when the focused control has not accepted them. A true answer from the core
    // consumes the key; otherwise it falls through to QWidget's own handling.
    if (enter && event->modifiers() == Qt::NoModifier && report::enterPressed(form_)) {
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        report::escapePressed(form_)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A desktop that offers to minimise a dialog anyway gets the window straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        !report::mayMinimize(form_)) {
        // Clears just the minimised bit, so a maximised window stays maximised. The change raises
        // another WindowStateChange, but isMinimized() is false by then, so this does not repeat.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
}

// Reached by a right click on the background or on a control that has no menu of its own.
void FormWidget::contextMenuEvent(QContextMenuEvent* event) {
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QPoint at = event->globalPos();
    // A request from the keyboard has no pointer position to offer, so the core gets no point.
    // When the core answers false, the event is ignored and Qt may offer it further.
    if (!report::contextMenu(
            form_, byMouse ? std::optional<Point>(Point{at.x(), at.y()}) : std::nullopt)) {
        event->ignore();
    }
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the scroll area, so each resize has to fit it to the client area by hand.
    if (QScrollArea* scroll = state::nativeOf(form_).scroll) {
        scroll->setGeometry(rect());
    }
}

QWidget* widgetOf(const Form& form) {
    return state::nativeOf(form).widget.get();
}

QScrollArea* scrollAreaOf(const QWidget* widget) {
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    // window() climbs to the top-level widget. One that is not a FormWidget, such as an error box,
    // has no scroll area to offer.
    const auto* form = dynamic_cast<const FormWidget*>(window);
    if (form == nullptr) {
        return nullptr;
    }
    QScrollArea* scroll = state::nativeOf(form->form()).scroll;
    // isAncestorOf is false for the content widget itself and for the scroll bars, so these give
    // null; only what stands inside the content gives the area.
    return scroll->widget()->isAncestorOf(widget) ? scroll : nullptr;
}

// Not for a press: the control under the pointer would move away before the release.
void bringFocusIntoView(QWidget* focused) {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        return;
    }
    if (QScrollArea* scroll = scrollAreaOf(focused)) {
        scroll->ensureWidgetVisible(focused, 8, 8);
    }
}

namespace native {

void Delete::operator()(Window* window) const {
    // Destroying the Window destroys its top-level widget, which takes its child widgets along.
    // The raw scroll and content pointers must not be deleted separately.
    delete window;
}

Size designedClientSize(const FormLayout& layout) {
    return rules::classicClientSize(layout);
}

Own<Window> createWindow(Form& form) {
    const FormLayout& layout = state::layoutOf(form);
    Own<Window> window(new Window);
    window->form = &form;
    window->widget = std::make_unique<FormWidget>(form);
    QWidget& widget = *window->widget;
    widget.setObjectName(toQt(layout.name));
    widget.setWindowTitle(toQt(layout.caption));
    widget.setFont(toQt(layout.font));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQt(layout.background, palette));
    palette.setColor(QPalette::WindowText, toQt(layout.font.color, palette));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    if (!layout.icon.empty()) {
        widget.setWindowIcon(QIcon(state::nativeOf(form.application()).picture(layout.icon)));
    }

    // The area the controls stand in, scrolled where the window is larger than its screen: by
    // the wheel and the bars; transparent over the window's background.
    window->scroll = new QScrollArea(&widget);
    window->scroll->setObjectName(QStringLiteral("Desplazamiento"));
    window->scroll->setFrameShape(QFrame::NoFrame);
    // A scroll area accepts the focus by default; this keeps it from becoming a tab stop or taking
    // the focus on a click.
    window->scroll->setFocusPolicy(Qt::NoFocus);
    window->scroll->viewport()->setAutoFillBackground(false);
    window->content = new QWidget;
    window->content->setObjectName(QStringLiteral("Contenido"));
    window->content->setAutoFillBackground(false);
    // The scroll area takes ownership of the content here; until this line it has no parent.
    window->scroll->setWidget(window->content);

    if (layout.border == BorderStyle::Dialog) {
        // A title bar with a close box and nothing else: no minimise or maximise button.
        widget.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
    }
    return window;
}

void showWindow(Window& window, std::optional<Point> client) {
    QWidget& widget = *window.widget;
    if (client) {
        // Only the position comes from the caller; the size stays what setClientRect last gave.
        widget.setGeometry(client->left, client->top, widget.width(), widget.height());
    } else {
        // Centred by the outer size, never with the corner off the screen.
        const Margins frame = classicFrame(state::layoutOf(*window.form).border);
        const int outerWidth = widget.width() + frame.left + frame.right;
        const int outerHeight = widget.height() + frame.top + frame.bottom;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // For a top-level widget, move() places the corner of the frame, which is why the outer
        // size is centred. A 400 by 300 client with a frame of 3 at the sides and bottom and 26 on
        // top is 406 by 329, so on a 1920 by 1080 screen it goes to 757, 375. A window larger than
        // the screen would give a negative number and is held at 0.
        widget.move(std::max(0, (screen.width() - outerWidth) / 2),
                    std::max(0, (screen.height() - outerHeight) / 2));
    }
    widget.show();
    widget.activateWindow();
}

void hideWindow(Window& window) {
    window.widget->hide();
}

void requestClose(Window& window) {
    // close() sends a close event, so a close asked for by the program takes the same path through
    // closeEvent as the user's click on the close box.
    window.widget->close();
}

bool isVisible(const Window& window) {
    return window.widget->isVisible();
}

void activate(Window& window) {
    window.widget->raise();
    window.widget->activateWindow();
}

void beginModal(Window& window, Window* owner) {
    QWidget& widget = *window.widget;
    // Qt applies a change of modality when a window is next shown, so this must come before
    // showWindow.
    widget.setWindowModality(Qt::ApplicationModal);
    // Transient for its owner: the desktop keeps the two together and raises the box with it.
    widget.winId();
    // windowHandle() is null until the native window exists, which winId() has just forced for
    // this widget. An owner without a native window yet is passed over, and the box then has no
    // transient parent.
    if (owner != nullptr && owner->widget->windowHandle() != nullptr) {
        widget.windowHandle()->setTransientParent(owner->widget->windowHandle());
    }
}

void runModalLoop(Window& window) {
    QEventLoop loop;
    // The loop lives on this stack frame, so the pointer is set only while it runs and cleared
    // straight after. A quitModalLoop that comes before this point finds null and is lost. A
    // window can run one such loop at a time, as it has a single pointer.
    window.modalLoop = &loop;
    loop.exec();
    window.modalLoop = nullptr;
}

void quitModalLoop(Window& window) {
    if (window.modalLoop != nullptr) {
        window.modalLoop->quit();
    }
}

void endModal(Window& window) {
    // Resets the modality so that the form, shown again later without beginModal, does not block
    // the others.
    window.widget->setWindowModality(Qt::NonModal);
}

// Qt scales by the screen's density itself.
int deviceScale(const Window&) {
    return 100;
}

Point scrollPosition(const Window& window) {
    return {window.scroll->horizontalScrollBar()->value(),
            window.scroll->verticalScrollBar()->value()};
}

void scrollByPage(Window& window, int pages) {
    // Moves one page step per call, however large pages is; its sign gives the direction. Qt stops
    // the bar at its ends.
    window.scroll->verticalScrollBar()->triggerAction(
        pages > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
}

void scrollToTop(Window& window) {
    window.scroll->horizontalScrollBar()->setValue(0);
    window.scroll->verticalScrollBar()->setValue(0);
}

Rect clientRect(const Window& window) {
    // geometry() leaves out the frame, so this is the client area in screen coordinates, the same
    // terms setClientRect takes.
    const QRect r = window.widget->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

namespace {

Margins shownFrame(const QWidget& widget) {
    const QRect outer = widget.frameGeometry(), inner = widget.geometry();
    // QRect's right() and bottom() lie one pixel inside the true edge, but in both rectangles, so
    // the difference is exact. An outer left of 100 and width of 406 end at 505, an inner left of
    // 103 and width of 400 at 502, which gives 3.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

// A hidden window will have the frame a shown one of its border has, as the window system
// draws it (a compositor's decorations run taller than the classic frame); before any shows,
// the classic frame.
Margins frameWidths(const Window& window) {
    const QWidget& widget = *window.widget;
    if (widget.isVisible()) {
        return shownFrame(widget);
    }
    const BorderStyle border = state::layoutOf(*window.form).border;
    for (const Form* other : state::forms(window.form->application())) {
        const QWidget& shown = *state::nativeOf(*other).widget;
        if (shown.isVisible() && state::layoutOf(*other).border == border) {
            const Margins m = shownFrame(shown);
            // A top of 0 means no title bar has been measured on that window, so it says nothing
            // about the decoration and the search goes on.
            if (m.top > 0) {
                return m;
            }
        }
    }
    return classicFrame(border);
}

Rect workArea(const Window& window) {
    // The screen the window is on, which need not be the primary one; that serves only when the
    // widget has none. The available area leaves out the desktop's panels.
    const QScreen* screen = window.widget->screen();
    const QRect r =
        (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void setClientRect(Window& window, Rect client) {
    QWidget& widget = *window.widget;
    if (state::layoutOf(*window.form).border == BorderStyle::Dialog) {
        // Fixes the minimum and maximum size together, so the user cannot resize a dialog. It has
        // to come before the resize below, which the previous fixed size would otherwise hold
        // back.
        widget.setFixedSize(client.width, client.height);
    }
    if (client.left == widget.x() && client.top == widget.y()) {
        widget.resize(client.width, client.height);
    } else {
        widget.setGeometry(client.left, client.top, client.width, client.height);
    }
}

void setContentSize(Window& window, Size content) {
    const bool scrolls = content != Size{};
    // Resizable content follows the viewport and never scrolls. Otherwise it keeps its own size
    // and the bars cover the excess: content 800 by 900 in a viewport 900 by 600 scrolls down by
    // 300. This must be off before the resize, or the area would impose its own size again.
    window.scroll->setWidgetResizable(!scrolls);  // none: the client area's own size
    if (scrolls) {
        window.content->resize(content.width, content.height);
    }
}

int scrollBarWidth(const Window& window) {
    // The width the style gives a bar, whether or not one is showing now.
    return window.scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window.scroll);
}

bool touchScreen(const Window&) {
    // Asked anew on each call, so a touch screen attached while the program runs is noticed.
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

bool placesWindows(const Window&) {
    // Wayland does not let a client position its own top-level windows. Matching the prefix also
    // covers platform names such as wayland-egl.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setTitle(Window& window, std::string_view title) {
    window.widget->setWindowTitle(toQt(title));
}

int showMenu(Window& window, const std::vector<std::string>& entries, std::optional<Point> at) {
    QMenu menu(window.widget.get());
    menu.setObjectName(QStringLiteral("ContextMenu"));
    // Stays -1 when the menu is dismissed without a choice.
    int chosen = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = menu.addAction(toQt(entries[i]));  // a tab sets the shortcut apart
        // Capturing chosen by reference is sound because the menu and its actions are destroyed
        // before this function returns. The index is copied, as the loop variable changes.
        QObject::connect(action, &QAction::triggered,
                         [&chosen, i] { chosen = static_cast<int>(i); });
    }
    QPoint where;
    if (at) {
        where = {at->left, at->top};
    } else {
        // Without a point the menu opens at the centre of the focused control, or of the window
        // when the focus is in another window or nowhere.
        const QWidget* focused = QApplication::focusWidget();
        const QWidget* by = focused != nullptr && focused->window() == window.widget.get()
                                ? focused
                                : window.widget.get();
        where = by->mapToGlobal(by->rect().center());
    }
    menu.exec(where);
    return chosen;
}

void setTabOrder(Window&, const std::vector<Widget*>& stops) {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        stops[i]->widget->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) {
            // Each call puts the second widget right after the first, so the pairs must be linked
            // from front to back: stops A, B, C give A to B, then B to C.
            QWidget::setTabOrder(stops[i - 1]->widget, stops[i]->widget);
        }
    }
}

}  // namespace native

}  // namespace win
