// Where a window opens: the main form and modal ones centred by their platform, any other
// beside the windows already shown, hiding as little of them as it can.
#include <algorithm>
#include <numeric>

#include "window/Window.h"
#include "window/core/Arrangement.h"
#include "window/core/Native.h"
#include "window/core/Placement.h"
#include "window/core/Scale.h"
#include "window/core/State.h"

namespace win {
namespace {

Rect outerRect(Rect client, Margins frame) {
    // A client area at (100, 50) of 200 x 100 in a frame of {4, 23, 4, 4} gives (96, 27) and 208 x
    // 127.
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
        // Each step adds the place of the next parent out, so the sum ends up counted from the
        // client area's corner, whatever the nesting.
        for (const Control* p = c.parent; p != nullptr; p = p->impl().parent) {
            const Rect inParent = form.placed(p->impl());
            r.left += inParent.left;
            r.top += inParent.top;
        }
        const Rect kept{client.left + r.left, client.top + r.top, r.width, r.height};
        shown.keep.push_back(kept);
        // A button kept uncovered stands in both lists, so covering it costs under both counts.
        if (c.row.kind == ControlKind::Button) {
            shown.buttons.push_back(kept);
        }
    }
    return shown;
}

// The windows shown but this one, the main form first.
std::vector<rules::ShownWindow> othersShown(const Form::Impl& form) {
    std::vector<rules::ShownWindow> shown;
    for (const Form* other : form.app->impl().forms) {
        if (&other->impl() != &form && native::isVisible(*other->impl().native)) {
            shown.push_back(onScreen(other->impl()));
        }
    }
    return shown;
}

}  // namespace

// Holds only beside a main form that is shown and not compact. showModal puts its form on the
// modal list before it calls show, so a modal form is already ruled out here.
bool Form::Impl::opensBeside() const {
    const Application::Impl& a = app->impl();
    const Form* main = app->mainForm();
    return main != nullptr && &main->impl() != this && native::placesWindows(*native) &&
           native::isVisible(*main->impl().native) && !main->impl().arrangement.compact &&
           std::none_of(a.modal.begin(), a.modal.end(),
                        [this](const Form* f) { return &f->impl() == this; });
}

// A window without blocks cannot scroll in a part of the screen: it would only shrink there.
void Form::Impl::chooseArea() {
    // Dropped first, so a form that no longer opens beside others keeps no part from an earlier
    // choice; placeOnShow then uses the whole work area.
    area.reset();
    const rules::Asked wanted = asked();
    if (opensBeside() && !wanted.blocks.empty()) {
        area = rules::areaFor(wanted, native::workArea(*native), native::frameWidths(*native),
                              native::scrollBarWidth(*native), othersShown(*this));
    }
}

std::optional<Point> Form::Impl::placeOnShow(const Form& form) const {
    const Application::Impl& a = app->impl();
    if (&form == app->mainForm() ||
        std::find(a.modal.begin(), a.modal.end(), &form) != a.modal.end()) {
        // No point means that the platform centres the window.
        return std::nullopt;
    }
    const Rect client = native::clientRect(*native);
    if (native::isVisible(*native)) {
        // A form shown again while it is visible stays where it is.
        return Point{client.left, client.top};
    }
    const Margins frame = native::frameWidths(*native);
    const Rect outer = outerRect(client, frame);
    // The search works on outer sizes, while showWindow takes the client area's corner, so the
    // frame's left and top are added back below.
    const Point corner = rules::placeBeside(
        {outer.width, outer.height}, area ? *area : native::workArea(*native), othersShown(*this));
    return Point{corner.left + frame.left, corner.top + frame.top};
}

}  // namespace win

