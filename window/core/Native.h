// The line between the window library's core and a platform back end. The core keeps every
// form's and control's state and every rule; a back end does only what its platform does, in
// the functions of namespace native, and reports what the window system tells it through the
// functions of namespace report, which the core implements; what it needs to know of the
// core's forms and controls it reads through the functions of namespace state, which the core
// implements too. This header is the whole of what a back end sees of the core. Each back end
// defines the four native types.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/Window.h"
#include "window/core/Geometry.h"

namespace win::native {

struct App;     // the toolkit, its caches and its message loop
struct Window;  // a form's top-level window
struct Widget;  // a control's widget
struct Ticker;  // a timer's

struct Delete {
    void operator()(App* app) const;
    void operator()(Window* window) const;
    void operator()(Widget* widget) const;
    void operator()(Ticker* ticker) const;
};
template <typename T>
using Own = std::unique_ptr<T, Delete>;

// The application. createApp starts the toolkit and listens for locale changes.
Own<App> createApp(Application& app, const std::string& programPath);
std::string programPath(const App& app);             // the executable, as the system knows it
std::string toLower(std::string_view text);          // all letters, not only ASCII ones
std::u32string decimalSymbol(const App& app);        // the locale's, perhaps empty
int runLoop(App& app);                               // until quitLoop; the exit code
bool keepsForItself(const App& app, Shortcut keys);  // keys no program's shortcut can have
void quitLoop(App& app);
// The name of the program's desktop entry, by which a dock matches its windows to its icon;
// nothing where the platform matches them by the executable.
void setDesktopId(App& app, std::string_view id);
// What a copy to the clipboard became: taken or refused at once, or told later through
// report::copyFinished, as a browser's clipboard does.
enum class Copy { Taken, Refused, Later };
enum class Copied { Text, Image };
Copy setClipboardText(App& app, std::string_view text);
// The drawing, already at its scale, painted as the canvas paints it onto an image of its size.
Copy setClipboardImage(App& app, const Drawing& drawing);

// A timer: stopped until started; each interval it reports that it fired, with the number of
// the start it fired for.
Own<Ticker> createTicker(App& app, Timer& timer);
void startTicker(Ticker& ticker, int milliseconds, unsigned start);
void stopTicker(Ticker& ticker);

// The default error box, modal, shown until it is dismissed: the system's box for a message
// that fits, a box of the same look with a scrolling area for one that does not.
// Its text and icon at a zoom in percent, where the platform draws the box itself; over the
// window it belongs to (transient for it, for a compositor that places it), or the main one.
int textWidth(App& app, std::string_view text);  // in the error box's font at 100 %
int screenWidth(const App& app);                 // of the primary screen's work area
void showErrorBox(App& app, const std::string& caption, const std::string& text, bool fits,
                  int zoom, const Form* owner);

// The client area a layout asks for, in the library's pixels: its client size, or its outer
// size less the frame this platform draws at 96 pixels per inch.
Size designedClientSize(const FormLayout& layout);
// A form's window, built from the form's layout, hidden until shown; the core sizes it.
Own<Window> createWindow(Form& form);
// Shown and activated: centred on the screen, or with its client area's top-left corner at a
// point of the screen.
void showWindow(Window& window, std::optional<Point> client);
void hideWindow(Window& window);
void requestClose(Window& window);  // as the close box does: the platform reports closing
bool isVisible(const Window& window);
void activate(Window& window);  // to the front of the others, too
// A modal form: owned by its owner's window, the other windows blocked, a nested loop that runs
// until quitModalLoop; endModal unblocks the others.
void beginModal(Window& window, Window* owner);
void runModalLoop(Window& window);
void quitModalLoop(Window& window);
void endModal(Window& window);
// The keyboard's path through the tab stops, in this order.
void setTabOrder(Window& window, const std::vector<Widget*>& stops);
// Sizes in a back end's own pixels are the library's times this, in percent: a Windows
// monitor's density.
int deviceScale(const Window& window);
// The client area on the screen, the frame's widths around it, the work area of its screen.
Rect clientRect(const Window& window);
Margins frameWidths(const Window& window);
Rect workArea(const Window& window);
void setClientRect(Window& window, Rect client);
// The area the controls stand in, at the top-left of the client area: where it is larger than
// the client area, the platform scrolls it, by the wheel, its scroll bars and a finger, and
// brings the control that takes the focus into view; empty, it is the client area and nothing
// scrolls. A scroll bar's width across.
void setContentSize(Window& window, Size content);
int scrollBarWidth(const Window& window);
// Whether the platform reports a touch screen, where a finger may be the pointer.
bool touchScreen(const Window& window);
// Whether the program places its windows on the screen: not where a compositor places them
// itself (Wayland), and a window cannot keep to a part of the screen.
bool placesWindows(const Window& window);
void setTitle(Window& window, std::string_view title);
// The context menu: its entries' texts, each a caption and perhaps a tab and its shortcut; at
// a point of the screen, or by the focused control when none. The entry chosen, or -1.
int showMenu(Window& window, const std::vector<std::string>& entries, std::optional<Point> at);

// A control's widget, built from its layout row, inside its parent's widget or the window;
// the core places it.
Own<Widget> createWidget(Control& control, Window& window, Widget* parent);
void setText(Widget& widget, std::string_view text);  // caption, text or a memo's lines
std::string text(const Widget& widget);               // what the widget holds now
void setFontColor(Widget& widget, Color color);
void setAccessibleDescription(Widget& widget, std::string_view description);
void setEnabled(Widget& widget, bool enabled);
// A canvas's drawing, already at the scale it shows at, painted smoothed: again only in the
// areas changed, at that scale, where the canvas shows the rest already; all of it where none
// are given.
void setDrawing(Widget& widget, Drawing drawing, const std::vector<Rect>& changed = {});
// One line in the control's font at its designed size, whatever the zoom; and at a font
// height in the back end's pixels.
Size measureLine(const Widget& widget, std::string_view text);
Size measureLineAt(const Widget& widget, std::string_view text, int fontPixels);
int wrappedHeight(const Widget& widget, int width);  // its text wrapped at width, as it shows
void resize(Widget& widget, Size size);
// The widget's place, size and font height, all in the back end's pixels.
void place(Widget& widget, Rect rect, int fontPixels);
Point position(const Widget& widget);
Size size(const Widget& widget);
bool hasFocus(const Widget& widget);
// The widget its window's keyboard focus is on, or goes back to when the window is active.
bool isFocusOfItsWindow(const Widget& widget);
void focus(Widget& widget);
void click(Widget& widget);  // as a click would: the platform reports it
// Its window scrolled, where it scrolls, to show the widget whole, or its top.
void bringIntoView(Widget& widget);
// How far the window's content is scrolled from its top-left corner: none where it does not
// scroll.
Point scrollPosition(const Window& window);
// Its content scrolled a page down (1) or up (-1), as its scroll bar's page step does; or
// back to its top-left corner.
void scrollByPage(Window& window, int pages);
void scrollToTop(Window& window);

}  // namespace win::native

