#include <algorithm>

#include "Backend.h"
#include "window/Window.h"

namespace win {
namespace {

constexpr wchar_t kFormClass[] = L"CruceForm";
constexpr wchar_t kPanelClass[] = L"CrucePanel";

Form* formOfWindow(HWND hwnd) {
    return reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The colours of a label or an edit box, asked of its parent before it paints.
LRESULT paintColours(HDC dc, HWND child, Form& form) {
    Control* control = controlOf(child);
    if (control == nullptr) {
        return 0;
    }
    const Control::Impl& c = control->impl();
    SetTextColor(dc, toColorRef(c.font.color));
    Color back = form.impl().layout.background;
    if (c.kind == ControlKind::Edit || c.kind == ControlKind::Memo) {
        back = c.background.value_or(kWindowColor);
    }
    const COLORREF colour = toColorRef(back);
    SetBkColor(dc, colour);
    return reinterpret_cast<LRESULT>(form.application().impl().brush(colour));
}

// What a form and a panel both answer: their children's colours and their buttons' clicks.
bool commonMessage(Form& form, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            result =
                paintColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), form);
            return result != 0;
        case WM_COMMAND: {
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                if (Control* control = controlOf(reinterpret_cast<HWND>(lParam))) {
                    Control::Impl& button = control->impl();
                    if (button.onClick) {
                        form.application().handle(button.onClick);
                    }
                    if (button.modalResult != 0) {
                        form.impl().modalResult = button.modalResult;
                        form.close();
                    }
                }
                result = 0;
                return true;
            }
            if (lParam == 0 && LOWORD(wParam) == IDOK) {
                // Enter: the default button, if the form has one.
                for (const auto& control : form.controls()) {
                    if (control->kind() == ControlKind::Button &&
                        (GetWindowLongW(control->impl().hwnd, GWL_STYLE) & BS_DEFPUSHBUTTON)) {
                        static_cast<Button&>(*control).click();
                    }
                }
                result = 0;
                return true;
            }
            return lParam == 0;  // Escape (IDCANCEL) closes nothing: no cancel button
        }
    }
    return false;
}

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Form* form = formOfWindow(hwnd);
    if (form == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (commonMessage(*form, message, wParam, lParam, result)) {
        return result;
    }
    Form::Impl& f = form->impl();
    Application::Impl& app = f.app->impl();
    switch (message) {
        case WM_CLOSE:
            if (f.modal) {
                // Set back before the other window is activated again, so it sees no activation.
                app.focused = f.recordBeforeModal;
            }
            f.closed = true;
            ShowWindow(hwnd, SW_HIDE);
            if (form == f.app->mainForm()) {
                PostQuitMessage(0);
            }
            return 0;
        case WM_SETTINGCHANGE:
            if (lParam != 0 && std::wstring(reinterpret_cast<const wchar_t*>(lParam)) == L"intl") {
                app.readDecimalSeparator();
            }
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK panelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* panel = controlOf(hwnd);
    if (panel != nullptr) {
        LRESULT result = 0;
        if (commonMessage(panel->form(), message, wParam, lParam, result)) {
            return result;
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            RECT edge;
            GetClientRect(hwnd, &edge);
            FillRect(dc, &edge,
                     panel->form().application().impl().brush(
                         toColorRef(panel->form().impl().layout.background)));
            UINT bevels = 0;
            bevels |= panel->impl().bevelOuter == Bevel::Lowered  ? BDR_SUNKENOUTER
                      : panel->impl().bevelOuter == Bevel::Raised ? BDR_RAISEDOUTER
                                                                  : 0;
            bevels |= panel->impl().bevelInner == Bevel::Lowered  ? BDR_SUNKENINNER
                      : panel->impl().bevelInner == Bevel::Raised ? BDR_RAISEDINNER
                                                                  : 0;
            DrawEdge(dc, &edge, bevels, BF_RECT);
            EndPaint(hwnd, &paint);
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void registerClasses(HINSTANCE instance) {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    WNDCLASSW form{};
    form.lpfnWndProc = formProc;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = kFormClass;
    RegisterClassW(&form);
    WNDCLASSW panel = form;
    panel.lpfnWndProc = panelProc;
    panel.lpszClassName = kPanelClass;
    RegisterClassW(&panel);
}

std::unique_ptr<Control> makeControl(Form& form, const ControlLayout& layout) {
    switch (layout.kind) {
        case ControlKind::Label:
            return std::make_unique<Label>(form, layout);
        case ControlKind::Edit:
            return std::make_unique<Edit>(form, layout);
        case ControlKind::Memo:
            return std::make_unique<Memo>(form, layout);
        case ControlKind::Button:
            return std::make_unique<Button>(form, layout);
        case ControlKind::Panel:
            return std::make_unique<Panel>(form, layout);
        case ControlKind::Picture:
            return std::make_unique<Picture>(form, layout);
    }
    return nullptr;
}

}  // namespace

const wchar_t* panelClassName() {
    return kPanelClass;
}

Form::Form(Application& app, const FormLayout& layout) : impl_(std::make_unique<Impl>()) {
    impl_->app = &app;
    impl_->name = std::string(layout.name);
    impl_->layout = layout;
    Application::Impl& a = app.impl();
    registerClasses(a.instance);
    a.forms.push_back(this);

    const bool dialog = layout.border == BorderStyle::Dialog;
    const DWORD style = dialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_OVERLAPPEDWINDOW;
    const DWORD exStyle = dialog ? WS_EX_DLGMODALFRAME : 0;
    Size outer = layout.outerSize;
    if (outer.width == 0) {
        RECT r{0, 0, layout.clientSize.width, layout.clientSize.height};
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
        outer = {r.right - r.left, r.bottom - r.top};
    }
    impl_->hwnd = CreateWindowExW(exStyle, kFormClass, toWide(layout.caption).c_str(), style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, outer.width, outer.height, nullptr,
                                  nullptr, a.instance, nullptr);
    SetWindowLongPtrW(impl_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(impl_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(a.font(layout.font.points)),
                 FALSE);
    if (!layout.icon.empty()) {
        SendMessageW(impl_->hwnd, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(a.icon(layout.icon, 32)));
    }

    for (const ControlLayout& row : layout.controls) {
        impl_->controls.push_back(makeControl(*this, row));
    }
    // The tab order is the order of the children: stops in their designed order.
    std::vector<std::pair<int, HWND>> stops;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (layout.controls[i].tabOrder >= 0 &&
            (GetWindowLongW(impl_->controls[i]->impl().hwnd, GWL_STYLE) & WS_TABSTOP)) {
            stops.emplace_back(layout.controls[i].tabOrder, impl_->controls[i]->impl().hwnd);
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    HWND after = HWND_TOP;
    for (const auto& [order, stop] : stops) {
        SetWindowPos(stop, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = stop;
    }
    impl_->firstStop = stops.empty() ? nullptr : stops.front().second;
}

Form::~Form() {
    auto& forms = impl_->app->impl().forms;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (impl_->app->impl().focused == this) {
        impl_->app->impl().focused = nullptr;
    }
    impl_->controls.clear();
    DestroyWindow(impl_->hwnd);
}

std::string Form::caption() const {
    std::wstring text(GetWindowTextLengthW(impl_->hwnd), L'\0');
    GetWindowTextW(impl_->hwnd, text.data(), static_cast<int>(text.size()) + 1);
    return fromWide(text);
}

void Form::show() {
    // Centred by the outer size, never with the corner off the screen.
    RECT r;
    GetWindowRect(impl_->hwnd, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    SetWindowPos(impl_->hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    impl_->closed = false;
    ShowWindow(impl_->hwnd, SW_SHOW);
    SetForegroundWindow(impl_->hwnd);
    if (impl_->firstStop != nullptr) {
        SetFocus(impl_->firstStop);
    }
}

bool Form::isVisible() const {
    return IsWindowVisible(impl_->hwnd) != FALSE;
}

void Form::close() {
    SendMessageW(impl_->hwnd, WM_CLOSE, 0, 0);
}

int Form::showModal() {
    Application::Impl& app = impl_->app->impl();
    impl_->recordBeforeModal = app.focused;
    app.focused = this;
    impl_->modalResult = 0;
    impl_->modal = true;
    std::vector<HWND> disabled;
    for (Form* other : app.forms) {
        if (other != this && IsWindowEnabled(other->impl().hwnd)) {
            EnableWindow(other->impl().hwnd, FALSE);
            disabled.push_back(other->impl().hwnd);
        }
    }
    show();
    app.lastFocus = GetFocus();
    MSG message;
    while (!impl_->closed) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        app.dispatch(message);
    }
    for (HWND other : disabled) {
        EnableWindow(other, TRUE);
    }
    if (impl_->recordBeforeModal != nullptr) {
        SetActiveWindow(impl_->recordBeforeModal->impl().hwnd);
    }
    app.lastFocus = GetFocus();
    impl_->modal = false;
    return impl_->modalResult;
}

// A person's input reaches no window that is disabled, as the forms under a modal one are.
// The messages go through the message loop's own path at once, so that a modal form they
// open runs its loop inside the call, as it would for a real key or click.
void Form::pressKey(Key key) {
    if (!IsWindowEnabled(impl_->hwnd)) {
        return;
    }
    HWND target = GetFocus();
    if (target == nullptr || GetAncestor(target, GA_ROOT) != impl_->hwnd) {
        target = impl_->hwnd;
    }
    UINT code = VK_TAB;
    wchar_t character = 0;
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
            code = VK_TAB;
            character = L'\t';
            break;
        case Key::Enter:
            code = VK_RETURN;
            character = L'\r';
            break;
        case Key::Space:
            code = VK_SPACE;
            character = L' ';
            break;
        case Key::Escape:
            code = VK_ESCAPE;
            character = 27;
            break;
    }
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE shift = keys[VK_SHIFT];
    keys[VK_SHIFT] = key == Key::BackTab ? 0x80 : 0;
    SetKeyboardState(keys);
    Application::Impl& app = impl_->app->impl();
    MSG message{target, WM_KEYDOWN, code, 1, GetTickCount(), {}};
    app.dispatch(message);
    message = {GetFocus(), WM_CHAR, character, 1, GetTickCount(), {}};
    app.dispatch(message);
    message = {GetFocus(), WM_KEYUP, code, static_cast<LPARAM>(0xC0000001), GetTickCount(), {}};
    app.dispatch(message);
    keys[VK_SHIFT] = shift;
    SetKeyboardState(keys);
}

void Form::clickWithMouse(const Control& control) {
    if (!IsWindowEnabled(impl_->hwnd)) {
        return;
    }
    RECT r;
    GetClientRect(control.impl().hwnd, &r);
    const LPARAM centre = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    Application::Impl& app = impl_->app->impl();
    MSG message{control.impl().hwnd, WM_LBUTTONDOWN, MK_LBUTTON, centre, GetTickCount(), {}};
    app.dispatch(message);
    message = {control.impl().hwnd, WM_LBUTTONUP, 0, centre, GetTickCount(), {}};
    app.dispatch(message);
}

}  // namespace win
