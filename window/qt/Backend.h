// The Qt back end's side of the window library's classes: what each one holds, and the
// conversions between the library's small types and Qt's.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "window/Window.h"

class QEventLoop;

namespace win {

class FormWidget;

struct Control::Impl {
    Form* form = nullptr;
    std::string name;
    ControlKind kind = ControlKind::Label;
    QWidget* widget = nullptr;  // owned by the form's widget
    Font font;
    Size designed;
    bool wordWrap = false;
    std::function<void()> onClick;
    // A handler's edits of a memo's lines or an edit box's text are kept here and given to
    // the widget once, when the handler is done, so that its text is laid out once.
    std::vector<std::string> lines;  // a memo's lines, always current
    std::string text;                // an edit box's text, current while pending
    bool pending = false;

    void apply();
};

struct Form::Impl {
    Application* app = nullptr;
    std::string name;
    FormLayout layout;
    std::unique_ptr<FormWidget> widget;
    std::vector<std::unique_ptr<Control>> controls;
    std::function<void()> onActivate;
    Button* defaultButton = nullptr;
    QWidget* firstStop = nullptr;
    // While shown modally: the loop that waits for it, its result, the record to restore.
    QEventLoop* modalLoop = nullptr;
    int modalResult = 0;
    Form* recordBeforeModal = nullptr;
};

struct Application::Impl {
    int argc = 1;
    std::string programPath;
    std::vector<char*> argv;
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<QObject> localeWatcher;
    std::string title;
    char32_t decimalSeparator = U'.';
    std::vector<Form*> forms;  // in creation order; the first is the main form
    std::vector<std::unique_ptr<Form>> owned;
    Form* focused = nullptr;
    int handlersRunning = 0;
    std::vector<Control::Impl*> pending;

    // Marks the control's new text to be given to its widget: at once outside a handler,
    // when the outermost handler is done inside one.
    void changed(Control::Impl& control);
    void flush();
    // Each picture the layouts hold, decoded once however many controls show it.
    std::map<const std::uint8_t*, QPixmap> pictures;
    const QPixmap& picture(std::span<const std::uint8_t> data);

    Form* formOf(const QWidget* window) const;
    void readDecimalSeparator();
};

// The top-level widget of a form.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Form& form_;
};

QString toQt(std::string_view text);
std::string fromQt(const QString& text);
QFont toQt(const Font& font);
QColor toQt(Color color, const QPalette& palette);

}  // namespace win
