// Drives the window library's windows as a person and the window system would, the same on
// every back end: for tests and tools only, never for the program. Input goes through the
// window system's own path, so a form that a modal one blocks does not get it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/Window.h"

namespace win::driver {

enum class Key { Tab, BackTab, Enter, Space, Escape };

// Processes the messages that are waiting, and the actions posted before, then returns.
void processMessages(Application& app);
// Runs the action once from the message loop, also from the loop of a modal form or box,
// after the input given before it.
void post(Application& app, std::function<void()> action);

// The text of the error box on the screen, if one shows; and its OK pressed.
std::optional<std::string> shownErrorText(Application& app);
void dismissErrorBox(Application& app);

// The control that has the keyboard focus, if it is one of ours.
Control* focusedControl(Application& app);
// What the control's widget shows now, which may lag behind the control inside a handler.
std::string shownText(const Control& control);

// A key goes to the form's focused control; a click to the middle of the control.
void pressKey(Form& form, Key key);
void clickWithMouse(Form& form, const Control& control);
// A click at a point of a canvas's drawing, in designed pixels scaled as the canvas scales them.
void clickCanvas(Form& form, const Control& canvas, PointF at);

// Input the window system has taken and not yet given to the program, where the back end
// queues it (the page): a click in the middle of the control, a key to the form's focused
// control. The loop gives it later, as the rules then stand. False, and nothing done, where the
// back end gives input at once.
bool queueClick(Form& form, const Control& control);
bool queueKey(Form& form, Key key);

// The edit box focused and its whole text replaced as the person types over all of it; the
// change reported as the window system reports the person's.
void typeInto(Form& form, Edit& edit, std::string_view text);

// Keys pressed together, to the form's focused control, as the keyboard gives them.
void pressShortcut(Form& form, Shortcut keys);
// A right click on the control, or on the form's background near its top-left corner.
void rightClick(Form& form, const Control* control);
// The entries of the context menu on the screen, if one shows, each its caption, a tab and
// its shortcut; and one of them chosen, or with -1 the menu dismissed, or a control's own
// menu if one shows instead.
std::optional<std::vector<std::string>> shownMenu(Application& app);
void chooseMenuEntry(Application& app, int index);

// What the platform's accessibility interface tells a screen reader of a control or a window:
// its name and description; none where the driver cannot ask it.
struct Spoken {
    std::string name, description;
    bool operator==(const Spoken&) const = default;
};
std::optional<Spoken> spokenOf(const Control& control);
std::optional<Spoken> spokenOf(const Form& form);

// The plain text on the system's clipboard.
std::string clipboardText(Application& app);
// The size of the image on the system's clipboard, if one is there.
std::optional<Size> clipboardImageSize(Application& app);

// The colour a canvas's window shows at a point of its drawing, in designed pixels scaled as
// the canvas scales them; none where the driver cannot read it.
std::optional<Color> paintedColor(const Control& canvas, PointF at);
// Every pixel a canvas's window shows now, as it shows it (not painted afresh for the
// asking), row by row from the top left, each 0xRRGGBB; none where the driver cannot read them.
struct Pixels {
    Size size;
    std::vector<std::uint32_t> rgb;
    bool operator==(const Pixels&) const = default;
};
std::optional<Pixels> paintedPixels(const Control& canvas);
// Another program opens the clipboard and keeps it, or lets it go; whether the back end can
// make it so.
bool holdClipboard(Application& app, bool hold);

// The height in pixels of the font the control's widget shows, as the system gave it.
int fontPixels(const Control& control);
// Whether that font is an outline one, drawn at any size, not a bitmap of a few sizes.
bool drawnInAScalableFace(const Control& control);
// The characters of an edit box's text that show whole between its margins, in order; none
// where the back end cannot tell.
std::optional<std::string> charactersInView(const Control& control);
// The form's client area and its whole window, frame included, on the screen; the work area
// of its screen; the density it is shown at, in percent of 96 pixels per inch where the back
// end scales by it itself (Windows), else 100.
Rect clientRect(const Form& form);
// The area the form's controls stand in: the client area, or larger where the window scrolls.
Size contentSize(const Form& form);
// How far its content is scrolled: none where it does not scroll.
Point scrollPosition(const Form& form);
Rect windowRect(const Form& form);
Rect workArea(const Form& form);
// The part of the work area a window beside the main one keeps to while it shows, chosen as
// it opened; the whole work area for any other.
Rect keptArea(const Form& form);
// Whether the form shows its designed layout at its zoom, neither arranged nor scaled down.
bool showsAsDesigned(const Form& form);
int deviceScale(const Form& form);

// The desktop moves the form to a monitor of this density, in pixels per inch, where the back
// end scales by the density itself: the window's rectangle the system suggests for it there,
// away from where it stands now; none where the toolkit scales by itself.
std::optional<Rect> moveToDensity(Form& form, int dotsPerInch);

// The window system activates the form's window now, as a desktop may do late, after the
// person has already opened another window.
void activateLate(Form& form);
// Whether the form's window is the active one.
bool isActive(const Form& form);
// The desktop asks to minimise the form, as its title bar's button would.
void requestMinimize(Form& form);
// The title bar's close box pressed: the window system asks the form's window to close.
void pressCloseBox(Form& form);
// The next time the form's window shows, the window system asks it to close at once, before
// the program has done anything more: as a desktop or another program may do while the window
// is still being set up.
void closeAsSoonAsShown(Form& form);
bool isMinimized(const Form& form);
// The form that owns this one's window while it shows modally, if the desktop knows one.
Form* ownerOf(const Form& form);
// Whether the form's title bar offers to minimise or maximise it.
bool hasMinimizeOrMaximizeButton(const Form& form);

}  // namespace win::driver
