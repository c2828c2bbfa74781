// The window library: an application object, forms built from layout tables, and the few
// kinds of control the program needs. This header is what a program uses; it names no toolkit
// type, so that any back end can stand behind it. Tests and tools drive the windows through
// "window/Driver.h".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Drawing.h"

namespace win {

enum class ControlKind { Label, Edit, Memo, Button, Panel, Picture, Canvas };
// What an edit box takes, for a touch screen's keyboard: any text, a real (digits and the
// separator) or a whole number.
enum class Keypad : std::uint8_t { Text, Decimal, Digits };
enum class Bevel { None, Lowered, Raised };

// One row of a form's layout table. Places are relative to the parent control, or to the
// form's client area when there is no parent.
struct ControlLayout {
    ControlKind kind;
    std::string_view name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A label's caption, an edit box's or button's text; a memo's lines, each ended by "\n".
    std::string_view text = {};
    std::optional<Font> font = {};  // none: the form's font
    bool readOnly = false;
    bool border = true;
    std::optional<Color> background = {};  // none: the kind's usual background
    int tabOrder = -1;                     // -1: not a tab stop
    std::string_view parent = {};          // empty: the form
    bool wordWrap = false;
    Bevel bevelInner = Bevel::None;
    Bevel bevelOuter = Bevel::None;
    bool stretch = false;
    bool isDefault = false;  // a button pressed by Enter anywhere on the form
    // An edit box's: the button that Enter presses while the box has the focus, before the
    // form's default button.
    std::string_view enterPresses = {};
    bool isCancel = false;  // a button pressed by Escape anywhere on the form
    int modalResult = 0;    // a button that closes a modal form with this result
    std::span<const std::uint8_t> picture = {};  // a picture's image, as an icon file
    // What a screen reader announces; none: the control's own caption.
    std::string_view accessibleName = {};
    bool scrollBars = false;  // a memo's, shown when its lines need them
    // What a window that opens later leaves uncovered above all, where the screen allows.
    bool keepUncovered = false;
    // A canvas's, a memo's or a word-wrapped label's: the narrowest it can be, where its
    // window's arrangement has less width than its layout's; it then takes the width there
    // is, down to this: a canvas the height of the drawing made for that width
    // (Canvas::width), a label the height its caption wraps to. 0: always its layout's width.
    int narrowest = 0;
    Keypad keypad = Keypad::Text;
    // Where the window does not fit the screen, the block of the compact arrangement the
    // control moves with: the blocks go in their numbers' order, down and then across; a form
    // whose every control outside a panel has one has a compact arrangement. 0: none.
    int group = 0;
};

enum class BorderStyle { Sizeable, Dialog };

struct FormLayout {
    std::string_view name;
    std::string_view caption;
    BorderStyle border = BorderStyle::Sizeable;
    Size outerSize = {};   // either the outer size, frame included,
    Size clientSize = {};  // or the size of the client area
    Font font = {};
    Color background = kButtonFace;
    std::span<const ControlLayout> controls;
    std::span<const std::uint8_t> icon = {};  // the window's icon, as an icon file
    // A window beside the others, such as a help window: it never takes the focused-window
    // record, so going to it and back raises no activation.
    bool outsideRecord = false;
    // One of a set of windows with one zoom: a zoom step in any of them sets all of them, and
    // one made later starts at it.
    bool sharesZoom = false;
    // Where its blocks flow across a width (a phone, a zoom), the numbers of those that start
    // a row, as a paragraph starts a line, whatever room the row before leaves.
    std::span<const int> rowStarts = {};
};

// The zoom steps, in percent of the designed size.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};

// The keys a shortcut is made of: every key a program answers, in the same order on every back
// end and in the page's protocol. Plus is also "=" and the keypad's plus, Minus the keypad's
// minus, the digits the keypad's too; Menu is the keyboard's menu key. Enter, Escape, Tab and
// Space keep their own roles (the default, cancel and focused buttons, the tab order): no
// command takes them.
enum class Key : std::uint8_t {
    None,
    Plus,
    Minus,
    Zero,
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Menu,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Enter,
    Escape,
    Tab,
    Space,
    Backspace,
    Delete
};

// The keys in runs of their own, each in order: the digits from Zero, the letters from A, the
// function keys from F1.
constexpr Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Zero) + digit);
}
constexpr Key letterKey(char upper) {
    return static_cast<Key>(static_cast<int>(Key::A) + (upper - 'A'));
}
constexpr Key functionKey(int number) {
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

struct Shortcut {
    Key key = Key::None;
    bool ctrl = false;
    bool shift = false;
    bool operator==(const Shortcut&) const = default;
};

// A shortcut as a menu shows it: "Ctrl++", "Ctrl+Mayús+C", "F2".
std::string shortcutText(Shortcut shortcut);

// A command of a form's context menu; its shortcut runs it too while the form has the focus.
struct Command {
    std::string_view text;
    Shortcut shortcut;
    std::function<void()> run;
};

class Application;
class Form;

// The text of an error box: the message, and a period unless it already ends in a character
// whose code is at most that of the period.
std::string errorBoxText(std::string_view message);

class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& name() const;
    ControlKind kind() const;
    Form& form() const;
    Point position() const;
    Size size() const;
    bool hasFocus() const;
    void setFocus();
    // Scrolls its window, where it scrolls, until the control shows whole (its top first where
    // it is taller than what shows), as it stands once the handler running is done with it.
    void bringIntoView();
    // A disabled control takes neither the focus nor clicks, and shows greyed.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // What a screen reader adds after the control's name; nothing visible changes.
    void setAccessibleDescription(std::string_view description);

    struct Impl;
    Impl& impl() const { return *impl_; }

  protected:
    Control(Form& form, const ControlLayout& layout);

  private:
    std::unique_ptr<Impl> impl_;
};

