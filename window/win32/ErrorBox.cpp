// The default error box on Win32: the system's message box for a message that fits, and for
// one too long for the screen a box of the same look (stop icon, the title as caption, one OK)
// whose scrolling area lays out and paints only the lines in view, so that it shows at once.
#include <algorithm>
#include <limits>
#include <memory>

#include "window/win32/Platform.h"

namespace win::native {
namespace {

// Shows an error message and returns once the user has dismissed it. showErrorBox picks the path:
// a text that fits goes to MessageBoxW, the rest to showLongBox, which breaks the text into lines
// once, builds the window and runs a nested loop until boxProc sets the closed flag. The state of
// that box is a LongBox on showLongBox's stack, found by both window procedures through a property
// on the root window. The property must therefore be set before the area is scrolled or painted
// and removed before the box is destroyed. textWidth and screenWidth supply measurements for a
// caller.
constexpr wchar_t kBoxClass[] = L"CruceErrorBox";
constexpr wchar_t kAreaClass[] = L"CruceMessageText";
constexpr wchar_t kBoxProperty[] = L"CruceErrorBox";

RECT workArea() {
    // Filled with the primary screen's full size first, so that a failed query still leaves a
    // usable rectangle.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The text as lines that fit the area's width, broken anywhere and at line breaks.
struct LongBox {
    // The lines are offsets into this string, so it must not change once layOut has run.
    std::wstring text;
    std::vector<std::pair<int, int>> lines;  // start, length
    // Borrowed from the App: the box selects it but does not delete it.
    HFONT font = nullptr;
    // scrollTo divides by this, so it must never be zero; layOut replaces it with the font's real
    // height.
    int lineHeight = 16;
    int top = 0;  // the first line in view
    bool closed = false;

    // Walks the text once and records a start and a length per line without copying any text. For
    // "ab\n\ncd" with room to spare it gives (0,2), (3,0) and (4,2): the breaks themselves belong
    // to no line. The font to paint with must already be selected into the DC, or the widths would
    // not match what WM_PAINT draws.
    void layOut(HDC dc, int width) {
        const int length = static_cast<int>(text.size());
        for (int start = 0; start < length;) {
            // With no further break find returns npos, which the minimum turns into the end of the
            // text.
            const int end =
                static_cast<int>(std::min<std::size_t>(text.find(L'\n', start), text.size()));
            if (end == start) {
                // An empty line is kept with length 0, so that blank lines still take up a row.
                lines.emplace_back(start, 0);
                start = end + 1;
                continue;
            }
            int fit = 0;
            SIZE size;
            // At most 1024 characters are measured at a time, so one line's cost stays bounded
            // even where the text runs on without a break.
            GetTextExtentExPointW(dc, text.c_str() + start, std::min(end - start, 1024), width,
                                  &fit, nullptr, &size);
            // Even when not one character fits the width, one is taken; with a fit of 0 start
            // would never advance and the loop would not end.
            fit = std::max(fit, 1);
            lines.emplace_back(start, fit);
            start += fit;
            if (start == end) {
                ++start;  // the line break itself
            }
        }
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        lineHeight = metrics.tmHeight;
    }
};

// Works for the box and for its children, since GA_ROOT leads from either to the window that
// carries the property. It gives null while the property is not set, as during the box's creation
// and after its removal.
LongBox* boxOf(HWND hwnd) {
    return static_cast<LongBox*>(GetPropW(GetAncestor(hwnd, GA_ROOT), kBoxProperty));
}

// Takes any line number and limits it so that the last page stays full: with 100 lines and 20
// shown, top goes no further than 80. With fewer lines than fit, the upper limit becomes 0 rather
// than negative, which std::clamp needs. At least one line counts as shown, even in an area lower
// than a line.
void scrollTo(HWND area, LongBox& box, int line) {
    RECT client;
    GetClientRect(area, &client);
    const int shown = std::max(1, static_cast<int>(client.bottom / box.lineHeight));
    box.top = std::clamp(line, 0, std::max(0, static_cast<int>(box.lines.size()) - shown));
    SCROLLINFO info{
        sizeof info, SIF_ALL, 0, static_cast<int>(box.lines.size()) - 1, static_cast<UINT>(shown),
        box.top,     0};
    SetScrollInfo(area, SB_VERT, &info, TRUE);
    InvalidateRect(area, nullptr, TRUE);
}

LRESULT CALLBACK areaProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LongBox* box = boxOf(hwnd);
    if (box == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    switch (message) {
        // The area window was created with an empty caption, so the message itself is served from
        // the LongBox to whoever asks for the window's text.
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(box->text.size());
        case WM_GETTEXT: {
            const std::size_t room = wParam;
            if (room == 0) {
                return 0;
            }
            // The room includes the closing null: with room for 5 and a text of 10, 4 characters
            // are copied and 4 is returned.
            const std::size_t copied = std::min(room - 1, box->text.size());
            std::copy_n(box->text.c_str(), copied, reinterpret_cast<wchar_t*>(lParam));
            reinterpret_cast<wchar_t*>(lParam)[copied] = L'\0';
            return static_cast<LRESULT>(copied);
        }
        case WM_VSCROLL: {
            SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
            GetScrollInfo(hwnd, SB_VERT, &info);
            int line = box->top;
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    --line;
                    break;
                case SB_LINEDOWN:
                    ++line;
                    break;
                case SB_PAGEUP:
                    line -= static_cast<int>(info.nPage);
                    break;
                case SB_PAGEDOWN:
                    line += static_cast<int>(info.nPage);
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    // Read from GetScrollInfo because the message itself carries just 16 bits of
                    // the position, too few for a text of more than 65535 lines.
                    line = info.nTrackPos;
                    break;
                case SB_TOP:
                    line = 0;
                    break;
                case SB_BOTTOM:
                    // One past the last line; scrollTo brings it back to the last full page.
                    line = static_cast<int>(box->lines.size());
                    break;
            }
            scrollTo(hwnd, *box, line);
            return 0;
        }
        case WM_MOUSEWHEEL:
            // A wheel turned away from the user gives a positive delta and moves towards the
            // start: one notch of 120 takes 3 lines off top.
            scrollTo(hwnd, *box, box->top - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            HGDIOBJ old = SelectObject(dc, box->font);
            SetBkMode(dc, TRANSPARENT);
            RECT client;
            GetClientRect(hwnd, &client);
            // Starts at the first line in view and stops below the client area, so the cost
            // depends on the area's height and not on the text's length. A last line that is
            // partly in view is still drawn.
            for (int i = box->top, y = 0;
                 i < static_cast<int>(box->lines.size()) && y < client.bottom;
                 ++i, y += box->lineHeight) {
                TextOutW(dc, 0, y, box->text.c_str() + box->lines[i].first, box->lines[i].second);
            }
            SelectObject(dc, old);
            EndPaint(hwnd, &paint);
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK boxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LongBox* box = boxOf(hwnd);
    if (box != nullptr &&
        (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDOK))) {
        // Closing just raises the flag that ends showLongBox's loop. Passed on to DefWindowProcW,
        // WM_CLOSE would destroy the window while showLongBox still uses it.
        box->closed = true;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The system's own word for the OK button, as its message box says it.
std::wstring okCaption() {
    using GetString = LPCWSTR(WINAPI*)(UINT);
    // Looked up at run time, so that a system without this export falls back to "OK" instead of
    // failing to load the program.
    const auto get = reinterpret_cast<GetString>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "MB_GetString")));
    // The strings are counted from 0 and the button ids from 1, so IDOK, which is 1, asks for
    // string 0.
    const LPCWSTR word = get != nullptr ? get(IDOK - 1) : nullptr;
    return word != nullptr ? word : L"OK";
}

void showLongBox(App& app, const std::wstring& caption, const std::wstring& text) {
    registerClass(app.instance, kBoxClass, boxProc);
    registerClass(app.instance, kAreaClass, areaProc);
    LongBox box;
    box.text = text;
    box.font = app.errorBoxFont();
    const RECT screen = workArea();
    const int areaWidth = static_cast<int>(screen.right - screen.left) / 2;
    {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, box.font);
        // The scroll bar takes its width from the client area, so the lines are broken for what
        // remains beside it.
        box.layOut(dc, areaWidth - GetSystemMetrics(SM_CXVSCROLL));
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
    }
    const int margin = 12, icon = GetSystemMetrics(SM_CXICON);
    // As high as the lines plus one spare, up to half the work area: 10 lines of 16 pixels give
    // 176.
    const int areaHeight = std::min(static_cast<int>(screen.bottom - screen.top) / 2,
                                    static_cast<int>(box.lines.size() + 1) * box.lineHeight);
    RECT client{0, 0, margin + icon + margin + areaWidth + margin,
                margin + areaHeight + margin + 23 + margin};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AdjustWindowRectEx(&client, style, FALSE, WS_EX_DLGMODALFRAME);
    const int width = client.right - client.left, height = client.bottom - client.top;

