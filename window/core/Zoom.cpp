// A form at a zoom: every place, size and font and the client area scaled together from the
// designed layout, never beyond what the screen's work area holds.
#include <algorithm>
#include <string>

#include "window/Window.h"
#include "window/core/Arrangement.h"
#include "window/core/Native.h"
#include "window/core/Placement.h"
#include "window/core/Scale.h"
#include "window/core/State.h"
#include "window/core/Zoom.h"

namespace win {

int Form::Impl::scale() const {
    return arrangement.scale;
}

Rect Form::Impl::placed(const Control::Impl& c) const {
    const int s = scale();
    const Point by = moved(c);
    return {rules::scaled(c.row.left + by.left, s), rules::scaled(c.row.top + by.top, s),
            rules::scaled(c.designedSize.width, s), rules::scaled(c.designedSize.height, s)};
}

void Form::Impl::place(Control::Impl& c) const {
    Rect r = placed(c);
    // A single-line label holds its caption at the scaled face too: at 300 % its caption may
    // run a pixel or two wider than its width at 100 % scaled.
    if (c.oneLine) {
        r.width = std::max(r.width, c.lineWidthAt(scale()));
    }
    native::place(*c.native, r, rules::scaledFont(pixelHeight(c.font.points), scale()));
    if (c.row.kind == ControlKind::Canvas) {
        c.staleEverywhere = true;  // sharp at the new scale
        c.giveDrawing();
    }
}

void Form::Impl::sizeClient(bool keepCentre, bool keepInside) {
    const int s = scale();
    const Rect now = native::clientRect(*native);
    const Size content{rules::scaled(arrangement.client.width, s),
                       rules::scaled(arrangement.client.height, s)};
    const bool scrolls = arrangement.shown != Size{};
    const Size size = scrolls ? arrangement.shown : content;
    const Rect work = area ? *area : native::workArea(*native);
    const Margins frame = native::frameWidths(*native);
    const Rect next = keepCentre ? rules::keepCentre(now, size, frame, work)
                      : keepInside && native::isVisible(*native)
                          ? rules::keepCorner(now, size, frame, work)
                          : Rect{now.left, now.top, size.width, size.height};
    native::setContentSize(*native, scrolls ? content : Size{});
    native::setClientRect(*native, next);
}

void Form::Impl::layOut(bool keepCentre, bool keepInside) {
    for (const auto& control : controls) {
        place(control->impl());
    }
    sizeClient(keepCentre, keepInside);
}

void Form::Impl::setZoom(int percent) {
    if (layout.sharesZoom) {
        app->impl().sharedZoom = percent;
        for (Form* other : app->impl().forms) {
            if (other->impl().layout.sharesZoom && &other->impl() != this) {
                other->impl().applyZoom(percent);
            }
        }
    }
    applyZoom(percent);
}

void Form::Impl::applyZoom(int percent) {
    noteZoom(false);
    if (percent == zoom) {
        return;
    }
    zoom = percent;
    const bool shown = native::isVisible(*native);
    fit();
    if (shown && opensBeside()) {
        const int bar = native::scrollBarWidth(*native);
        // A window that left its part of the screen goes back beside the main one where a part
        // holds it again; a step that would scroll sideways in its part takes the part that
        // shows it best at the step; and one whose first row of what it shows (its rowStarts)
        // no part shows whole at its top takes the whole screen: zoomed, what it shows comes
        // before the main window's buttons.
        if (!area || rules::scrollsAcross(arrangement, bar)) {
            chooseArea();
            fit();
        }
        const rules::Asked wanted = asked();
        if (area && (rules::scrollsAcross(arrangement, bar) ||
                     !rules::showsFirstRow(arrangement, wanted, bar))) {
            area.reset();
            fit();
        }
    }
    layOut(shown);
}

// The title bar says which zoom the window took when the screen could not show the one asked.
void Form::Impl::noteZoom(bool note) {
    if (note == zoomNoted) {
        return;
    }
    zoomNoted = note;
    native::setTitle(*native,
                     note ? rules::zoomTitle(layout.caption, zoom) : std::string(layout.caption));
}

int Form::zoom() const {
    return impl_->zoom;
}

void Form::zoomIn() {
    Impl& f = *impl_;
    if (f.zoom == kZoomSteps.back()) {
        return;
    }
    const rules::Asked asked = f.asked();
    const Size room = f.room(true);  // the step shows where any part of the screen does
    for (const int step : kZoomSteps) {
        if (step > f.zoom && rules::canShow(asked, step * native::deviceScale(*f.native), room)) {
            f.setZoom(step);
            return;
        }
    }
    f.noteZoom(true);  // the nearest step it can show is the one it has
}

void Form::zoomOut() {
    const auto below = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                    [this](int step) { return step < impl_->zoom; });
    if (below != kZoomSteps.rend()) {
        impl_->setZoom(*below);
    }
}

void Form::zoomReset() {
    impl_->setZoom(100);
}

namespace report {

// The window system has put the window where it wants it at the new density: it keeps that
// corner.
void scaleChanged(Form& form) {
    form.impl().chooseArea();
    form.impl().fit();
    form.impl().layOut(false);
}

}  // namespace report

}  // namespace win

namespace win::rules {

std::string zoomTitle(std::string_view caption, int zoom) {
    return std::string(caption) + " — Ampliación: " + std::to_string(zoom) + " %";
}

namespace {

// The client area moved so that it and its frame stay inside the work area where they fit,
// the top-left corner inside where they do not.
Rect inside(Rect next, Margins frame, Rect workArea) {
    const auto place = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    next.left = place(next.left, workArea.left + frame.left,
                      workArea.left + workArea.width - frame.right - next.width);
    next.top = place(next.top, workArea.top + frame.top,
                     workArea.top + workArea.height - frame.bottom - next.height);
    return next;
}

}  // namespace

Rect keepCentre(Rect old, Size size, Margins frame, Rect workArea) {
    return inside({old.left + (old.width - size.width) / 2,
                   old.top + (old.height - size.height) / 2, size.width, size.height},
                  frame, workArea);
}

Rect keepCorner(Rect old, Size size, Margins frame, Rect workArea) {
    return inside({old.left, old.top, size.width, size.height}, frame, workArea);
}

}  // namespace win::rules
