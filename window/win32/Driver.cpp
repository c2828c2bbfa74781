// The driver on Win32: input as real window messages posted to the thread's queue, and posted
// actions on timers, which the system hands out only when no other message waits, so that an
// action posted before some input runs after it.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "window/Driver.h"
#include "window/win32/Platform.h"

#include <oleacc.h>  // after windows.h, which it needs

namespace win::driver {
namespace {

constexpr wchar_t kPosterClass[] = L"CrucePoster";
constexpr wchar_t kPosterProperty[] = L"CruceDriver";

native::App& nativeOf(Application& app) {
    return state::nativeOf(app);
}

LRESULT CALLBACK posterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* app = static_cast<native::App*>(GetPropW(hwnd, kPosterProperty));
    if (app != nullptr && message == WM_TIMER) {
        KillTimer(hwnd, wParam);
        const auto found = app->posted.find(wParam);
        if (found != app->posted.end()) {
            const std::function<void()> action = std::move(found->second);
            app->posted.erase(found);
            action();
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND poster(native::App& app) {
    if (app.poster == nullptr) {
        native::registerClass(app.instance, kPosterClass, posterProc);
        app.poster = CreateWindowExW(0, kPosterClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     app.instance, nullptr);
        SetPropW(app.poster, kPosterProperty, &app);
    }
    return app.poster;
}

// The error box on the screen: the system's message box or our long one, with our title.
HWND errorBox(Application& app) {
    struct Search {
        std::wstring title;
        HWND found = nullptr;
    } search{native::toWide(app.title())};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t windowClass[32] = {};
            GetClassNameW(hwnd, windowClass, 32);
            const std::wstring kind = windowClass;
            if ((kind == L"#32770" || kind == L"CruceErrorBox") &&
                native::windowText(hwnd) == s.title && IsWindowVisible(hwnd)) {
                s.found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Posts the messages and lets them through the message loop's own path.
void deliver(Application& app, std::initializer_list<MSG> messages) {
    for (const MSG& message : messages) {
        PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
    }
    processMessages(app);
}

// A person's input reaches no window that is disabled, as the forms under a modal one are.
bool takesInput(const Form& form) {
    return IsWindowEnabled(state::nativeOf(form).hwnd) != FALSE;
}

// Where a key goes: the control with the focus, if it is in the form's window; else the window.
HWND keyTarget(const Form& form) {
    const HWND hwnd = state::nativeOf(form).hwnd;
    const HWND focus = GetFocus();
    return focus != nullptr && GetAncestor(focus, GA_ROOT) == hwnd ? focus : hwnd;
}

// The keys down and up, with Shift and Ctrl held as the keyboard's state says while they go
// through; the state as it was afterwards.
void deliverKey(Application& app, HWND target, UINT code, bool shift, bool ctrl) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const BYTE shiftBefore = state[VK_SHIFT], ctrlBefore = state[VK_CONTROL];
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    // F10 is a system key: the system sends it as one.
    const UINT down = code == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = code == VK_F10 ? WM_SYSKEYUP : WM_KEYUP;
    deliver(app, {MSG{target, down, code, 1, 0, {}},
                  MSG{target, up, code, static_cast<LPARAM>(0xC0000001), 0, {}}});
    GetKeyboardState(state);
    state[VK_SHIFT] = shiftBefore;
    state[VK_CONTROL] = ctrlBefore;
    SetKeyboardState(state);
}

}  // namespace

void processMessages(Application& app) {
    native::App& a = nativeOf(app);
    MSG message;
    for (;;) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            a.dispatch(message);
        } else if (!a.posted.empty()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        } else {
            break;
        }
    }
    a.trackFocus();
}

void post(Application& app, std::function<void()> action) {
    native::App& a = nativeOf(app);
    const UINT_PTR id = a.nextPost++;
    a.posted[id] = std::move(action);
    SetTimer(poster(a), id, USER_TIMER_MINIMUM, nullptr);
}

std::optional<std::string> shownErrorText(Application& app) {
    const HWND box = errorBox(app);
    if (box == nullptr) {
        return std::nullopt;
    }
    wchar_t windowClass[32] = {};
    GetClassNameW(box, windowClass, 32);
    HWND text = GetDlgItem(box, 0xFFFF);  // the system box's text
    if (std::wstring(windowClass) == L"CruceErrorBox") {
        text = FindWindowExW(box, nullptr, L"CruceMessageText", nullptr);
    }
    return native::fromWide(native::windowText(text));
}

void dismissErrorBox(Application& app) {
    if (const HWND box = errorBox(app)) {
        SendMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

Control* focusedControl(Application& app) {
    const native::Widget* widget = nativeOf(app).widgetOf(GetFocus());
    return widget != nullptr ? widget->control : nullptr;
}

void pressKey(Form& form, Key key) {
    if (!takesInput(form)) {
        return;
    }
    UINT code = VK_TAB;
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
            break;
        case Key::Enter:
            code = VK_RETURN;
            break;
        case Key::Space:
            code = VK_SPACE;
            break;
        case Key::Escape:
            code = VK_ESCAPE;
            break;
    }
    deliverKey(form.application(), keyTarget(form), code, key == Key::BackTab, false);
}

void clickWithMouse(Form& form, const Control& control) {
    if (!takesInput(form)) {
        return;
    }
    const HWND target = state::nativeOf(control).hwnd;
    RECT r;
    GetClientRect(target, &r);
    const LPARAM centre = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    deliver(form.application(), {MSG{target, WM_LBUTTONDOWN, MK_LBUTTON, centre, 0, {}},
                                 MSG{target, WM_LBUTTONUP, 0, centre, 0, {}}});
}

void typeInto(Form& form, Edit& edit, std::string_view text) {
    const HWND target = state::nativeOf(edit).hwnd;
    if (!takesInput(form) || IsWindowEnabled(target) == FALSE) {
        return;
    }
    // What typing over a selection of all of it does: the box tells its parent of the change.
    SetFocus(target);
    SendMessageW(target, EM_SETSEL, 0, -1);
    SendMessageW(target, EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(native::toWide(text).c_str()));
    processMessages(form.application());
}

void clickCanvas(Form& form, const Control& canvas, PointF at) {
    if (!takesInput(form)) {
        return;
    }
    const HWND target = state::nativeOf(canvas).hwnd;
    const PointF shown = state::shownPoint(canvas, at);
    const LPARAM point = MAKELPARAM(static_cast<int>(shown.x), static_cast<int>(shown.y));
    deliver(form.application(), {MSG{target, WM_LBUTTONDOWN, MK_LBUTTON, point, 0, {}},
                                 MSG{target, WM_LBUTTONUP, 0, point, 0, {}}});
}

// The window system gives the program input as it comes: nothing waits in between.
bool queueClick(Form&, const Control&) {
    return false;
}

bool queueKey(Form&, Key) {
    return false;
}

void pressShortcut(Form& form, Shortcut keys) {
    const auto* row =
        std::find_if(std::begin(native::kShortcutKeys), std::end(native::kShortcutKeys),
                     [&](const auto& r) { return r.first == keys.key; });
    const UINT code = row != std::end(native::kShortcutKeys) ? static_cast<UINT>(row->second) : 0;
    if (!takesInput(form) || code == 0) {
        return;
    }
    deliverKey(form.application(), keyTarget(form), code, keys.shift, keys.ctrl);
}

void rightClick(Form& form, const Control* control) {
    const HWND hwnd = state::nativeOf(form).hwnd;
    if (!takesInput(form)) {
        return;
    }
    const HWND target = control != nullptr ? state::nativeOf(*control).hwnd : hwnd;
    RECT r;
    GetClientRect(target, &r);
    const POINT inside = control != nullptr ? POINT{r.right / 2, r.bottom / 2} : POINT{3, 3};
    const LPARAM at = MAKELPARAM(inside.x, inside.y);
    deliver(form.application(), {MSG{target, WM_RBUTTONDOWN, MK_RBUTTON, at, 0, {}},
                                 MSG{target, WM_RBUTTONUP, 0, at, 0, {}}});
}

std::optional<std::vector<std::string>> shownMenu(Application& app) {
    const HMENU menu = nativeOf(app).menu;
    if (menu == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        entries.push_back(native::fromWide(text));
    }
    return entries;
}

void chooseMenuEntry(Application& app, int index) {
    native::App& a = nativeOf(app);
    if (a.menu != nullptr) {
        a.menuChoice = index;
    }
    EndMenu();  // ours, or a control's own
}

namespace {

// Asked as a screen reader asks: Active Accessibility's object for the window.
std::optional<Spoken> spokenOf(HWND hwnd) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr) {
        return std::nullopt;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto read = [](HRESULT result, BSTR text) {
        std::string read;
        if (SUCCEEDED(result) && text != nullptr) {
            read = native::fromWide(text);
        }
        SysFreeString(text);
        return read;
    };
    BSTR name = nullptr, description = nullptr;
    const HRESULT named = accessible->get_accName(self, &name);
    const HRESULT described = accessible->get_accDescription(self, &description);
    Spoken spoken{read(named, name), read(described, description)};
    accessible->Release();
    return spoken;
}

}  // namespace

std::optional<Spoken> spokenOf(const Control& control) {
    return spokenOf(state::nativeOf(control).hwnd);
}

// The window's client area, named by its caption, as a screen reader announces the window.
std::optional<Spoken> spokenOf(const Form& form) {
    return spokenOf(state::nativeOf(form).hwnd);
}

// Open by a window of another owner, the clipboard refuses everyone else until it is closed.
bool holdClipboard(Application& app, bool hold) {
    if (hold) {
        return OpenClipboard(poster(nativeOf(app))) != FALSE;
    }
    return CloseClipboard() != FALSE;
}

std::string clipboardText(Application&) {
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    std::erase(text, L'\r');
    return native::fromWide(text);
}

std::optional<Size> clipboardImageSize(Application&) {
    std::optional<Size> size;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_DIB)) {
            const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
            size = Size{header->biWidth, std::abs(header->biHeight)};
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return size;
}

// Read back from the window's device context once it has painted.
std::optional<Color> paintedColor(const Control& canvas, PointF at) {
    const HWND hwnd = state::nativeOf(canvas).hwnd;
    UpdateWindow(hwnd);
    const PointF shown = state::shownPoint(canvas, at);
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, static_cast<int>(shown.x), static_cast<int>(shown.y));
    ReleaseDC(hwnd, dc);
    if (c == CLR_INVALID) {
        return std::nullopt;
    }
    return Color::rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Copied from the window's device context into a bitmap of our own.
std::optional<Pixels> paintedPixels(const Control& canvas) {
    const HWND hwnd = state::nativeOf(canvas).hwnd;
    UpdateWindow(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    HDC dc = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // from the top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::optional<Pixels> pixels;
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY)) {
            GdiFlush();
            const auto* p = static_cast<const std::uint32_t*>(bits);
            pixels = Pixels{{width, height}, {}};
            pixels->rgb.reserve(static_cast<std::size_t>(width) * height);
            for (int i = 0; i < width * height; ++i) {
                pixels->rgb.push_back(p[i] & 0xFFFFFFU);  // BGRA in memory: 0xRRGGBB read
            }
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(hwnd, dc);
    return pixels;
}

namespace {

// The control's window's device context with the font the window actually got, which may not
// be the one asked.
class ShownFont {
  public:
    explicit ShownFont(HWND hwnd)
        : hwnd_(hwnd),
          font_(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0))),
          dc_(GetDC(hwnd)),
          old_(SelectObject(dc_, font_)) {}
    ~ShownFont() {
        SelectObject(dc_, old_);
        ReleaseDC(hwnd_, dc_);
    }
    ShownFont(const ShownFont&) = delete;
    ShownFont& operator=(const ShownFont&) = delete;

