// The parts of the window library's classes that every back end shares: they read the state
// that each back end's Impl keeps under the same names. Built with the back end's own
// private header, "Backend.h", on the include path.
#include "Backend.h"
#include "window/Common.h"
#include "window/Window.h"

namespace win {

const std::string& Application::title() const {
    return impl_->title;
}

char32_t Application::decimalSeparator() const {
    return impl_->decimalSeparator;
}

Form* Application::mainForm() const {
    return impl_->forms.empty() ? nullptr : impl_->forms.front();
}

Form* Application::focusedForm() const {
    return impl_->focused;
}

void Application::adopt(std::unique_ptr<Form> form) {
    impl_->owned.push_back(std::move(form));
}

const std::string& Control::name() const {
    return impl_->name;
}

ControlKind Control::kind() const {
    return impl_->kind;
}

Form& Control::form() const {
    return *impl_->form;
}

Color Label::fontColor() const {
    return impl().font.color;
}

int Memo::lineCount() const {
    return static_cast<int>(impl().lines.size());
}

std::string Memo::line(int index) const {
    return index >= 0 && index < lineCount() ? impl().lines[index] : std::string();
}

std::string Memo::text() const {
    return common::joinLines(impl().lines, "\n");
}

void Button::setOnClick(std::function<void()> handler) {
    impl().onClick = std::move(handler);
}

const std::string& Form::name() const {
    return impl_->name;
}

Application& Form::application() const {
    return *impl_->app;
}

Control* Form::findComponent(std::string_view name) const {
    return common::find(impl_->controls, name);
}

const std::vector<std::unique_ptr<Control>>& Form::controls() const {
    return impl_->controls;
}

Control& Form::requireControl(std::string_view name, ControlKind kind) const {
    return common::require(impl_->controls, name, kind, impl_->name);
}

void Form::setOnActivate(std::function<void()> handler) {
    impl_->onActivate = std::move(handler);
}

}  // namespace win
