#include <exception>

#include "Backend.h"
#include "window/Common.h"
#include "window/Window.h"

namespace win {

std::wstring toWide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

std::string fromWide(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

COLORREF toColorRef(Color color) {
    switch (color.role()) {
        case Color::System::WindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
        case Color::System::ButtonFace:
            return GetSysColor(COLOR_BTNFACE);
        case Color::System::Window:
            return GetSysColor(COLOR_WINDOW);
        case Color::System::None:
            break;
    }
    return RGB(color.red(), color.green(), color.blue());
}

HFONT Application::Impl::font(int points) {
    HFONT& f = fonts[points];
    if (f == nullptr) {
        f = CreateFontW(-pixelHeight(points), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    }
    return f;
}

HICON Application::Impl::icon(std::span<const std::uint8_t> data, int size) {
    HICON& decoded = icons[data.data()];
    if (decoded == nullptr && data.size() > 22) {
        // The icon file's one image: its offset and size stand in the directory entry.
        const auto at = [&](std::size_t i) {
            return static_cast<DWORD>(data[i] | data[i + 1] << 8 | data[i + 2] << 16 |
                                      data[i + 3] << 24);
        };
        const DWORD bytes = at(14), offset = at(18);
        if (offset + bytes <= data.size()) {
            decoded = CreateIconFromResourceEx(const_cast<PBYTE>(data.data() + offset), bytes, TRUE,
                                               0x00030000, size, size, LR_DEFAULTCOLOR);
        }
    }
    return decoded;
}

HBRUSH Application::Impl::brush(COLORREF colour) {
    HBRUSH& b = brushes[colour];
    if (b == nullptr) {
        b = CreateSolidBrush(colour);
    }
    return b;
}

Form* Application::Impl::formOf(HWND window) const {
    const HWND root = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    for (Form* form : forms) {
        if (form->impl().hwnd == root) {
            return form;
        }
    }
    return nullptr;
}

void Application::Impl::readDecimalSeparator() {
    wchar_t symbol[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    decimalSeparator = length > 1 ? static_cast<char32_t>(symbol[0]) : U'.';
}

void Application::Impl::trackFocus() {
    const HWND now = GetFocus();
    if (now == lastFocus) {
        return;
    }
    lastFocus = now;
    Form* form = formOf(now);
    if (form == nullptr || form == focused) {
        return;
    }
    focused = form;
    if (form->impl().onActivate) {
        form->application().handle(form->impl().onActivate);
    }
}

void Application::Impl::dispatch(MSG& message) {
    Form* form = formOf(message.hwnd);
    if (form == nullptr || !IsDialogMessageW(form->impl().hwnd, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    trackFocus();
}

namespace {

constexpr UINT kRunPosted = WM_APP + 1;

// Posted actions arrive as messages to a window of their own, so that every message loop,
// a system message box's included, dispatches them.
LRESULT CALLBACK posterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunPosted) {
        std::unique_ptr<std::function<void()>> action(
            reinterpret_cast<std::function<void()>*>(lParam));
        (*action)();
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The system message box of this thread that shows our title, if one does.
HWND errorBox(const std::string& title) {
    HWND found = nullptr;
    struct Search {
        std::wstring title;
        HWND* found;
    } search{toWide(title), &found};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t windowClass[16] = {};
            GetClassNameW(hwnd, windowClass, 16);
            std::wstring caption(GetWindowTextLengthW(hwnd), L'\0');
            GetWindowTextW(hwnd, caption.data(), static_cast<int>(caption.size()) + 1);
            if (std::wstring(windowClass) == L"#32770" && caption == s.title &&
                IsWindowVisible(hwnd)) {
                *s.found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return found;
}

}  // namespace

void Application::post(std::function<void()> action) {
    PostMessageW(impl_->poster, kRunPosted, 0,
                 reinterpret_cast<LPARAM>(new std::function<void()>(std::move(action))));
}

std::optional<std::string> Application::shownErrorText() const {
    const HWND box = errorBox(impl_->title);
    if (box == nullptr) {
        return std::nullopt;
    }
    const HWND text = GetDlgItem(box, 0xFFFF);  // the message box's text
    std::wstring message(GetWindowTextLengthW(text), L'\0');
    GetWindowTextW(text, message.data(), static_cast<int>(message.size()) + 1);
    return fromWide(message);
}

Control* Application::focusedControl() const {
    return controlOf(GetFocus());
}

void Application::dismissErrorBox() {
    if (const HWND box = errorBox(impl_->title)) {
        SendMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

Application::Application(const char* /*programPath*/) : impl_(std::make_unique<Impl>()) {
    impl_->instance = GetModuleHandleW(nullptr);
    WNDCLASSW poster{};
    poster.lpfnWndProc = posterProc;
    poster.hInstance = impl_->instance;
    poster.lpszClassName = L"CrucePoster";
    RegisterClassW(&poster);
    impl_->poster = CreateWindowExW(0, L"CrucePoster", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    impl_->instance, nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    name = name.substr(name.find_last_of(L"\\/") + 1);
    name = name.substr(0, name.find(L'.'));
    if (name.size() > 1) {
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    }
    impl_->title = fromWide(name);
    impl_->readDecimalSeparator();
}

Application::~Application() {
    while (!impl_->owned.empty()) {
        impl_->owned.pop_back();
    }
    for (auto& [points, f] : impl_->fonts) {
        DeleteObject(f);
    }
    for (auto& [colour, b] : impl_->brushes) {
        DeleteObject(b);
    }
    for (auto& [data, i] : impl_->icons) {
        DestroyIcon(i);
    }
    DestroyWindow(impl_->poster);
}

std::optional<std::string> Application::missingDisplay() {
    return std::nullopt;
}

int Application::run() {
    if (Form* main = mainForm()) {
        // The start-up show request: maximised, or minimised without activation.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        const bool asked = startup.dwFlags & STARTF_USESHOWWINDOW;
        main->show();
        if (asked && startup.wShowWindow == SW_SHOWMAXIMIZED) {
            ShowWindow(main->impl().hwnd, SW_SHOWMAXIMIZED);
        } else if (asked && startup.wShowWindow == SW_SHOWMINNOACTIVE) {
            ShowWindow(main->impl().hwnd, SW_SHOWMINNOACTIVE);
        }
    }
    impl_->trackFocus();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        impl_->dispatch(message);
    }
    return 0;
}

void Application::processMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        impl_->dispatch(message);
    }
    impl_->trackFocus();
}

void Application::handle(const std::function<void()>& handler) {
    if (const std::optional<std::string> error = common::run(handler)) {
        showError(*error);
    }
}

void Application::showError(std::string_view message) {
    // A system message box: it disables its owner while it shows, and is no form of ours.
    const HWND owner = mainForm() != nullptr ? mainForm()->impl().hwnd : nullptr;
    MessageBoxW(owner, toWide(errorBoxText(message)).c_str(), toWide(impl_->title).c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace win
