// Where a window opens: the main form and modal ones centred by their platform, any other
// beside the windows already shown, hiding as little of them as it can.
#include <algorithm>

#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/Rules.h"
#include "window/core/State.h"

namespace win {
namespace {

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
