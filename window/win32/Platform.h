// The Win32 back end's native types, and the conversions between the library's small types and
// the Windows API's. Only the Win32 back end and its driver include it.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>  // after windows.h, which it needs
#include <gdiplus.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "window/Window.h"
#include "window/core/Native.h"

namespace win::native {

// The keys shortcuts are made of, as virtual keys; a key's first row is the one the driver
// presses.
inline constexpr auto kShortcutKeys = [] {
    std::array<std::pair<Key, WPARAM>, 77> keys{};
    std::size_t n = 0;
    const auto add = [&](Key key, WPARAM code) { keys[n++] = {key, code}; };
    add(Key::Plus, VK_OEM_PLUS);
    add(Key::Plus, VK_ADD);
    add(Key::Minus, VK_OEM_MINUS);
    add(Key::Minus, VK_SUBTRACT);
    for (int d = 0; d <= 9; ++d) {
        add(digitKey(d), static_cast<WPARAM>('0' + d));
        add(digitKey(d), static_cast<WPARAM>(VK_NUMPAD0 + d));
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        add(letterKey(c), static_cast<WPARAM>(c));
    }
    for (int f = 1; f <= 12; ++f) {
        add(functionKey(f), static_cast<WPARAM>(VK_F1 + f - 1));
    }
    for (const auto& [key, code] : {std::pair<Key, WPARAM>{Key::Menu, VK_APPS},
                                    {Key::Left, VK_LEFT},
                                    {Key::Right, VK_RIGHT},
                                    {Key::Up, VK_UP},
                                    {Key::Down, VK_DOWN},
                                    {Key::PageUp, VK_PRIOR},
                                    {Key::PageDown, VK_NEXT},
                                    {Key::Home, VK_HOME},
                                    {Key::End, VK_END},
                                    {Key::Enter, VK_RETURN},
                                    {Key::Escape, VK_ESCAPE},
                                    {Key::Tab, VK_TAB},
                                    {Key::Space, VK_SPACE},
                                    {Key::Backspace, VK_BACK},
                                    {Key::Delete, VK_DELETE}}) {
        add(key, code);
    }
    return keys;
}();

// The per-monitor density functions of Windows 10, looked up at run time so that the program
// still starts on Windows 7 and 8.1; each falls back to the system's one density there.
struct Density {
    UINT(WINAPI* forWindow)(HWND) = nullptr;
    BOOL(WINAPI* adjustWindowRect)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
    BOOL(WINAPI* setAwareness)(DPI_AWARENESS_CONTEXT) = nullptr;

    void lookUp();
    void declareAwareness() const;
    UINT of(HWND hwnd) const;
    void adjust(RECT& rect, HWND hwnd, UINT dpi) const;  // the frame around a client rect
};

struct App {
    Application* application = nullptr;
    HINSTANCE instance = nullptr;
    Density density;
    std::wstring face;      // the designed face, or the scalable one that stands for it here
    bool com = false;       // COM started here, to be ended here
    ULONG_PTR gdiplus = 0;  // GDI+ started here: its token
    // The library's own records: a window handle the system hands back is ours only if it
    // stands here.
    std::unordered_map<HWND, Window*> windows;
    std::unordered_map<HWND, Widget*> widgets;
    HWND lastFocus = nullptr;
    std::map<int, HFONT> fonts;   // by height in pixels
    HFONT messageFont = nullptr;  // the system's message box font, for the error box
    std::map<const std::uint8_t*, HICON> icons;
    std::map<COLORREF, HBRUSH> brushes;
    // For the driver: a message-only window whose timers run posted actions.
    HWND poster = nullptr;
    std::map<UINT_PTR, std::function<void()>> posted;
    UINT_PTR nextPost = 1;
    // The context menu while it shows, and the entry the driver chose in it.
    HMENU menu = nullptr;
    int menuChoice = -1;
    // A shortcut took this key down: its release goes nowhere either.
    WPARAM swallowRelease = 0;

    HFONT font(int pixels);
    HFONT errorBoxFont();
    HICON icon(std::span<const std::uint8_t> data, int size);
    HBRUSH brush(COLORREF colour);
    Window* windowOf(HWND hwnd) const;  // the form window that holds it, or none
    Widget* widgetOf(HWND hwnd) const;
    // Follows the keyboard focus and reports where it went.
    void trackFocus();
    // The focused control scrolled into what shows of its window, unless a press gave it.
    void bringIntoView(Window& window, HWND focused);
    // One message through the shortcuts and the dialog keys of its form, or to its window.
    void dispatch(MSG& message);
    bool shortcut(const MSG& message);
};

struct Window {
    App* app = nullptr;
    Form* form = nullptr;
    HWND hwnd = nullptr;
    // The client area's one child, whose scroll bars move the area the controls stand in
    // where that is larger; and that area, its size and how far it is scrolled.
    HWND viewport = nullptr;
    HWND content = nullptr;
    Size contentSize;
    Point scrolled;
    HWND focusOnShow = nullptr;
    bool modalDone = true;
    std::vector<HWND> disabled;          // the windows a modal form blocks
    UINT dpi = USER_DEFAULT_SCREEN_DPI;  // of the monitor it stands on
};

class Accessible;

struct Widget {
    App* app = nullptr;
    Control* control = nullptr;
    HWND hwnd = nullptr;
    Accessible* accessible = nullptr;  // made when a screen reader first asks
    COLORREF textColor = 0;
    int fontPixels = 0;        // asked by the core
    int shownPixels = 0;       // given to the window: less for a box whose text would not fit
    bool settingText = false;  // the program's own text going in: no change of the person's
    Drawing drawing;           // a canvas's, at the scale it shows at
};

struct Ticker {
    HWND hwnd = nullptr;  // a message-only window that takes the timer's messages
    UINT_PTR id = 0;      // the running timer's: the core's number of its start
};

std::wstring toWide(std::string_view text);
std::string fromWide(const std::wstring& text);
COLORREF toColorRef(Color color);
std::wstring windowText(HWND hwnd);
// A window class of ours, with the button face behind it, registered once.
void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);
// Puts the bytes on the clipboard in the format; whether it took them.
bool putOnClipboard(App& app, UINT format, const void* data, std::size_t bytes);
// A drawing at its scale, smoothed, in the face that stands for the designed one; only the
// shapes that reach into the area given, where one is.
void paint(Gdiplus::Graphics& graphics, const Drawing& drawing, const std::wstring& face,
           const Rect* only = nullptr);
// The canvas's window class, registered once.
const wchar_t* canvasClassName(HINSTANCE instance);
// A nested loop: dispatches until the flag is set or the application quits; the dialog, if
// given, takes its dialog keys first.
void runLoopUntil(App& app, const bool& done, HWND dialog);

}  // namespace win::native
