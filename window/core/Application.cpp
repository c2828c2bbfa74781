// The application: its forms, the focused-window record, the running of handlers and the
// edits they hold back, and the default error box.
#include <algorithm>
#include <utility>

#include "base/Error.h"
#include "window/Window.h"
#include "window/core/Handler.h"
#include "window/core/Native.h"
#include "window/core/State.h"
#include "window/core/Text.h"

namespace win {

void Application::Impl::changed(Control::Impl& control, unsigned what) {
    const bool queued = control.pending != 0;
    control.pending |= what;
    if (handlersRunning == 0) {
        control.apply();
    } else if (!queued) {
        pending.push_back(&control);
    }
}

void Application::Impl::flush() {
    // A widget's update may run code that edits again; take the list as it stands.
    std::vector<Control::Impl*> now;
    now.swap(pending);
    for (Control::Impl* control : now) {
        control->apply();
    }
}

void Application::Impl::flush(const Form& form) {
    const auto others =
        std::stable_partition(pending.begin(), pending.end(),
                              [&form](const Control::Impl* c) { return c->form != &form; });
    std::vector<Control::Impl*> now(others, pending.end());
    pending.erase(others, pending.end());
    for (Control::Impl* control : now) {
        control->apply();
    }
}

void Application::Impl::readDecimalSeparator() {
    const std::u32string symbol = native::decimalSymbol(*native);
    decimalSeparator = symbol.empty() ? U'.' : symbol.front();
}

Application::Application(const char* programPath) : impl_(std::make_unique<Impl>()) {
    impl_->native = native::createApp(*this, programPath != nullptr ? programPath : "");
    impl_->title = rules::title(native::programPath(*impl_->native), native::toLower);
    impl_->readDecimalSeparator();
}

Application::~Application() {
    // Forms go first, newest first, while the toolkit is still there.
    while (!impl_->owned.empty()) {
        impl_->owned.pop_back();
    }
}

void Application::setDesktopId(std::string_view id) {
    native::setDesktopId(*impl_->native, id);
}

const std::string& Application::title() const {
    return impl_->title;
}

char32_t Application::decimalSeparator() const {
    return impl_->decimalSeparator;
}

bool Application::platformKeeps(Shortcut keys) const {
    return native::keepsForItself(*impl_->native, keys);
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

int Application::run() {
    if (Form* main = mainForm()) {
        main->show();
    }
    return native::runLoop(*impl_->native);
}

void Application::handle(const std::function<void()>& handler) {
    // What the handler changed stays changed, also when it fails: shown before any error box.
    ++impl_->handlersRunning;
    const std::optional<std::string> error = rules::run(handler);
    if (--impl_->handlersRunning == 0) {
        impl_->flush();
    }
    if (error) {
        showError(*error);
    }
}

void Application::handle(Form& form, const std::function<void()>& handler) {
    Form* const outer = std::exchange(impl_->handling, &form);
    handle(handler);
    impl_->handling = outer;
}

void Application::showError(std::string_view message) {
    impl_->flush();  // the windows underneath show what the handler has done so far
    native::App& app = *impl_->native;
    const std::string text = errorBoxText(message);
    // At the zoom of the window whose handler raised it, as that window is read.
    const int zoom = impl_->handling != nullptr ? impl_->handling->zoom() : 100;
    const bool fits = rules::fitsOneLine(text, native::textWidth(app, text) * zoom / 100,
                                         native::screenWidth(app));
    // Counted while it shows: every form waits under it, a box opened inside its loop too.
    struct Shown {
        int& boxes;
        explicit Shown(int& count) : boxes(++count) {}
        ~Shown() { --boxes; }
    } shown(impl_->errorBoxes);
    native::showErrorBox(app, impl_->title, text, fits, zoom, impl_->handling);
}

namespace {

std::string refusal(native::Copied what) {
    return what == native::Copied::Text ? "No se pudo poner el texto en el portapapeles"
                                        : "No se pudo poner la imagen en el portapapeles";
}

}  // namespace

void Application::Impl::copied(native::Copied what, native::Copy outcome) {
    if (outcome == native::Copy::Refused) {
        throw base::Error(refusal(what));
    }
}

void Application::copyToClipboard(std::string_view text) {
    impl_->copied(native::Copied::Text, native::setClipboardText(*impl_->native, text));
}

namespace report {

void focusEntered(Application& application, Form* form) {
    Application::Impl& app = application.impl();
    if (form == nullptr || form == app.focused) {
        return;
    }
    // A window that a modal form blocks, or one already hidden again, never takes the
    // record, however late the window system's activation of it arrives.
    if (!app.modal.empty() && form != app.modal.back()) {
        return;
    }
    if (!native::isVisible(*form->impl().native) || form->impl().layout.outsideRecord) {
        return;
    }
    app.focused = form;
    if (form->impl().onActivate) {
        application.handle(*form, form->impl().onActivate);
    }
}

bool takesInput(const Form& form) {
    const Application::Impl& app = form.application().impl();
    return app.errorBoxes == 0 && native::isVisible(*form.impl().native) &&
           (app.modal.empty() || app.modal.back() == &form);
}

void localeChanged(Application& app) {
    app.impl().readDecimalSeparator();
}

// The handler that copied has long returned: the refusal is shown as its error would have been.
void copyFinished(Application& app, native::Copied what, bool taken) {
    if (!taken) {
        app.showError(refusal(what));
    }
}

}  // namespace report

}  // namespace win