    HFONT font() const { return font_; }
    HDC dc() const { return dc_; }
    TEXTMETRICW metrics() const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        return metrics;
    }

  private:
    HWND hwnd_;
    HFONT font_;
    HDC dc_;
    HGDIOBJ old_;
};

bool scalable(const TEXTMETRICW& metrics) {
    return (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0;
}

}  // namespace

bool drawnInAScalableFace(const Control& control) {
    return scalable(ShownFont(state::nativeOf(control).hwnd).metrics());
}

// An outline face is drawn at the size the font asks; a bitmap one at the nearest size it has,
// whose em its metrics tell.
int fontPixels(const Control& control) {
    const ShownFont shown(state::nativeOf(control).hwnd);
    const TEXTMETRICW metrics = shown.metrics();
    if (!scalable(metrics)) {
        return metrics.tmHeight - metrics.tmInternalLeading;
    }
    LOGFONTW asked{};
    GetObjectW(shown.font(), sizeof asked, &asked);
    return asked.lfHeight < 0 ? -asked.lfHeight : asked.lfHeight;
}

// Each character's place as the edit control paints it, scrolled or not, against the room its
// margins leave in the client area.
std::optional<std::string> charactersInView(const Control& control) {
    if (control.kind() != ControlKind::Edit) {
        return std::nullopt;
    }
    const HWND hwnd = state::nativeOf(control).hwnd;
    const std::wstring text = native::windowText(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    const auto margins = static_cast<DWORD>(SendMessageW(hwnd, EM_GETMARGINS, 0, 0));
    const int left = LOWORD(margins), right = client.right - HIWORD(margins);
    const ShownFont shown(hwnd);
    std::wstring seen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto at = static_cast<DWORD>(SendMessageW(hwnd, EM_POSFROMCHAR, i, 0));
        const int x = static_cast<short>(LOWORD(at));
        SIZE glyph{};
        GetTextExtentPoint32W(shown.dc(), &text[i], 1, &glyph);
        if (x >= left && x + glyph.cx <= right) {
            seen += text[i];
        }
    }
    return native::fromWide(seen);
}

