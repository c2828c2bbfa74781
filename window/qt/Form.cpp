#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "Backend.h"
#include "window/Window.h"

// Qt's own entry points for input from the window system, as its test library uses them.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false,
                                    ushort count = 1);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers modifiers,
                                      int timestamp);
QT_END_NAMESPACE

namespace win {
namespace {

// The frame a classic desktop draws around the client area: left, top, right, bottom.
struct Frame {
    int left, top, right, bottom;
};

Frame classicFrame(BorderStyle border) {
    return border == BorderStyle::Sizeable ? Frame{4, 23, 4, 4} : Frame{3, 22, 3, 3};
}

std::unique_ptr<Control> makeControl(Form& form, const ControlLayout& layout) {
    switch (layout.kind) {
        case ControlKind::Label:
            return std::make_unique<Label>(form, layout);
        case ControlKind::Edit:
            return std::make_unique<Edit>(form, layout);
        case ControlKind::Memo:
            return std::make_unique<Memo>(form, layout);
        case ControlKind::Button:
            return std::make_unique<Button>(form, layout);
        case ControlKind::Panel:
            return std::make_unique<Panel>(form, layout);
        case ControlKind::Picture:
            return std::make_unique<Picture>(form, layout);
    }
    return nullptr;
}

}  // namespace

FormWidget::FormWidget(Form& form) : form_(form) {}

void FormWidget::closeEvent(QCloseEvent* event) {
    Form::Impl& form = form_.impl();
    Application::Impl& app = form.app->impl();
    if (form.modalLoop != nullptr) {
        // Set back before the other window is activated again, so it sees no activation.
        app.focused = form.recordBeforeModal;
        form.modalLoop->quit();
    }
    event->accept();
    if (&form_ == form.app->mainForm()) {
        QCoreApplication::quit();
    }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    Form::Impl& form = form_.impl();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && form.defaultButton != nullptr && event->modifiers() == Qt::NoModifier) {
        form.defaultButton->click();
        return;
    }
    // Escape closes nothing: no control is a cancel button.
    QWidget::keyPressEvent(event);
}

Form::Form(Application& app, const FormLayout& layout) : impl_(std::make_unique<Impl>()) {
    impl_->app = &app;
    impl_->name = std::string(layout.name);
    impl_->layout = layout;
    impl_->widget = std::make_unique<FormWidget>(*this);
    app.impl().forms.push_back(this);

    QWidget& widget = *impl_->widget;
    widget.setObjectName(toQt(layout.name));
    widget.setWindowTitle(toQt(layout.caption));
    widget.setFont(toQt(layout.font));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQt(layout.background, palette));
    palette.setColor(QPalette::WindowText, toQt(layout.font.color, palette));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    if (!layout.icon.empty()) {
        widget.setWindowIcon(QIcon(app.impl().picture(layout.icon)));
    }

    const Frame frame = classicFrame(layout.border);
    Size client = layout.clientSize;
    if (layout.outerSize.width > 0) {
        client = {layout.outerSize.width - frame.left - frame.right,
                  layout.outerSize.height - frame.top - frame.bottom};
    }
    if (layout.border == BorderStyle::Dialog) {
        widget.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
        widget.setFixedSize(client.width, client.height);
    } else {
        widget.resize(client.width, client.height);
    }

    for (const ControlLayout& row : layout.controls) {
        impl_->controls.push_back(makeControl(*this, row));
        if (row.isDefault) {
            impl_->defaultButton = static_cast<Button*>(impl_->controls.back().get());
        }
    }

    // Tab stops in their designed order; the first takes the focus when the form first shows.
    std::vector<std::pair<int, QWidget*>> stops;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (layout.controls[i].tabOrder >= 0) {
            stops.emplace_back(layout.controls[i].tabOrder, impl_->controls[i]->impl().widget);
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
    for (const auto& [order, stop] : stops) {
        if (stop->focusPolicy() & Qt::TabFocus) {
            impl_->firstStop = stop;
            break;
        }
    }
}

Form::~Form() {
    auto& forms = impl_->app->impl().forms;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (impl_->app->impl().focused == this) {
        impl_->app->impl().focused = nullptr;
    }
    impl_->controls.clear();
}

std::string Form::caption() const {
    return fromQt(impl_->widget->windowTitle());
}

void Form::show() {
    QWidget& widget = *impl_->widget;
    {
        // Centred by the outer size, never with the corner off the screen.
        const Frame frame = classicFrame(impl_->layout.border);
        const int outerWidth = widget.width() + frame.left + frame.right;
        const int outerHeight = widget.height() + frame.top + frame.bottom;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        widget.move(std::max(0, (screen.width() - outerWidth) / 2),
                    std::max(0, (screen.height() - outerHeight) / 2));
        if (impl_->firstStop != nullptr) {
            impl_->firstStop->setFocus(Qt::OtherFocusReason);
        }
    }
    widget.show();
    widget.activateWindow();
}

bool Form::isVisible() const {
    return impl_->widget->isVisible();
}

void Form::close() {
    impl_->widget->close();
}

int Form::showModal() {
    Application::Impl& app = impl_->app->impl();
    app.flush();  // the windows underneath show what the handler has done so far
    impl_->recordBeforeModal = app.focused;
    app.focused = this;
    impl_->modalResult = 0;
    impl_->widget->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    impl_->modalLoop = &loop;
    show();
    loop.exec();
    impl_->modalLoop = nullptr;
    impl_->widget->setWindowModality(Qt::NonModal);
    if (impl_->recordBeforeModal != nullptr) {
        impl_->recordBeforeModal->impl().widget->activateWindow();  // as a desktop would
    }
    return impl_->modalResult;
}

namespace {

int nextTimestamp() {
    static int timestamp = 0;
    return timestamp += 1000;  // far enough apart never to make a double click
}

}  // namespace

void Form::pressKey(Key key) {
    QWindow* window = impl_->widget->windowHandle();
    if (window == nullptr) {
        return;
    }
    int code = Qt::Key_Tab;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    switch (key) {
        case Key::Tab:
            text = QStringLiteral("\t");
            break;
        case Key::BackTab:
            code = Qt::Key_Backtab;
            modifiers = Qt::ShiftModifier;
            break;
        case Key::Enter:
            code = Qt::Key_Return;
            text = QStringLiteral("\r");
            break;
        case Key::Space:
            code = Qt::Key_Space;
            text = QStringLiteral(" ");
            break;
        case Key::Escape:
            code = Qt::Key_Escape;
            break;
    }
    qt_handleKeyEvent(window, QEvent::KeyPress, code, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, code, modifiers, text);
}

void Form::clickWithMouse(const Control& control) {
    QWidget* target = control.impl().widget;
    QWindow* window = impl_->widget->windowHandle();
    if (window == nullptr) {
        return;
    }
    const QPointF local = target->mapTo(impl_->widget.get(), target->rect().center());
    const QPointF global = window->mapToGlobal(local.toPoint());
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, nextTimestamp());
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, nextTimestamp());
    QCoreApplication::processEvents();
}

}  // namespace win