// What a back end reads of the core's state.
namespace win::state {

native::App& nativeOf(const Application& app);
native::Window& nativeOf(const Form& form);
native::Widget& nativeOf(const Control& control);
// The application's forms, in creation order; the first is the main form.
const std::vector<Form*>& forms(const Application& app);
const FormLayout& layoutOf(const Form& form);
const ControlLayout& layoutOf(const Control& control);  // the control's row
Font fontOf(const Control& control);                    // its colour the current one
// What a screen reader calls the control, or empty where its own caption speaks; and what it
// adds after the name.
std::string_view accessibleNameOf(const Control& control);
std::string_view accessibleDescriptionOf(const Control& control);
// A point of a canvas's drawing, in designed pixels, where the canvas shows it now, in the back
// end's pixels from its corner.
PointF shownPoint(const Control& canvas, PointF designed);

}  // namespace win::state

// What a back end reports, as the window system tells it.
namespace win::report {

void focusEntered(Application& app, Form* form);  // keyboard focus is now inside the form
void clicked(Control& button);
void edited(Control& edit);  // the person changed an edit box's text
// A click or a tap on a canvas, at a point from its top-left corner in the back end's pixels.
void canvasPressed(Control& canvas, Point at);
bool enterPressed(Form& form);   // whether its default button, or the focused one, took it
bool escapePressed(Form& form);  // whether the form's cancel button took it
void closing(Form& form);        // the window is closing, hidden by the platform or not
bool mayMinimize(const Form& form);
void localeChanged(Application& app);
// The screen's work area turned or changed its size: each shown window arranged for it again.
void viewChanged(Application& app);
// The window's device scale is another now; the window stands where the system put it.
void scaleChanged(Form& form);
// A key the form's focused control got; whether a shortcut took it.
bool keyPressed(Form& form, Shortcut key);
// A right click at a point of the screen, or the keyboard's request (none): shows the form's
// context menu, if it has one; whether it had one.
bool contextMenu(Form& form, std::optional<Point> at);
// A timer's interval has passed, since its start of that number.
void timerFired(Timer& timer, unsigned start);

// Whether keyPressed, enterPressed, escapePressed or contextMenu would take its input, asked
// apart from running it: a platform whose listener must tell at once whether the platform's
// own handling goes ahead, and runs the program's later, from its loop.
bool takesKey(Form& form, Shortcut key);
bool takesEnter(const Form& form);
bool takesEscape(const Form& form);
bool hasContextMenu(const Form& form);
// Whether the form takes input now: shown, and blocked by no modal form and no error box. A
// platform that queues input asks it when it takes the input from its queue, as a desktop
// decides when the input comes.
bool takesInput(const Form& form);

// A copy whose outcome the clipboard gave later than the copy's own return: refused, it is
// reported to the person as a refusal at once would have been.
void copyFinished(Application& app, native::Copied what, bool taken);

}  // namespace win::report