namespace win::rules {

// Tries the four sides of each shown window and the four corners of the work area, each moved
// inside it, and takes the cheapest. With a work area of 1000 x 800 and a window of 600 x 500 at
// its top-left, a new one of 500 x 200 is pushed back to x = 500 on the right and covers 20000
// pixels; below, at (0, 500), it covers none and wins.
Point placeBeside(Size outer, Rect work, const std::vector<ShownWindow>& shown) {
    const auto inside = [&](Point p) {
        const auto clamp = [](int v, int low, int high) {
            // The lower bound is applied last: a window larger than the work area has high below
            // low, and keeps its top-left corner in view.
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
        // The order settles ties, since a later candidate must be strictly cheaper: right, left,
        // below, above, then the corners.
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
    // Negative marks that nothing is chosen yet; real costs are sums of overlaps and start at
    // zero.
    std::pair<long long, long long> bestCost{-1, -1};
    for (const Point wanted : candidates) {
        const Point p = inside(wanted);
        const Rect placed{p.left, p.top, outer.width, outer.height};
        // Pairs compare by their first part, so one pixel of a kept control outweighs any amount
        // of plain window covered.
        std::pair<long long, long long> cost{0, 0};
        for (const ShownWindow& w : shown) {
            for (const Rect& kept : w.keep) {
                cost.first += overlap(placed, kept);
            }
            cost.second += overlap(placed, w.outer);
        }
        if (bestCost.first < 0 || cost < bestCost) {
            best = p;
            bestCost = cost;
        }
    }
    return best;
}

std::vector<Rect> areasBeside(Rect work, const std::vector<ShownWindow>& shown) {
    // The whole work area comes first, so areaFor prefers it to a part of equal cost.
    std::vector<Rect> out{work};
    const auto add = [&](Rect side) {
        const Rect r = within(side, work);
        // A side with no room comes out of within with a width or height of zero or less and is
        // dropped here.
        if (r.width > 0 && r.height > 0 && std::find(out.begin(), out.end(), r) == out.end()) {
            out.push_back(r);
        }
    };
    const auto sidesOf = [&](const std::vector<Rect>& rects) {
        if (rects.empty()) {
            return;
        }
        Rect u = rects.front();
        for (const Rect& r : rects) {
            u = unite(u, r);
        }
        const int workRight = work.left + work.width;
        const int workBottom = work.top + work.height;
        // The strips run the full height or width of the work area, so they overlap at the
        // corners. Around a box of 600 x 500 at the top-left of 1000 x 800, the right strip is 400
        // x 800 and the lower one 1000 x 300; the other two are empty.
        add({u.left + u.width, work.top, workRight - u.left - u.width, work.height});
        add({work.left, work.top, u.left - work.left, work.height});
        add({work.left, u.top + u.height, work.width, workBottom - u.top - u.height});
        add({work.left, work.top, work.width, u.top - work.top});
    };
    for (const ShownWindow& w : shown) {
        sidesOf({w.outer});
        // Strips beside the buttons or kept controls alone may reach over the rest of their
        // window, which leaves more room than the strips beside the whole window.
        sidesOf(w.buttons);
        sidesOf(w.keep);
    }
    return out;
}

Cost costAt(const Placed& placed, const std::vector<ShownWindow>& windows) {
    Cost cost;
    const Size content = placed.content;
    const Size shown = placed.shown;
    // An empty shown size means that the window is as large as its content, so nothing is hidden.
    if (shown != Size{}) {
        // A bar down the side takes width, which may call for a bar across, which takes height.
        // Content of 500 x 900 shown in 517 x 600 with a bar of 17 leaves 500 x 600 in view: no
        // bar across, and 150000 pixels hidden.
        const bool down = content.height > shown.height - placed.bar;
        const int wide = shown.width - (down ? placed.bar : 0);
        cost.sideways = content.width > wide;
        const int high = shown.height - (cost.sideways ? placed.bar : 0);
        cost.hidden =
            static_cast<long long>(content.width) * content.height -
            static_cast<long long>(std::min(content.width, wide)) * std::min(content.height, high);
    }
    cost.narrowed = placed.narrowed;
    // Only a scale below the wished one costs: 120 for a wished 150 gives 30, and a larger one
    // gives 0.
    cost.shrunk = std::max(0, placed.wished - placed.scale);
    for (const ShownWindow& w : windows) {
        for (const Rect& b : w.buttons) {
            cost.buttons += overlap(placed.outer, b);
        }
        for (const Rect& k : w.keep) {
            cost.kept += overlap(placed.outer, k);
        }
        cost.windows += overlap(placed.outer, w.outer);
    }
    return cost;
}

// Arranges the window for each part in turn, places it there, and keeps the part with the least
// cost. The result is the work area itself when no part can be used.
Rect areaFor(const Asked& asked, Rect work, Margins frame, int bar,
             const std::vector<ShownWindow>& shown) {
    Rect best = work;
    std::optional<Cost> least;
    for (const Rect& part : areasBeside(work, shown)) {
        // The frame comes off first, because the arrangement deals with the client area alone.
        const Size room{part.width - frame.left - frame.right,
                        part.height - frame.top - frame.bottom};
        if (room.width <= 0 || room.height <= 0) {
            continue;
        }
        const Arrangement a = arrange(asked, room, bar);
        // A part too low for the window's tallest block would show it only in slices.
        const bool holdsEveryBlock = std::all_of(
            asked.blocks.begin(), asked.blocks.end(),
            [&](const Rect& b) { return scaled(b.height, a.scale) + bar <= room.height; });
        // The whole work area is exempt from this test, so it stays in the comparison even when a
        // block is too tall for it.
        if (part != work && !holdsEveryBlock) {
            continue;
        }
        const Size content{scaled(a.client.width, a.scale), scaled(a.client.height, a.scale)};
        const Size client = a.shown != Size{} ? a.shown : content;
        const Size outer{client.width + frame.left + frame.right,
                         client.height + frame.top + frame.bottom};
        // Clamped to the part, but weighed against all the shown windows, since a part may still
        // lie over some of them.
        const Point corner = placeBeside(outer, part, shown);
        Cost cost = costAt({.outer = {corner.left, corner.top, outer.width, outer.height},
                            .content = content,
                            .shown = a.shown,
                            .bar = bar,
                            .scale = a.scale,
                            .wished = asked.wished,
                            .narrowed = std::accumulate(a.narrowed.begin(), a.narrowed.end(), 0)},
                           shown);
        for (const ShownWindow& w : shown) {
            for (const Rect& b : w.buttons) {
                // Counts the buttons anywhere in the part, not just under the placed window, so
                // parts that differ only in this can be told apart.
                cost.buttonsInPart += overlap(part, b);
            }
        }
        if (!least || cost < *least) {
            least = cost;
            best = part;
        }
    }
    return best;
}

Margins classicFrame(BorderStyle border) {
    return border == BorderStyle::Sizeable ? Margins{4, 23, 4, 4} : Margins{3, 22, 3, 3};
}

Size classicClientSize(const FormLayout& layout) {
    // A zero outer width means the layout gives its client size directly. Otherwise a sizeable
    // form of 408 x 327 outside has a client area of 400 x 300.
    if (layout.outerSize.width == 0) {
        return layout.clientSize;
    }
    const Margins frame = classicFrame(layout.border);
    return {layout.outerSize.width - frame.left - frame.right,
            layout.outerSize.height - frame.top - frame.bottom};
}

bool fits(Size size, Margins frame, Rect workArea) {
    // Compares sizes only, not positions; a window exactly as large as the work area still fits.
    return frame.left + size.width + frame.right <= workArea.width &&
           frame.top + size.height + frame.bottom <= workArea.height;
}

}  // namespace win::rules
