// A form: built from its layout table, its controls found by name, its tab order, its default
// button, and how it shows, modally or not, and closes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/State.h"
#include "window/core/Text.h"

namespace win {
namespace {

std::unique_ptr<Control> makeControl(Form& form, const ControlLayout& row) {
    switch (row.kind) {
        case ControlKind::Label:
            return std::make_unique<Label>(form, row);
        case ControlKind::Edit:
            return std::make_unique<Edit>(form, row);
        case ControlKind::Memo:
            return std::make_unique<Memo>(form, row);
        case ControlKind::Button:
            return std::make_unique<Button>(form, row);
        case ControlKind::Panel:
            return std::make_unique<Panel>(form, row);
        case ControlKind::Picture:
            return std::make_unique<Picture>(form, row);
        case ControlKind::Canvas:
            return std::make_unique<Canvas>(form, row);
    }
    std::abort();
}

// Only boxes, memos and buttons take the keyboard focus; a panel holds controls, it takes no
// focus itself, whatever its place in the tab order.
bool takesFocus(const ControlLayout& row) {
    return row.tabOrder >= 0 && (row.kind == ControlKind::Edit || row.kind == ControlKind::Memo ||
                                 row.kind == ControlKind::Button);
}

}  // namespace

Form::Form(Application& app, const FormLayout& layout) : impl_(std::make_unique<Impl>()) {
    impl_->app = &app;
    impl_->layout = layout;
    impl_->name = std::string(layout.name);
    app.impl().forms.push_back(this);
    impl_->native = native::createWindow(*this);
    impl_->designedClient = native::designedClientSize(layout);
    if (layout.sharesZoom) {
        impl_->zoom = app.impl().sharedZoom;
    }
    impl_->arrangement = {.scale = impl_->zoom * native::deviceScale(*impl_->native),
                          .client = impl_->designedClient};

    for (const ControlLayout& row : layout.controls) {
        std::unique_ptr<Control> made = makeControl(*this, row);
        Control::Impl& control = made->impl();
        for (const auto& earlier : impl_->controls) {
            if (!row.parent.empty() && earlier->name() == row.parent) {
                control.parent = earlier.get();
                break;
            }
        }
        native::Widget* parent =
            control.parent != nullptr ? control.parent->impl().native.get() : nullptr;
        control.native = native::createWidget(*made, *impl_->native, parent);
        impl_->place(control);
        impl_->controls.push_back(std::move(made));
        impl_->controls.back()->impl().apply();
        if (row.kind == ControlKind::Button) {
            auto* button = static_cast<Button*>(impl_->controls.back().get());
            if (row.isDefault) {
                impl_->defaultButton = button;
            }
            if (row.isCancel) {
                impl_->cancelButton = button;
            }
        }
    }

    std::vector<std::pair<int, Control*>> stops;
    for (const auto& control : impl_->controls) {
        if (takesFocus(control->impl().row)) {
            stops.emplace_back(control->impl().row.tabOrder, control.get());
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<native::Widget*> widgets;
    for (const auto& [order, control] : stops) {
        impl_->tabStops.push_back(control);
        widgets.push_back(control->impl().native.get());
    }
    native::setTabOrder(*impl_->native, widgets);
    impl_->sizeClient(false);
}

Form::~Form() {
    Application::Impl& app = impl_->app->impl();
    std::erase(app.forms, this);
    std::erase(app.modal, this);
    // The set's zoom lasts while one of its windows does.
    if (std::none_of(app.forms.begin(), app.forms.end(),
                     [](const Form* f) { return f->impl().layout.sharesZoom; })) {
        app.sharedZoom = 100;
    }
    if (app.focused == this) {
        app.focused = nullptr;
    }
    impl_->tabStops.clear();
    impl_->controls.clear();  // the widgets before their window
    impl_->native.reset();
}

const std::string& Form::name() const {
    return impl_->name;
}

std::string Form::caption() const {
    return std::string(impl_->layout.caption);
}

Application& Form::application() const {
    return *impl_->app;
}

Control* Form::findComponent(std::string_view name) const {
    for (const auto& control : impl_->controls) {
        if (rules::sameName(control->name(), name)) {
            return control.get();
        }
    }
    return nullptr;
}

// Asked of the window, not of the application: a key may arrive while the activation that
// gives the window its focus back is still on its way.
Control* Form::Impl::focusedControl() const {
    for (const auto& control : controls) {
        if (native::isFocusOfItsWindow(*control->impl().native)) {
            return control.get();
        }
    }
    return nullptr;
}

const std::vector<std::unique_ptr<Control>>& Form::controls() const {
    return impl_->controls;
}

Control& Form::requireControl(std::string_view name, ControlKind kind) const {
    for (const auto& control : impl_->controls) {
        if (control->name() == name && control->kind() == kind) {
            return *control;
        }
    }
    std::fprintf(stderr, "form %s has no control %.*s of the expected kind\n", impl_->name.c_str(),
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

void Form::setOnActivate(std::function<void()> handler) {
    impl_->onActivate = std::move(handler);
}

void Form::setOnClose(std::function<void()> handler) {
    impl_->onClose = std::move(handler);
}

void Form::setOnCanvasWidths(std::function<void()> handler) {
    impl_->onCanvasWidths = std::move(handler);
}

void Form::show() {
    // A form shown inside a handler shows what the handler has done to it so far, and its
    // focus can go to a control the handler has just enabled.
    impl_->app->impl().flush(*this);
    // The first tab stop that is enabled takes the focus when the form shows.
    const auto first = std::find_if(impl_->tabStops.begin(), impl_->tabStops.end(),
                                    [](const Control* stop) { return stop->isEnabled(); });
    if (first != impl_->tabStops.end()) {
        native::focus(*(*first)->impl().native);
    }
    if (!native::isVisible(*impl_->native)) {
        if (impl_->fit()) {
            impl_->layOut(false);  // the screen holds less than the window at its zoom
        }
        native::scrollToTop(*impl_->native);  // opened again, at its top as the first time
    }
    native::showWindow(*impl_->native, impl_->placeOnShow(*this));
}

void Form::bringToFront() {
    if (native::isVisible(*impl_->native)) {
        native::activate(*impl_->native);
    }
}

bool Form::isVisible() const {
    return native::isVisible(*impl_->native);
}

void Form::close() {
    native::requestClose(*impl_->native);
}

int Form::showModal() {
    Application::Impl& app = impl_->app->impl();
    app.flush();  // the windows underneath show what the handler has done so far
    Form* owner = app.focused != nullptr ? app.focused : impl_->app->mainForm();
    impl_->recordBeforeModal = app.focused;
    app.focused = this;  // set without an event: the box's own focus raises none
    app.modal.push_back(this);
    impl_->modalResult = 0;
    impl_->modalEnded = false;
    // A new stretch of the person's input: the handlers run inside it show their edits when
    // they return, not when the handler that opened this form does.
    const int handlersOutside = std::exchange(app.handlersRunning, 0);
    native::beginModal(*impl_->native,
                       owner != nullptr && owner != this ? owner->impl().native.get() : nullptr);
    // A box over a window zoomed for the back of the room is read from there too.
    if (owner != nullptr && owner != this && !native::isVisible(*impl_->native)) {
        impl_->applyZoom(owner->impl().zoom);
    }
    show();
    // The window system may have closed the form already, while it was being shown.
    if (!impl_->modalEnded) {
        native::runModalLoop(*impl_->native);
    }
    app.handlersRunning = handlersOutside;
    std::erase(app.modal, this);
    native::endModal(*impl_->native);
    if (impl_->recordBeforeModal != nullptr) {
        native::activate(*impl_->recordBeforeModal->impl().native);  // as a desktop would
    }
    return impl_->modalResult;
}

namespace report {

void edited(Control& edit) {
    if (edit.impl().onChange && takesInput(edit.form())) {
        edit.form().application().handle(edit.form(), edit.impl().onChange);
    }
}

void clicked(Control& button) {
    Form& form = button.form();
    if (button.impl().onClick) {
        form.application().handle(form, button.impl().onClick);
    }
    if (const int result = button.impl().row.modalResult; result != 0) {
        form.impl().modalResult = result;
        form.close();
    }
}

namespace {

bool pressIfAny(Button* button) {
    if (button == nullptr) {
        return false;
    }
    button->click();
    return true;
}

// The button that Enter presses in the focused box, where the box names one.
Button* enterButtonOf(const Form& form) {
    const Control* focused = form.impl().focusedControl();
    if (focused == nullptr || focused->impl().row.enterPresses.empty()) {
        return nullptr;
    }
    Control* button = form.findComponent(focused->impl().row.enterPresses);
    return button != nullptr && button->kind() == ControlKind::Button ? static_cast<Button*>(button)
                                                                      : nullptr;
}

}  // namespace

// Enter presses the focused box's own button, or the form's default button; on a form without
// one, the button that has the focus, as the desktops' dialogs do.
bool enterPressed(Form& form) {
    if (Button* own = enterButtonOf(form)) {
        return pressIfAny(own);
    }
    if (form.impl().defaultButton != nullptr) {
        return pressIfAny(form.impl().defaultButton);
    }
    Control* focused = form.impl().focusedControl();
    return focused != nullptr && focused->kind() == ControlKind::Button &&
           pressIfAny(static_cast<Button*>(focused));
}

bool escapePressed(Form& form) {
    return pressIfAny(form.impl().cancelButton);
}

bool takesEnter(const Form& form) {
    const Control* focused = form.impl().focusedControl();
    return enterButtonOf(form) != nullptr || form.impl().defaultButton != nullptr ||
           (focused != nullptr && focused->kind() == ControlKind::Button);
}

bool takesEscape(const Form& form) {
    return form.impl().cancelButton != nullptr;
}

void closing(Form& form) {
    Form::Impl& f = form.impl();
    const auto& modal = form.application().impl().modal;
    if (std::find(modal.begin(), modal.end(), &form) != modal.end()) {
        // Set back before the other window is activated again, so it sees no activation.
        form.application().impl().focused = f.recordBeforeModal;
        f.modalEnded = true;
        native::quitModalLoop(*f.native);
    }
    native::hideWindow(*f.native);
    if (&form == form.application().mainForm()) {
        native::quitLoop(*form.application().impl().native);
    }
    if (f.onClose) {
        form.application().handle(form, f.onClose);
    }
}

bool mayMinimize(const Form& form) {
    return form.impl().layout.border != BorderStyle::Dialog;
}

}  // namespace report

}  // namespace win