Rect windowRect(const Form& form) {
    RECT r;
    GetWindowRect(state::nativeOf(form).hwnd, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// What the system sends when a window reaches a monitor of another density, with the place it
// suggests for a drag across the monitors' edge: the window a little further on, its size
// scaled to the new density.
std::optional<Rect> moveToDensity(Form& form, int dotsPerInch) {
    const native::Window& window = state::nativeOf(form);
    RECT r;
    GetWindowRect(window.hwnd, &r);
    const int dpi = static_cast<int>(window.dpi);
    RECT suggested{r.left + 40, r.top + 30, 0, 0};
    suggested.right = suggested.left + MulDiv(r.right - r.left, dotsPerInch, dpi);
    suggested.bottom = suggested.top + MulDiv(r.bottom - r.top, dotsPerInch, dpi);
    SendMessageW(window.hwnd, WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch),
                 reinterpret_cast<LPARAM>(&suggested));
    processMessages(form.application());
    return Rect{suggested.left, suggested.top, suggested.right - suggested.left,
                suggested.bottom - suggested.top};
}

// What the system sends a window it activates; the back end reports it as the focus entering
// the form. A blocked window's activation is sent as well, as a desktop's late one may come.
void activateLate(Form& form) {
    SendMessageW(state::nativeOf(form).hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
    processMessages(form.application());
}

bool isActive(const Form& form) {
    return GetActiveWindow() == state::nativeOf(form).hwnd;
}

void requestMinimize(Form& form) {
    SendMessageW(state::nativeOf(form).hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    processMessages(form.application());
}

// What the title bar's close box sends its window.
void pressCloseBox(Form& form) {
    SendMessageW(state::nativeOf(form).hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    processMessages(form.application());
}

namespace {

// Once the window has been shown, the close box's request, sent at once; then the window's
// own procedure alone again.
LRESULT CALLBACK closeWhenShown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                DWORD_PTR) {
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0) {
        RemoveWindowSubclass(hwnd, closeWhenShown, id);
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return result;
}

}  // namespace

void closeAsSoonAsShown(Form& form) {
    SetWindowSubclass(state::nativeOf(form).hwnd, closeWhenShown, 1, 0);
}

bool isMinimized(const Form& form) {
    return IsIconic(state::nativeOf(form).hwnd) != FALSE;
}

Form* ownerOf(const Form& form) {
    const native::Window* owner =
        state::nativeOf(form).app->windowOf(GetWindow(state::nativeOf(form).hwnd, GW_OWNER));
    return owner != nullptr ? owner->form : nullptr;
}

bool hasMinimizeOrMaximizeButton(const Form& form) {
    return (GetWindowLongW(state::nativeOf(form).hwnd, GWL_STYLE) &
            (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
}

}  // namespace win::driver
