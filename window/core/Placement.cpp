// Where a window opens: the main form and modal ones centred by their platform, any other
// beside the windows already shown, hiding as little of them as it can.
#include <algorithm>

#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/Placement.h"
#include "window/core/State.h"

namespace win {
namespace {

// Margins lie outside the client area, so the corner moves by the left and top ones while the size
// grows by both sides: a client of 400 by 300 at 100,100 in a 4,23,4,4 frame gives 408 by 327 at
// 96,77.
Rect outerRect(Rect client, Margins frame) {
    return {client.left - frame.left, client.top - frame.top,
            client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

// A shown form's window on the screen, with the controls its layout keeps uncovered.
rules::ShownWindow onScreen(const Form::Impl& form) {
    const Rect client = native::clientRect(*form.native);
    rules::ShownWindow shown{outerRect(client, native::frameWidths(*form.native)), {}};
    for (const auto& control : form.controls) {
        const Control::Impl& c = control->impl();
        if (!c.row.keepUncovered) {
            continue;
        }
        Rect r = form.placed(c);  // in its parent, which stands in its own
        // Each pass adds the place of one more ancestor, so r ends up relative to the form's
        // client area; only then does adding the client's screen position make sense.
        for (const Control* p = c.parent; p != nullptr; p = p->impl().parent) {
            const Rect inParent = form.placed(p->impl());
            r.left += inParent.left;
            r.top += inParent.top;
        }
        shown.keep.push_back({client.left + r.left, client.top + r.top, r.width, r.height});
    }
    return shown;
}

}  // namespace

// The answer is the client area's corner, not the frame's, hence the margins added back at the
// end. A form that is already visible gets its present place, so showing it again does not move
// it.
std::optional<Point> Form::Impl::placeOnShow(const Form& form) const {
    const Application::Impl& a = app->impl();
    if (&form == app->mainForm() ||
        std::find(a.modal.begin(), a.modal.end(), &form) != a.modal.end()) {
        return std::nullopt;
    }
    const Rect client = native::clientRect(*native);
    if (native::isVisible(*native)) {
        return Point{client.left, client.top};
    }
    std::vector<rules::ShownWindow> shown;
    // The order counts: among equally good places the earliest candidate wins, so those beside the
    // first visible form are preferred.
    for (const Form* other : a.forms) {  // the main form first
        if (other != &form && native::isVisible(*other->impl().native)) {
            shown.push_back(onScreen(other->impl()));
        }
    }
    const Margins frame = native::frameWidths(*native);
    const Rect outer = outerRect(client, frame);
    const Point corner =
        rules::placeBeside({outer.width, outer.height}, native::workArea(*native), shown);
    return Point{corner.left + frame.left, corner.top + frame.top};
}

}  // namespace win

namespace win::rules {

Point placeBeside(Size outer, Rect work, const std::vector<ShownWindow>& shown) {
    const auto inside = [&](Point p) {
        const auto clamp = [](int v, int low, int high) {
            // For a window larger than the work area, high falls below low; taking the maximum
            // last makes the left or top edge win.
            return std::max(low, std::min(v, high));
        };
        return Point{clamp(p.left, work.left, work.left + work.width - outer.width),
                     clamp(p.top, work.top, work.top + work.height - outer.height)};
    };
    if (shown.empty()) {
        return inside({work.left + (work.width - outer.width) / 2,
                       work.top + (work.height - outer.height) / 2});
    }
    std::vector<Point> candidates;
    for (const ShownWindow& w : shown) {
        const Rect& r = w.outer;
        candidates.push_back({r.left + r.width, r.top});
        candidates.push_back({r.left - outer.width, r.top});
        candidates.push_back({r.left, r.top + r.height});
        candidates.push_back({r.left, r.top - outer.height});
    }
    const int right = work.left + work.width - outer.width;
    const int bottom = work.top + work.height - outer.height;
    for (const Point corner : {Point{right, work.top}, Point{work.left, work.top},
                               Point{right, bottom}, Point{work.left, bottom}}) {
        candidates.push_back(corner);
    }
    Point best{};
    std::pair<long long, long long> bestCost{-1, -1};
    for (const Point wanted : candidates) {
        // The cost is measured after the move inside, which can push the window back over its
        // neighbour. In a work area of 1000 by 800, a 300 by 200 window to the right of one at
        // 600,100 of 300 by 400 lands at 700 and hides 40,000 pixels; to the left, at 300, it
        // hides none.
        const Point p = inside(wanted);
        const Rect placed{p.left, p.top, outer.width, outer.height};
        std::pair<long long, long long> cost{0, 0};
        for (const ShownWindow& w : shown) {
            for (const Rect& kept : w.keep) {
                cost.first += overlap(placed, kept);
            }
            cost.second += overlap(placed, w.outer);
        }
        // Pairs compare the kept pixels first and the whole overlap only on a tie. The strict
        // comparison keeps the earliest of equals, and the negative start lets the first candidate
        // in.
        if (bestCost.first < 0 || cost < bestCost) {
            best = p;
            bestCost = cost;
        }
    }
    return best;
}

Margins classicFrame(BorderStyle border) {
    return border == BorderStyle::Sizeable ? Margins{4, 23, 4, 4} : Margins{3, 22, 3, 3};
}

// An outer width of zero means the layout gives its client size instead. Otherwise a sizeable 408
// by 327 leaves 400 by 300.
Size classicClientSize(const FormLayout& layout) {
    if (layout.outerSize.width == 0) {
        return layout.clientSize;
    }
    const Margins frame = classicFrame(layout.border);
    return {layout.outerSize.width - frame.left - frame.right,
            layout.outerSize.height - frame.top - frame.bottom};
}

// An exact fit counts; where the work area lies plays no part.
bool fits(Size size, Margins frame, Rect workArea) {
    return frame.left + size.width + frame.right <= workArea.width &&
           frame.top + size.height + frame.bottom <= workArea.height;
}

}  // namespace win::rules
