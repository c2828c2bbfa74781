// The Qt application: the toolkit, its translations, the locale, the message loop, and the
// focus reports.
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>

#include "window/qt/Platform.h"

namespace win {
namespace {

// A key as the library's shortcuts name it, Key::None for any other.
Shortcut shortcutOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    Shortcut shortcut{Key::None, (modifiers & Qt::ControlModifier) != 0,
                      (modifiers & Qt::ShiftModifier) != 0};
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    for (const auto& [key, code] : kShortcutKeys) {
        if (event.key() == code) {
            shortcut.key = key;
            return shortcut;
        }
    }
    return {};
}

// Watches every event of the application: the announcement of a locale change, and the keys
// that reach a form's widget, before the widget itself takes them.
class EventWatcher : public QObject {
  public:
    explicit EventWatcher(Application& app) : app_(app) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LocaleChange) {
            report::localeChanged(app_);
        }
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const Shortcut key = shortcutOf(*static_cast<QKeyEvent*>(event));
            Form* form = formOf(app_, static_cast<QWidget*>(watched));
            return key.key != Key::None && form != nullptr && report::keyPressed(*form, key);
        }
        return false;
    }

  private:
    Application& app_;
};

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

Form* formOf(const Application& app, const QWidget* widget) {
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    for (Form* form : state::forms(app)) {
        if (widgetOf(*form) == window) {
            return form;
        }
    }
    return nullptr;
}

std::optional<std::string> Application::missingDisplay() {
    if (hasValue("QT_QPA_PLATFORM") || hasValue("DISPLAY") || hasValue("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    return "cruce necesita una pantalla: ábralo en una sesión de escritorio o, desde otra "
           "máquina, con reenvío de X (ssh -X).";
}

namespace native {

void Delete::operator()(Ticker* ticker) const {
    delete ticker;
}

void Delete::operator()(App* app) const {
    app->qt->removeEventFilter(app->localeWatcher.get());
    delete app;
}

const QPixmap& App::picture(std::span<const std::uint8_t> data) {
    auto& decoded = pictures[data.data()];
    if (decoded.isNull()) {
        decoded.loadFromData(data.data(), static_cast<uint>(data.size()));
    }
    return decoded;
}

Own<App> createApp(Application& application, const std::string& programPath) {
    Own<App> app(new App);
    app->application = &application;
    app->path = programPath;
    app->argv = {app->path.data(), nullptr};
    app->qt = std::make_unique<QApplication>(app->argc, app->argv.data());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(toQt(Font{}));
    // The toolkit's own texts (the edit boxes' menus, the error box's button) in Spanish, the
    // program's language, whatever the system's: a menu in another language beside its own
    // Spanish would read as a slip.
    app->translator = std::make_unique<QTranslator>();
    if (app->translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(app->translator.get());
    }
    app->localeWatcher = std::make_unique<EventWatcher>(application);
    app->qt->installEventFilter(app->localeWatcher.get());
    QObject::connect(app->qt.get(), &QApplication::focusChanged,
                     [&application](QWidget*, QWidget* now) {
                         bringFocusIntoView(now);
                         report::focusEntered(application, formOf(application, now));
                     });
    // A screen turned or resized: each shown window arranged for it again.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        QObject::connect(screen, &QScreen::availableGeometryChanged,
                         [&application](const QRect&) { report::viewChanged(application); });
    }
    return app;
}

// Wayland matches a window by its app id, the desktop file's name; X11 by its WM_CLASS, whose
// class Qt takes from the application's name.
void setDesktopId(App&, std::string_view id) {
    QGuiApplication::setDesktopFileName(toQt(id));
    QCoreApplication::setApplicationName(toQt(id));
}

std::string programPath(const App&) {
    return fromQt(QCoreApplication::applicationFilePath());
}

std::string toLower(std::string_view text) {
    return fromQt(toQt(text).toLower());
}

// A desktop leaves every key to the program that has the focus.
bool keepsForItself(const App&, Shortcut) {
    return false;
}

std::u32string decimalSymbol(const App&) {
    std::u32string symbol;
    for (const uint code : QLocale::system().decimalPoint().toUcs4()) {
        symbol += static_cast<char32_t>(code);
    }
    return symbol;
}

int runLoop(App&) {
    return QApplication::exec();
}

void quitLoop(App&) {
    QCoreApplication::quit();
}

// Qt's clipboard takes the text without a word of failure.
Copy setClipboardText(App&, std::string_view text) {
    QGuiApplication::clipboard()->setText(toQt(text));
    return Copy::Taken;
}

Copy setClipboardImage(App&, const Drawing& drawing) {
    QImage image(std::max(1, drawing.size.width), std::max(1, drawing.size.height),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    TextCache texts;
    paint(painter, drawing, texts);
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
    return Copy::Taken;
}

Own<Ticker> createTicker(App&, Timer& timer) {
    Own<Ticker> ticker(new Ticker);
    ticker->timer = std::make_unique<QTimer>();
    QObject::connect(ticker->timer.get(), &QTimer::timeout,
                     [&timer, t = ticker.get()] { report::timerFired(timer, t->start); });
    return ticker;
}

void startTicker(Ticker& ticker, int milliseconds, unsigned start) {
    ticker.start = start;
    ticker.timer->start(milliseconds);
}

void stopTicker(Ticker& ticker) {
    ticker.timer->stop();
}

}  // namespace native

}  // namespace win
