#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>
#include <exception>

#include "Backend.h"
#include "window/Common.h"
#include "window/Window.h"

namespace win {
namespace {

// Watches the application object for the announcement of a locale change.
class LocaleWatcher : public QObject {
  public:
    explicit LocaleWatcher(Application::Impl& app) : app_(app) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LocaleChange) {
            app_.readDecimalSeparator();
        }
        return false;
    }

  private:
    Application::Impl& app_;
};

std::string titleOf(const std::string& programPath) {
    QString name = QFileInfo(toQt(programPath)).fileName();
    name = name.left(name.indexOf('.'));
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return fromQt(name);
}

bool hasValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQt(const QString& text) {
    return text.toStdString();
}

QFont toQt(const Font& font) {
    // The designed face, MS Sans Serif, is not on this platform: its nearest metric match
    // stands in, named directly so that no fallback search runs for the missing family.
    QFont qfont(QStringLiteral("Liberation Sans"));
    qfont.setPixelSize(pixelHeight(font.points));
    qfont.setStyleHint(QFont::SansSerif);
    return qfont;
}

QColor toQt(Color color, const QPalette& palette) {
    switch (color.role()) {
        case Color::System::WindowText:
            return palette.color(QPalette::WindowText);
        case Color::System::ButtonFace:
            return palette.color(QPalette::Button);
        case Color::System::Window:
            return palette.color(QPalette::Base);
        case Color::System::None:
            break;
    }
    return QColor(color.red(), color.green(), color.blue());
}

const QPixmap& Application::Impl::picture(std::span<const std::uint8_t> data) {
    auto& decoded = pictures[data.data()];
    if (decoded.isNull()) {
        decoded.loadFromData(data.data(), static_cast<uint>(data.size()));
    }
    return decoded;
}

Form* Application::Impl::formOf(const QWidget* window) const {
    for (Form* form : forms) {
        if (form->impl().widget.get() == window) {
            return form;
        }
    }
    return nullptr;
}

void Application::Impl::changed(Control::Impl& control) {
    if (handlersRunning == 0) {
        control.apply();
        return;
    }
    if (!control.pending) {
        control.pending = true;
        pending.push_back(&control);
    }
}

void Application::Impl::flush() {
    for (Control::Impl* control : pending) {
        control->pending = false;
        control->apply();
    }
    pending.clear();
}

void Application::Impl::readDecimalSeparator() {
    const QList<uint> symbol = QLocale::system().decimalPoint().toUcs4();
    decimalSeparator = symbol.isEmpty() ? U'.' : static_cast<char32_t>(symbol.front());
}

Application::Application(const char* programPath) : impl_(std::make_unique<Impl>()) {
    impl_->programPath = programPath != nullptr ? programPath : "";
    impl_->argv = {impl_->programPath.data(), nullptr};
    impl_->qt = std::make_unique<QApplication>(impl_->argc, impl_->argv.data());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(toQt(Font{}));
    impl_->title = titleOf(fromQt(QCoreApplication::applicationFilePath()));
    impl_->readDecimalSeparator();
    impl_->localeWatcher = std::make_unique<LocaleWatcher>(*impl_);
    impl_->qt->installEventFilter(impl_->localeWatcher.get());

    QObject::connect(impl_->qt.get(), &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
        Form* form = now != nullptr ? impl_->formOf(now->window()) : nullptr;
        if (form == nullptr || form == impl_->focused) {
            return;
        }
        impl_->focused = form;
        if (form->impl().onActivate) {
            handle(form->impl().onActivate);
        }
    });
}

Application::~Application() {
    // Forms go first, newest first, while the toolkit is still there.
    while (!impl_->owned.empty()) {
        impl_->owned.pop_back();
    }
    impl_->qt->removeEventFilter(impl_->localeWatcher.get());
}

std::optional<std::string> Application::missingDisplay() {
    if (hasValue("QT_QPA_PLATFORM") || hasValue("DISPLAY") || hasValue("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    return "cruce necesita una pantalla: ábralo en una sesión de escritorio o, desde otra "
           "máquina, con reenvío de X (ssh -X).";
}

int Application::run() {
    if (Form* main = mainForm()) {
        main->show();
    }
    return QApplication::exec();
}

void Application::processMessages() {
    QApplication::processEvents();
}

void Application::post(std::function<void()> action) {
    QTimer::singleShot(0, impl_->qt.get(), std::move(action));
}

namespace {
QDialog* errorBox() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return box != nullptr && box->objectName() == QLatin1String("ErrorBox") ? box : nullptr;
}
}  // namespace

std::optional<std::string> Application::shownErrorText() const {
    QDialog* box = errorBox();
    if (box == nullptr) {
        return std::nullopt;
    }
    QWidget* message = box->findChild<QWidget*>(QStringLiteral("Message"));
    if (auto* label = qobject_cast<QLabel*>(message)) {
        return fromQt(label->text());
    }
    return fromQt(static_cast<QPlainTextEdit*>(message)->toPlainText());
}

Control* Application::focusedControl() const {
    QWidget* focus = QApplication::focusWidget();
    for (Form* form : impl_->forms) {
        for (const auto& control : form->controls()) {
            if (control->impl().widget == focus) {
                return control.get();
            }
        }
    }
    return nullptr;
}

void Application::dismissErrorBox() {
    if (QDialog* box = errorBox()) {
        box->accept();
    }
}

void Application::handle(const std::function<void()>& handler) {
    // What the handler changed stays changed, also when it fails: shown before any error box.
    ++impl_->handlersRunning;
    const std::optional<std::string> error = common::run(handler);
    if (--impl_->handlersRunning == 0) {
        impl_->flush();
    }
    if (error) {
        showError(*error);
    }
}

}  // namespace win