class Label : public Control {
  public:
    Label(Form& form, const ControlLayout& layout);
    std::string caption() const;
    // The label sizes itself to its caption.
    void setCaption(std::string_view caption);
    Color fontColor() const;
    void setFontColor(Color color);
};

class Edit : public Control {
  public:
    Edit(Form& form, const ControlLayout& layout);
    std::string text() const;
    // Replaces the whole text.
    void setText(std::string_view text);
    // Runs the handler each time the person changes the text (typing, pasting, cutting); a
    // change by setText runs nothing.
    void setOnChange(std::function<void()> handler);
};

// A multi-line box whose lines are read and replaced by 0-based index. A final line break ends
// the last line; it does not open another.
class Memo : public Control {
  public:
    Memo(Form& form, const ControlLayout& layout);
    int lineCount() const;
    // The line's text; empty for a line the memo does not hold.
    std::string line(int index) const;
    // Replaces the line's text; the line keeps its place and its line break. Does nothing for
    // a line the memo does not hold.
    void setLine(int index, std::string_view text);
    std::string text() const;
    // Replaces all the lines: the text split at its line breaks.
    void setText(std::string_view text);
};

class Button : public Control {
  public:
    Button(Form& form, const ControlLayout& layout);
    std::string caption() const;
    void setCaption(std::string_view caption);
    void setOnClick(std::function<void()> handler);
    // Presses the button as a click would, its handler run through the application.
    void click();
};

class Panel : public Control {
  public:
    Panel(Form& form, const ControlLayout& layout);
};

class Picture : public Control {
  public:
    Picture(Form& form, const ControlLayout& layout);
};

// Shows a drawing, smoothed, at the form's zoom and the screen's density, from the canvas's
// top-left corner: a drawing larger than the canvas is cropped, a smaller one stands on its
// background, neither is stretched.
class Canvas : public Control {
  public:
    Canvas(Form& form, const ControlLayout& layout);
    const Drawing& drawing() const;
    void setDrawing(Drawing drawing);
    // The width to draw for, in designed pixels: its layout's, or less where its window's
    // arrangement narrows it (ControlLayout::narrowest).
    int width() const;
    // Puts the drawing on the system's clipboard as an image of the canvas's size on the
    // screen. A clipboard that refuses it raises an error, as copyToClipboard does.
    void copyToClipboard();
    // Raised by a click or a tap on the canvas, through the application: where, in the
    // drawing's designed pixels whatever the zoom and the screen's density, and the region of
    // the drawing there, empty where none.
    void setOnPress(std::function<void(PointF at, const std::string& region)> handler);
};

class Form {
  public:
    Form(Application& app, const FormLayout& layout);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const;
    std::string caption() const;
    Application& application() const;

