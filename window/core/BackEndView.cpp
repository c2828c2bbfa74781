// What a back end reads of the core's state: the forms, their layouts and their controls.
#include "window/core/Native.h"
#include "window/core/State.h"

namespace win::state {

native::App& nativeOf(const Application& app) {
    return *app.impl().native;
}

native::Window& nativeOf(const Form& form) {
    return *form.impl().native;
}

// The control's constructor does not set its widget, so this may be called only once the widget
// exists.
native::Widget& nativeOf(const Control& control) {
    return *control.impl().native;
}

// Hidden forms can be in the list too; the front one is the main form.
const std::vector<Form*>& forms(const Application& app) {
    return app.impl().forms;
}

const FormLayout& layoutOf(const Form& form) {
    return form.impl().layout;
}

const ControlLayout& layoutOf(const Control& control) {
    return control.impl().row;
}

// A colour set inside a handler shows here at once, before the widget gets it; the size is
// unscaled.
Font fontOf(const Control& control) {
    return control.impl().font;
}

std::string_view accessibleNameOf(const Control& control) {
    return control.impl().accessibleName();
}

// The view points into the control's own string, so the next setAccessibleDescription with a
// different text can leave it dangling.
std::string_view accessibleDescriptionOf(const Control& control) {
    return control.impl().accessibleDescription;
}

PointF shownPoint(const Control& canvas, PointF designed) {
    return canvas.impl().shownPoint(designed);
}

}  // namespace win::state
