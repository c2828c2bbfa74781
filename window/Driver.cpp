// What the driver does alike on every back end: it asks the platform's window or widget
// through the contract that every back end implements.
#include "window/Driver.h"

#include "window/core/Native.h"
#include "window/core/Scale.h"
#include "window/core/State.h"

namespace win::driver {

std::string shownText(const Control& control) {
    return native::text(state::nativeOf(control));
}

Rect clientRect(const Form& form) {
    return native::clientRect(state::nativeOf(form));
}

Size contentSize(const Form& form) {
    const rules::Arrangement& a = form.impl().arrangement;
    return {rules::scaled(a.client.width, a.scale), rules::scaled(a.client.height, a.scale)};
}

Point scrollPosition(const Form& form) {
    return native::scrollPosition(state::nativeOf(form));
}

Rect workArea(const Form& form) {
    return native::workArea(state::nativeOf(form));
}

Rect keptArea(const Form& form) {
    return form.impl().area.value_or(workArea(form));
}

bool showsAsDesigned(const Form& form) {
    const rules::Arrangement& a = form.impl().arrangement;
    return !a.compact && a.scale == form.zoom() * native::deviceScale(state::nativeOf(form));
}

int deviceScale(const Form& form) {
    return native::deviceScale(state::nativeOf(form));
}

}  // namespace win::driver