    // Searches the form's controls in creation order, names compared without regard to the
    // case of ASCII letters; the first match, or nullptr.
    Control* findComponent(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const;

    // Raised when keyboard focus enters the form while the application's focused-window
    // record names another window or none, and no modal form blocks this one.
    void setOnActivate(std::function<void()> handler);

    // Raised once the form has closed, whatever closed it: close(), its cancel button, the
    // title bar's close box or the window system.
    void setOnClose(std::function<void()> handler);

    // Raised when the window's arrangement has given one of its canvases that narrow another
    // width, before it shows them at it: their drawings are to be made again for their widths.
    void setOnCanvasWidths(std::function<void()> handler);

    void show();
    bool isVisible() const;
    // A shown form to the front of the others and activated, its focus where it was; a hidden
    // one stays hidden.
    void bringToFront();
    // Closes the form; closing the main form ends the application.
    void close();
    // Shows the form and waits until it closes; the other forms take no input meanwhile. The
    // form belongs to the one that had the focus: the desktop keeps the two together.
    int showModal();

    // The zoom in percent, one of kZoomSteps: every control's place and size, every font and
    // the client area scale together. Ctrl and Plus, Minus or Zero change it on every form;
    // shown modally, a form takes its owner's.
    int zoom() const;
    // The next step up that the screen's work area holds; the form grows about its centre
    // and stays on the screen.
    void zoomIn();
    void zoomOut();
    void zoomReset();

    // The form's context menu, shown by a right click on its background or on a label, and
    // by the menu key or Shift and F10 where the focused control has no menu of its own.
    void setContextMenu(std::vector<Command> commands);
    // Commands that their keys alone run while the form has the focus, in no menu; a key that
    // also runs one of the context menu's commands runs that one.
    void setShortcuts(std::vector<Command> commands);

    struct Impl;
    Impl& impl() const { return *impl_; }

  protected:
    // The control of this exact name and kind, for a form's fields; a layout without it is a
    // programming error and aborts.
    template <typename T>
    T& field(std::string_view name) const {
        return static_cast<T&>(requireControl(name, kindOf<T>()));
    }

  private:
    template <typename T>
    static constexpr ControlKind kindOf();
    Control& requireControl(std::string_view name, ControlKind kind) const;

    std::unique_ptr<Impl> impl_;
};

template <>
constexpr ControlKind Form::kindOf<Label>() {
    return ControlKind::Label;
}
template <>
constexpr ControlKind Form::kindOf<Edit>() {
    return ControlKind::Edit;
}
template <>
constexpr ControlKind Form::kindOf<Memo>() {
    return ControlKind::Memo;
}
template <>
constexpr ControlKind Form::kindOf<Button>() {
    return ControlKind::Button;
}
template <>
constexpr ControlKind Form::kindOf<Panel>() {
    return ControlKind::Panel;
}
template <>
constexpr ControlKind Form::kindOf<Picture>() {
    return ControlKind::Picture;
}
template <>
constexpr ControlKind Form::kindOf<Canvas>() {
    return ControlKind::Canvas;
}

// Runs its handler through the application every interval while it runs; the handler may stop
// it or start it again.
class Timer {
  public:
    Timer(Application& app, std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void start(int milliseconds);
    void stop();
    bool isRunning() const;

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

class Application {
  public:
    // The program's own path, for its title; nothing else of the command line is taken.
    explicit Application(const char* programPath);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The name of the program's desktop entry without ".desktop", which its windows carry as
    // their application id, so that a dock shows them under the program's icon.
    void setDesktopId(std::string_view id);

    // A sentence saying what is missing when no display can be opened, or none.
    static std::optional<std::string> missingDisplay();

    // The executable's file name up to its first ".", all but its first character in lower
    // case: the caption of error boxes.
    const std::string& title() const;
    // The first character of the locale's decimal symbol, "." when it gives none; read at
    // start and again whenever the system announces a change of locale.
    char32_t decimalSeparator() const;
    // Whether the platform keeps these keys for itself, whatever a program asks: a browser
    // keeps Ctrl+N for a window of its own.
    bool platformKeeps(Shortcut keys) const;

    // Creates a form that the application owns; the first one created is the main form.
    template <typename T, typename... Args>
    T& createForm(Args&&... args) {
        auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *form;
        adopt(std::move(form));
        return created;
    }
    Form* mainForm() const;
    // The focused-window record: the application's form that last took the keyboard focus.
    Form* focusedForm() const;

    // Shows the main form and processes messages until it closes; the exit code.
    int run();
    // Runs an event handler. An error raised inside leaves it at once and is shown in the
    // default error box; nothing escapes to the message loop.
    void handle(const std::function<void()>& handler);
    // The same for a handler of that form's event: an error it raises shows at the form's
    // zoom, read from where the form is read.
    void handle(Form& form, const std::function<void()>& handler);
    // The default error box: stop icon, one OK button, the title as caption.
    void showError(std::string_view message);
    // Puts the text on the system's clipboard, as plain text. A clipboard that refuses it
    // raises an error, which a handler shows in the default error box.
    void copyToClipboard(std::string_view text);

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    void adopt(std::unique_ptr<Form> form);
    std::unique_ptr<Impl> impl_;
};

}  // namespace win
