// The Win32 back end's side of the window library's classes: what each one holds, and the
// conversions between the library's small types and the Windows API's.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>  // after windows.h, which it needs

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "window/Window.h"

namespace win {

struct Control::Impl {
    Form* form = nullptr;
    std::string name;
    ControlKind kind = ControlKind::Label;
    HWND hwnd = nullptr;
    Font font;
    std::optional<Color> background;
    Size designed;
    bool wordWrap = false;
    Bevel bevelInner = Bevel::None;
    Bevel bevelOuter = Bevel::None;
    int id = 0;
    int modalResult = 0;
    std::function<void()> onClick;
    std::vector<std::string> lines;  // a memo's lines
};

struct Form::Impl {
    Application* app = nullptr;
    std::string name;
    FormLayout layout;
    HWND hwnd = nullptr;
    std::vector<std::unique_ptr<Control>> controls;
    std::function<void()> onActivate;
    HWND firstStop = nullptr;
    bool modal = false;
    bool closed = false;
    int modalResult = 0;
    Form* recordBeforeModal = nullptr;
};

struct Application::Impl {
    HINSTANCE instance = nullptr;
    std::string title;
    char32_t decimalSeparator = U'.';
    std::vector<Form*> forms;
    std::vector<std::unique_ptr<Form>> owned;
    Form* focused = nullptr;
    HWND lastFocus = nullptr;
    std::map<int, HFONT> fonts;  // by size in points
    std::map<const std::uint8_t*, HICON> icons;
    std::map<std::uint32_t, HBRUSH> brushes;
    HWND poster = nullptr;  // a message-only window that runs posted actions

    HFONT font(int points);
    HICON icon(std::span<const std::uint8_t> data, int size);
    HBRUSH brush(COLORREF colour);
    Form* formOf(HWND window) const;
    void readDecimalSeparator();
    // Follows the keyboard focus: raises a form's activation when focus enters it while the
    // record names another form or none.
    void trackFocus();
    // One message through the dialog keys of its form, or to its window.
    void dispatch(MSG& message);
};

std::wstring toWide(std::string_view text);
std::string fromWide(const std::wstring& text);
COLORREF toColorRef(Color color);
Control* controlOf(HWND hwnd);

}  // namespace win
