// The Win32 application: text conversions, the GDI objects it shares, the locale, the focus
// reports and the message loop.
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>

#include "window/win32/Platform.h"

namespace win {

// No missing display is reported here, so a caller that checks the answer just goes on.
std::optional<std::string> Application::missingDisplay() {
    return std::nullopt;
}

namespace native {

// Converts in two calls, one to measure and one to fill. The explicit length means the text needs
// no terminator and none is counted. The count is in UTF-16 units: a two-byte é gives one, a
// four-byte emoji gives two.
std::wstring toWide(std::string_view text) {
    // The conversion function treats a length of zero as an error, so empty text is answered
    // before it.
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

// The way back from toWide, measured and filled in the same manner. The two last arguments must be
// null for UTF-8, which has no default character.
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

// System roles are looked up at each call, so a changed colour scheme shows the next time a colour
// is converted. A COLORREF keeps red in the low byte: pure red is 0x0000FF.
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

std::wstring windowText(HWND hwnd) {
    std::wstring text(GetWindowTextLengthW(hwnd), L'\0');
    // The count includes the terminator, which lands on the one the string already keeps past its
    // end.
    GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

// May be called again for the same name: a class already known keeps its first procedure, and the
// new one is ignored.
void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    if (GetClassInfoW(instance, name, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour's index stands in for a brush when it is raised by one, which keeps index
    // zero apart from no brush at all.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

namespace {

// "MS Sans Serif" is a bitmap font of a few sizes, drawn unsmoothed at the nearest of them: the
// scalable face Windows ships as its outline twin stands for it, or, where a system has neither
// (Wine on Linux), the faces with the same widths.
constexpr const wchar_t* kFaces[] = {L"Microsoft Sans Serif", L"Arial", L"Liberation Sans",
                                     L"MS Sans Serif"};

bool hasFace(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC dc = GetDC(nullptr);
    // Only a face installed under this very name answers; a substitute does not.
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
            *reinterpret_cast<bool*>(data) = true;
            // One match is enough, and returning zero ends the enumeration.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// Takes the first installed face in the order of kFaces. If none is installed it still returns the
// last name, and GDI then picks a substitute when the font is made.
std::wstring designedFace() {
    for (const wchar_t* face : kFaces) {
        if (hasFace(face)) {
            return face;
        }
    }
    return kFaces[std::size(kFaces) - 1];
}

}  // namespace

// Makes a font on first use and keeps it for the application's life; callers borrow the handle and
// must not delete it. The face has to be chosen before the first call, as createApp does.
HFONT App::font(int pixels) {
    HFONT& f = fonts[pixels];
    if (f == nullptr) {
        // A negative height asks for the height of the characters; a positive one would ask for
        // the whole cell, internal leading included, and give smaller letters.
        f = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, face.c_str());
    }
    return f;
}

// Older systems lack these functions, so they are found by name at run time instead of being
// linked. One not found leaves a null pointer, on which the methods below choose their fallback.
void Density::lookUp() {
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    const auto find = [user](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            reinterpret_cast<void*>(GetProcAddress(user, name)));
    };
    find(forWindow, "GetDpiForWindow");
    find(adjustWindowRect, "AdjustWindowRectExForDpi");
    find(setAwareness, "SetProcessDpiAwarenessContext");
}

// Needs lookUp first, or the pointer is still unset, and must run before the process makes its
// first window.
void Density::declareAwareness() const {
    if (setAwareness == nullptr || !setAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
        SetProcessDPIAware();  // before Windows 10: the system's density, for every monitor
    }
}

// Answers in dots per inch, where 96 is 100 percent and 144 is 150. Without the per-window
// function the screen's own density serves for every window.
UINT Density::of(HWND hwnd) const {
    if (forWindow != nullptr) {
        return forWindow(hwnd);
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return static_cast<UINT>(dpi);
}

// Grows a client rectangle in place to the outer one, by the frame that the window's current
// styles call for. FALSE says that there is no menu bar. The fallback cannot take the dpi and uses
// the system's density.
void Density::adjust(RECT& rect, HWND hwnd, UINT dpi) const {
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    if (adjustWindowRect != nullptr) {
        adjustWindowRect(&rect, style, FALSE, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
}

HFONT App::errorBoxFont() {
    if (messageFont == nullptr) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        messageFont = CreateFontIndirectW(&metrics.lfMessageFont);
    }
    return messageFont;
}

// The cache is keyed by the data's address, so the bytes must stay where they are while the
// application lives. Data that could not be decoded leaves a null entry and is tried again at the
// next call.
HICON App::icon(std::span<const std::uint8_t> data, int size) {
    HICON& decoded = icons[data.data()];
    // An icon file starts with a 6-byte header and a 16-byte directory entry, 22 bytes in all.
    // Within the entry the image's size is at 6 + 8 = 14 and its offset at 6 + 12 = 18.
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

HBRUSH App::brush(COLORREF colour) {
    HBRUSH& b = brushes[colour];
    if (b == nullptr) {
        b = CreateSolidBrush(colour);
    }
    return b;
}

// Climbs from a control to its top-level window, so any handle within a form finds that form.
// Null, or a window that is not in the map, gives null.
Window* App::windowOf(HWND hwnd) const {
    const auto found = windows.find(hwnd != nullptr ? GetAncestor(hwnd, GA_ROOT) : nullptr);
    return found != windows.end() ? found->second : nullptr;
}

// Matches the exact handle only: unlike windowOf, it does not climb from an inner window to the
// control around it.
Widget* App::widgetOf(HWND hwnd) const {
    const auto found = widgets.find(hwnd);
    return found != widgets.end() ? found->second : nullptr;
}

// Focus can move while any message is handled, so this runs after each dispatch and compares with
// the last handle seen. When the focus is in none of the application's windows, the core is told
// null.
void App::trackFocus() {
    const HWND now = GetFocus();
    if (now == lastFocus) {
        return;
    }
    // Stored before the calls below, so that a nested loop started by one of them does not report
    // the same change again.
    lastFocus = now;
    Window* window = windowOf(now);
    if (window != nullptr) {
        bringIntoView(*window, now);
    }
    report::focusEntered(*application, window != nullptr ? window->form : nullptr);
}

Key keyOf(WPARAM code) {
    for (const auto& [key, virtualKey] : kShortcutKeys) {
        if (virtualKey == code) {
            return key;
        }
    }
    return Key::None;
}

// Tells whether the message is used up. When the form takes a key press, its release is swallowed
// too, so that no control sees a release without its press. If code 116 is taken, the next release
// of 116 is dropped and the field goes back to zero.
bool App::shortcut(const MSG& message) {
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (up && swallowRelease != 0 && message.wParam == swallowRelease) {
        swallowRelease = 0;
        return true;
    }
    if (down) {
        swallowRelease = 0;  // a release that a menu's loop took never comes here
    }
    const Key key = down ? keyOf(message.wParam) : Key::None;
    Window* window = windowOf(message.hwnd);
    // The high bit means the key is down. With Alt held, the key is left to menus and mnemonics.
    if (key == Key::None || window == nullptr || (GetKeyState(VK_MENU) & 0x8000) != 0) {
        return false;
    }
    const Shortcut pressed{key, (GetKeyState(VK_CONTROL) & 0x8000) != 0,
                           (GetKeyState(VK_SHIFT) & 0x8000) != 0};
    if (!report::keyPressed(*window->form, pressed)) {
        return false;
    }
    // Set after the form has acted: its action may run a loop of its own, whose key presses reset
    // this field.
    swallowRelease = message.wParam;
    return true;
}

// The order matters: the form's shortcuts come first, then dialog keys such as Tab and the arrows,
// then ordinary delivery. IsDialogMessageW translates and dispatches what it accepts, so such a
// message must not be dispatched again.
void App::dispatch(MSG& message) {
    if (shortcut(message)) {
        trackFocus();
        return;
    }
    const Window* window = windowOf(message.hwnd);
    if (window == nullptr || !IsDialogMessageW(window->hwnd, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    trackFocus();
}

// The flag is a reference that a handler sets during a dispatch. It is read only between messages,
// so setting it from elsewhere takes effect once another message has arrived.
void runLoopUntil(App& app, const bool& done, HWND dialog) {
    MSG message;
    while (!done) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // Taking the quit message removed it from the queue; it is posted again so that the
            // loops around this one end as well.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (dialog != nullptr && IsDialogMessageW(dialog, &message)) {
            continue;
        }
        app.dispatch(message);
    }
}

// Frees what the caches and createApp gathered. The GDI+ and COM steps run only where their start
// succeeded, since each shutdown must pair with a successful start.
void Delete::operator()(App* app) const {
    for (auto& [points, f] : app->fonts) {
        DeleteObject(f);
    }
    if (app->messageFont != nullptr) {
        DeleteObject(app->messageFont);
    }
    for (auto& [colour, b] : app->brushes) {
        DeleteObject(b);
    }
    for (auto& [data, i] : app->icons) {
        DestroyIcon(i);
    }
    if (app->poster != nullptr) {
        DestroyWindow(app->poster);
    }
    if (app->gdiplus != 0) {
        Gdiplus::GdiplusShutdown(app->gdiplus);
    }
    if (app->com) {
        CoUninitialize();
    }
    delete app;
}

// The taskbar matches the windows to the program by its executable.
void setDesktopId(App&, std::string_view) {}

// Density awareness is declared before anything here could create a window. A failed COM or GDI+
// start does not stop the program: it is recorded as false or zero, which the deleter checks.
Own<App> createApp(Application& application, const std::string&) {
    Own<App> app(new App);
    app->application = &application;
    app->instance = GetModuleHandleW(nullptr);
    // As the manifest says; for a program without one, such as the tests.
    app->density.lookUp();
    app->density.declareAwareness();
    app->face = designedFace();
    // Accessible objects reach screen readers through COM.
    app->com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Drawings are painted smoothed through GDI+, which every Windows since XP has.
    const Gdiplus::GdiplusStartupInput gdiplus;
    if (Gdiplus::GdiplusStartup(&app->gdiplus, &gdiplus, nullptr) != Gdiplus::Ok) {
        app->gdiplus = 0;
    }
    return app;
}

std::string programPath(const App&) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fromWide(path);
}

// Goes through UTF-16 so that letters beyond ASCII are lowered too, É to é. The change is made in
// place and keeps the number of units.
std::string toLower(std::string_view text) {
    std::wstring wide = toWide(text);
    if (!wide.empty()) {
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    }
    return fromWide(wide);
}

// A desktop leaves every key to the program that has the focus.
bool keepsForItself(const App&, Shortcut) {
    return false;
}

std::u32string decimalSymbol(const App&) {
    wchar_t symbol[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    std::u32string result;
    // The returned length counts the terminator, which the loop leaves out: for a comma it is 2
    // and one character is taken. On failure it is 0 and the result is empty.
    for (int i = 0; i + 1 < length; ++i) {
        result += static_cast<char32_t>(symbol[i]);
    }
    return result;
}

// The main form's window must exist by now. Other show requests than these two leave it as it is.
int runLoop(App& app) {
    if (Form* main = app.application->mainForm()) {
        // The start-up show request: maximised, or minimised without activation.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        const bool asked = startup.dwFlags & STARTF_USESHOWWINDOW;
        const HWND hwnd = state::nativeOf(*main).hwnd;
        if (asked && startup.wShowWindow == SW_SHOWMAXIMIZED) {
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        } else if (asked && startup.wShowWindow == SW_SHOWMINNOACTIVE) {
            ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
        }
    }
    // Reports the focus the start-up left, without waiting for a first message.
    app.trackFocus();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        app.dispatch(message);
    }
    return 0;
}

// The quit message is delivered once the queue holds no other posted messages, so those already
// waiting are still handled.
void quitLoop(App&) {
    PostQuitMessage(0);
}

bool putOnClipboard(App& app, UINT format, const void* data, std::size_t bytes) {
    // Emptied without an owner, the clipboard refuses what is put on it: it is opened by one
    // of the program's windows. Another program may hold it a moment.
    const HWND owner = app.windows.empty() ? nullptr : app.windows.begin()->first;
    bool opened = OpenClipboard(owner) != FALSE;
    // Ten attempts in all with nine pauses of 10 ms, so a refusal comes after roughly 90 ms.
    for (int attempt = 1; attempt < 10 && !opened; ++attempt) {
        Sleep(10);
        opened = OpenClipboard(owner) != FALSE;
    }
    if (!opened) {
        return false;
    }
    bool done = false;
    if (EmptyClipboard()) {
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(GlobalLock(memory), data, bytes);
            GlobalUnlock(memory);
            // On success the system owns the memory and it must not be freed here; on failure it
            // is still ours.
            done = SetClipboardData(format, memory) != nullptr;
            if (!done) {
                GlobalFree(memory);
            }
        }
    }
    CloseClipboard();
    return done;
}

Copy setClipboardText(App& app, std::string_view text) {
    std::wstring wide;
    for (const wchar_t c : toWide(text)) {
        if (c == L'\n') {
            wide += L'\r';  // the platform's line break
        }
        wide += c;
    }
    // The format needs the terminator, hence the one added. Two letters with a line feed between
    // them become four units, five with the terminator, so 10 bytes.
    return putOnClipboard(app, CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t))
               ? Copy::Taken
               : Copy::Refused;
}

}  // namespace native

}  // namespace win