    // Modal to the whole task, as the system's box with MB_TASKMODAL is.
    std::vector<HWND> disabled;
    // Collected before the box exists, so the box cannot disable itself. Windows already disabled
    // are left out; otherwise the end of this box would enable a window that another modal one
    // still blocks.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM list) -> BOOL {
            if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled));
    for (HWND other : disabled) {
        EnableWindow(other, FALSE);
    }

    // Created without WS_VISIBLE, so that it appears with its children in place and its text
    // scrolled to the start.
    const HWND hwnd = CreateWindowExW(
        WS_EX_DLGMODALFRAME, kBoxClass, caption.c_str(), style,
        screen.left + std::max(0, (static_cast<int>(screen.right - screen.left) - width) / 2),
        screen.top + std::max(0, (static_cast<int>(screen.bottom - screen.top) - height) / 2),
        width, height, nullptr, nullptr, app.instance, nullptr);
    // From here on the window procedures find the box; the messages sent during creation took the
    // default handling.
    SetPropW(hwnd, kBoxProperty, &box);
    HFONT font = box.font;
    const HWND stop = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON, margin,
                                      margin, icon, icon, hwnd, nullptr, app.instance, nullptr);
    SendMessageW(stop, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
    const HWND area = CreateWindowExW(0, kAreaClass, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                      margin + icon + margin, margin, areaWidth, areaHeight, hwnd,
                                      nullptr, app.instance, nullptr);
    const int boxWidth = margin + icon + margin + areaWidth + margin;
    const HWND ok = CreateWindowExW(
        0, L"BUTTON", okCaption().c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        (boxWidth - 75) / 2, margin + areaHeight + margin, 75, 23, hwnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), app.instance, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Sets the scroll bar's range and page for the first time, which needs both the property and
    // the area's final size.
    scrollTo(area, box, 0);
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetFocus(ok);

    runLoopUntil(app, box.closed, hwnd);
    box.closed = true;

    // Enabled before the box is destroyed, so that the system has a window of this thread to
    // activate next.
    for (HWND other : disabled) {
        EnableWindow(other, TRUE);
    }
    // Removed first, because DestroyWindow sends further messages and these must not reach a
    // LongBox that is about to go out of scope.
    RemovePropW(hwnd, kBoxProperty);
    DestroyWindow(hwnd);
}

}  // namespace

// A text longer than any screen is wide needs no measuring: a few thousand characters of any
// font are wider than a screen.
int textWidth(App& app, std::string_view text) {
    constexpr std::size_t kWiderThanAnyScreen = 4096;
    const std::wstring wide = toWide(text);
    if (wide.size() > kWiderThanAnyScreen) {
        return std::numeric_limits<int>::max();
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, app.errorBoxFont());
    // Zeroed, so that a failed measurement yields a width of 0 rather than a random one.
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

int screenWidth(const App&) {
    const RECT area = workArea();
    return static_cast<int>(area.right - area.left);
}

// The system's own box, at the system's size: Windows scales it with the display.
void showErrorBox(App& app, const std::string& caption, const std::string& text, bool fits,
                  int /*zoom*/, const Form* of) {
    if (!fits) {
        showLongBox(app, toWide(caption), toWide(text));
        return;
    }
    // A system message box: it disables the task's windows while it shows, and is no form.
    const Form* main = of != nullptr && of->isVisible() ? of : app.application->mainForm();
    const HWND owner = main != nullptr ? state::nativeOf(*main).hwnd : nullptr;
    MessageBoxW(owner, toWide(text).c_str(), toWide(caption).c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace win::native
