// The state of the window library's applications, forms and controls, held once whatever the
// back end; each holds its platform's native object beside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/Window.h"
#include "window/core/Arrangement.h"
#include "window/core/Native.h"

namespace win {

struct Control::Impl {
    Form* form = nullptr;
    ControlLayout row;  // what the layout asked for
    std::string name;
    Control* parent = nullptr;       // the panel it stands in, or none: the form
    std::string text;                // a label's or button's caption, an edit box's text
    std::vector<std::string> lines;  // a memo's lines
    Font font;                       // its colour is the current font colour
    std::string accessibleDescription;
    std::function<void()> onClick;
    std::function<void()> onChange;  // an edit box's, for the person's changes
    std::function<void(PointF, const std::string&)> onPress;  // a canvas's
    bool enabled = true;
    Drawing drawing;  // a canvas's, at the designed size
    // Where a canvas's widget shows something else than its drawing, at the designed size;
    // anywhere until it has been given one.
    std::vector<Rect> stale;
    bool staleEverywhere = true;
    Size designedSize;  // at 100 %: the row's, or for a label what its caption measures
    // Its width at 100 % as its window's arrangement gives it: the row's, or less for one
    // that narrows (ControlLayout::narrowest).
    int allotted = 0;
    bool narrows() const;
    bool narrowed() const { return allotted < row.width; }
    void sizeLabel();      // a label's size from its caption at its allotted width
    bool oneLine = false;  // a label sized to its caption on a single line
    // What changed while a handler ran, given to the widget when the outermost one returns.
    enum Change : unsigned {
        kText = 1,
        kColor = 2,
        kDescription = 4,
        kEnabled = 8,
        kDrawing = 16,
        kArrange = 32,  // a narrowed canvas's drawing of another height: its window arranged again
        kInView = 64    // last: in view as its other changes leave it
    };
    unsigned pending = 0;
    native::Own<native::Widget> native;

    void apply();  // gives the widget what is pending
    // A single-line label's width at a scale: its width at 100 % scaled, or its caption at the
    // scaled face where that runs wider, as a face's hinted advances may.
    int lineWidthAt(int scale) const;
    // Gives a canvas's widget its drawing at the form's scale, to paint where it is stale.
    void giveDrawing();
    Drawing shownDrawing() const;  // a canvas's drawing at its form's scale
    // A point of a canvas's drawing, in designed pixels, where the canvas shows it, in the back
    // end's pixels from its corner; and a point shown back in the drawing's designed pixels.
    PointF shownPoint(PointF designed) const;
    PointF designedPoint(Point shown) const;
    // What a screen reader calls the control, on every back end: the layout's name for it, or
    // none where the control's own caption speaks.
    std::string_view accessibleName() const { return row.accessibleName; }
};

struct Form::Impl {
    Application* app = nullptr;
    FormLayout layout;
    std::string name;
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<Control*> tabStops;  // in the keyboard's order
    Button* defaultButton = nullptr;
    Button* cancelButton = nullptr;
    std::function<void()> onActivate;
    std::function<void()> onClose;
    std::function<void()> onCanvasWidths;
    std::vector<Command> contextMenu;
    std::vector<Command> shortcuts;
    int zoom = 100;
    Size designedClient;  // the client area at 100 %, in the library's pixels
    // How it shows on its screen: designed, or compact where it does not fit, scrolling where
    // even that does not; its scale is the zoom times the device scale, or less where the
    // screen holds no more at the normal size.
    rules::Arrangement arrangement;
    // While shown modally (on the application's modal stack): its result, the record it set
    // aside, and whether a close has ended it, perhaps before its loop began.
    // Whether its title bar says which zoom it took for one the screen could not show.
    bool zoomNoted = false;
    int modalResult = 0;
    Form* recordBeforeModal = nullptr;
    bool modalEnded = false;
    native::Own<native::Window> native;

    // A control's place, size and font, and the client area, in the arrangement at its scale;
    // the client area keeps its centre when it had been shown. layOut does both, in the
    // arrangement fit last chose.
    void place(Control::Impl& control) const;
    // Where place puts the control: in its parent, moved with its block, at the scale.
    Rect placed(const Control::Impl& control) const;
    // One whose content grew where it stands keeps its corner only as far as it stays inside.
    void sizeClient(bool keepCentre, bool keepInside = false);
    void layOut(bool keepCentre, bool keepInside = false);
    int scale() const;  // the arrangement's, in ten-thousandths
    // Chooses the arrangement for the screen's work area at the zoom: whether it changed.
    bool fit();
    // Its controls' blocks, each the area its controls outside a panel take, by their group;
    // none where a control has no group. The narrowest each can be drawn at, 0 for its own
    // width: as far as its canvases that narrow allow.
    std::vector<Rect> blocks() const;
    std::vector<int> narrowest(const std::vector<Rect>& blocks) const;
    // Gives each canvas that narrows the width the arrangement leaves it, and the height of its
    // drawing where narrowed; raises onCanvasWidths where one changed: whether one did.
    bool giveWidths();
    bool fitting = false;        // while fit arranges it, its canvases' new drawings included
    rules::Asked asked() const;  // what it asks of its screen at its zoom
    // What the part of its screen's work area chosen for the window holds of a client area; or
    // the whole work area.
    Size room(bool whole = false) const;
    // Whether it opens beside the main form, which shows as designed, where the program places
    // its windows (not under a compositor that places them itself): then, as it shows and
    // whenever its screen changes, it chooses the part of the work area it keeps to
    // (Placement.h): a zoom step arranges it there, scrolling where it grows past it.
    bool opensBeside() const;
    void chooseArea();
    std::optional<Rect> area;
    Point moved(const Control::Impl& c) const;  // by the compact arrangement, or not at all
    // Where the form shows: none, centred, for the main form and a modal one; where it stands
    // for one already shown; beside the shown windows for any other.
    std::optional<Point> placeOnShow(const Form& form) const;
    // The control that has its window's keyboard focus, or would have it when the window is
    // active again; none.
    Control* focusedControl() const;
    // Its zoom, and every form's that shares one with it.
    void setZoom(int percent);
    void applyZoom(int percent);
    void noteZoom(bool note);
};

struct Timer::Impl {
    Application* app = nullptr;
    std::function<void()> onTick;
    bool running = false;
    unsigned starts = 0;  // the number of the latest start, from 1
    native::Own<native::Ticker> native;
};

struct Application::Impl {
    std::string title;
    char32_t decimalSeparator = U'.';
    std::vector<Form*> forms;  // in creation order; the first is the main form
    std::vector<std::unique_ptr<Form>> owned;
    Form* focused = nullptr;   // the focused-window record
    std::vector<Form*> modal;  // the forms shown modally, innermost last
    int errorBoxes = 0;        // error boxes on the screen, each blocking every form
    int sharedZoom = 100;      // of the forms that share one
    Form* handling = nullptr;  // the form whose event's handler runs, if one does
    int handlersRunning = 0;
    std::vector<Control::Impl*> pending;
    native::Own<native::App> native;

    // A change to the control's widget: at once outside a handler, when the outermost handler
    // is done inside one.
    void changed(Control::Impl& control, unsigned what);
    void flush();
    void flush(const Form& form);  // only the edits to that form's controls
    void readDecimalSeparator();
    // A copy's outcome: a refusal raises the error that names what was refused; a copy whose
    // outcome comes later is reported through report::copyFinished.
    void copied(native::Copied what, native::Copy outcome);
};

}  // namespace win
