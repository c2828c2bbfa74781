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
inline constexpr std::pair<Key, Qt::Key> kShortcutKeys[] = {
    {Key::Plus, Qt::Key_Plus},     {Key::Plus, Qt::Key_Equal},
    {Key::Minus, Qt::Key_Minus},   {Key::Zero, Qt::Key_0},
    {Key::C, Qt::Key_C},           {Key::P, Qt::Key_P},
    {Key::N, Qt::Key_N},           {Key::O, Qt::Key_O},
    {Key::F5, Qt::Key_F5},         {Key::F9, Qt::Key_F9},
    {Key::F1, Qt::Key_F1},         {Key::F2, Qt::Key_F2},
    {Key::F3, Qt::Key_F3},         {Key::F4, Qt::Key_F4},
    {Key::F10, Qt::Key_F10},       {Key::Menu, Qt::Key_Menu},
    {Key::Left, Qt::Key_Left},     {Key::Right, Qt::Key_Right},
    {Key::PageUp, Qt::Key_PageUp}, {Key::PageDown, Qt::Key_PageDown},
    {Key::Home, Qt::Key_Home},     {Key::End, Qt::Key_End},
};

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
void bringIntoView(QWidget* focused);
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
