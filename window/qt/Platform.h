// The Qt back end's native types, and the conversions between the library's small types and
// Qt's. Only the Qt back end and its driver include it.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "window/Window.h"
#include "window/core/Native.h"

class QEventLoop;
class QPainter;
class QScrollArea;
class QTimer;
class QTranslator;

namespace win {

// The top-level widget of a form: it tells the core of closing, Enter and minimising. Its
// controls stand in an area that scrolls inside it where the window is larger than its screen.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form);
    Form& form() const { return form_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Form& form_;
};

// The keys shortcuts are made of, as Qt names them; a key's first row is the one the driver
// presses.
inline constexpr auto kShortcutKeys = [] {
    std::array<std::pair<Key, Qt::Key>, 68> keys{};
    std::size_t n = 0;
    const auto add = [&](Key key, int code) { keys[n++] = {key, static_cast<Qt::Key>(code)}; };
    add(Key::Plus, Qt::Key_Plus);
    add(Key::Plus, Qt::Key_Equal);
    add(Key::Minus, Qt::Key_Minus);
    for (int d = 0; d <= 9; ++d) {
        add(digitKey(d), Qt::Key_0 + d);
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        add(letterKey(c), Qt::Key_A + (c - 'A'));
    }
    for (int f = 1; f <= 12; ++f) {
        add(functionKey(f), Qt::Key_F1 + f - 1);
    }
    for (const auto& [key, code] : {std::pair{Key::Menu, Qt::Key_Menu},
                                    {Key::Left, Qt::Key_Left},
                                    {Key::Right, Qt::Key_Right},
                                    {Key::Up, Qt::Key_Up},
                                    {Key::Down, Qt::Key_Down},
                                    {Key::PageUp, Qt::Key_PageUp},
                                    {Key::PageDown, Qt::Key_PageDown},
                                    {Key::Home, Qt::Key_Home},
                                    {Key::End, Qt::Key_End},
                                    {Key::Enter, Qt::Key_Return},
                                    {Key::Enter, Qt::Key_Enter},
                                    {Key::Escape, Qt::Key_Escape},
                                    {Key::Tab, Qt::Key_Tab},
                                    {Key::Tab, Qt::Key_Backtab},
                                    {Key::Space, Qt::Key_Space},
                                    {Key::Backspace, Qt::Key_Backspace},
                                    {Key::Delete, Qt::Key_Delete}}) {
        add(key, code);
    }
    return keys;
}();

namespace native {

struct App {
    Application* application = nullptr;
    int argc = 1;
    std::string path;
    std::vector<char*> argv;
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<QObject> localeWatcher;  // and the shortcuts' keys
    std::unique_ptr<QTranslator> translator;
    // Each picture the layouts hold, decoded once however many controls show it.
    std::map<const std::uint8_t*, QPixmap> pictures;
    // For the driver: a key or button is pressed and not yet released.
    int halfPressed = 0;

    const QPixmap& picture(std::span<const std::uint8_t> data);
};

struct Window {
    Form* form = nullptr;
    std::unique_ptr<FormWidget> widget;
    QScrollArea* scroll = nullptr;  // owned by the widget, as is what it scrolls
    QWidget* content = nullptr;
    QEventLoop* modalLoop = nullptr;
};

struct Widget {
    Control* control = nullptr;
    QWidget* widget = nullptr;  // owned by its parent widget
    QFontMetrics designed;      // of the control's font at its designed size, for measuring
};

struct Ticker {
    std::unique_ptr<QTimer> timer;
    unsigned start = 0;  // the core's number of its latest start
};

}  // namespace native

QString toQt(std::string_view text);
std::string fromQt(const QString& text);
QFont toQt(const Font& font);
QColor toQt(Color color, const QPalette& palette);
// The form whose window the widget stands in, or none.
Form* formOf(const Application& app, const QWidget* widget);
QWidget* widgetOf(const Control& control);
QWidget* widgetOf(const Form& form);
// The area that scrolls the form's controls, where the widget is one of them or inside one.
QScrollArea* scrollAreaOf(const QWidget* widget);
// The control that takes the focus brought into view, where its window scrolls.
void bringFocusIntoView(QWidget* focused);
// The texts a canvas has laid out, by text, pixel size and weight.
struct TextCache {
    static constexpr std::size_t kMostTexts = 512;
    std::map<std::tuple<std::string, int, bool>, QStaticText> texts;
};
// A drawing at its scale, smoothed, onto a device of at least its size; only the shapes that
// reach into the area given, where one is (the painter clips to it).
void paint(QPainter& painter, const Drawing& drawing, TextCache& cache,
           const QRegion* only = nullptr);

}  // namespace win
