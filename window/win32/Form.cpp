// A form's window on Win32: a top-level window of our own class, its children's colours and
// clicks, and modality by disabling the other windows around a nested loop.
#include <algorithm>

#include "window/win32/Platform.h"

#include <windowsx.h>  // after windows.h, which it needs

namespace win::native {
namespace {

// Each form is three nested windows: the top-level one, a viewport filling its client area, and a
// content window that is moved inside the viewport to scroll. formProc and panelProc find the
// form's Window record through a property on the root window, let commonMessage turn control
// notifications into report calls, and then handle what is their own. A size change runs from the
// form to the viewport, then through updateScrollBars to scrollTo, which keeps the scrolled
// position within range. A modal form goes through beginModal, runModalLoop, quitModalLoop and
// endModal in that order, sharing the list of disabled windows and the modalDone flag.
constexpr wchar_t kFormClass[] = L"CruceForm";
constexpr wchar_t kPanelClass[] = L"CrucePanel";
constexpr wchar_t kWindowProperty[] = L"CruceWindow";  // our own windows' record

// The colours of a label or an edit box, asked of its parent before it paints.
LRESULT paintColours(App& app, const Window& window, HDC dc, HWND child) {
    const Widget* widget = app.widgetOf(child);
    if (widget == nullptr) {
        return 0;
    }
    const ControlLayout& row = state::layoutOf(*widget->control);
    SetTextColor(dc, widget->textColor);
    // A label takes on the form's background; edit boxes and memos replace it with their own
    // colour, or the window colour where none is set.
    Color back = state::layoutOf(*window.form).background;
    if (row.kind == ControlKind::Edit || row.kind == ControlKind::Memo) {
        back = row.background.value_or(kWindowColor);
    }
    const COLORREF colour = toColorRef(back);
    SetBkColor(dc, colour);
    return reinterpret_cast<LRESULT>(app.brush(colour));
}

// What a form and a panel both answer: their children's colours and their buttons' clicks.
bool commonMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    App& app = *window.app;
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            result = paintColours(app, window, reinterpret_cast<HDC>(wParam),
                                  reinterpret_cast<HWND>(lParam));
            return result != 0;
        case WM_COMMAND:
            result = 0;
            // BN_CLICKED is 0, the same high word a menu command has, so the control's handle in
            // lParam is what tells a click from a menu.
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                if (Widget* button = app.widgetOf(reinterpret_cast<HWND>(lParam))) {
                    report::clicked(*button->control);
                }
                return true;
            }
            if (HIWORD(wParam) == EN_CHANGE && lParam != 0) {
                Widget* edit = app.widgetOf(reinterpret_cast<HWND>(lParam));
                // EN_CHANGE also comes when the program sets the text, which settingText marks so
                // that it is not reported as typing. Memos are not reported either, but their
                // notification still counts as handled.
                if (edit != nullptr && !edit->settingText &&
                    state::layoutOf(*edit->control).kind == ControlKind::Edit) {
                    report::edited(*edit->control);
                }
                return true;
            }
            if (lParam == 0 && LOWORD(wParam) == IDOK) {
                report::enterPressed(*window.form);  // Enter
                return true;
            }
            if (lParam == 0 && LOWORD(wParam) == IDCANCEL) {
                report::escapePressed(*window.form);  // Escape
                return true;
            }
            // Other commands without a control end here with result 0; other control notifications
            // go on to the default handling.
            return lParam == 0;
    }
    return false;
}

// Null until createWindow has set the property and again once Delete has removed it; the window
// procedures then fall back to DefWindowProcW.
Window* recordOf(HWND hwnd) {
    return static_cast<Window*>(GetPropW(hwnd, kWindowProperty));
}

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = recordOf(hwnd);
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (commonMessage(*window, message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
        // The form is told and the message ends here, since DefWindowProcW would destroy the
        // window at once. Destroying is left to Delete.
        case WM_CLOSE:
            report::closing(*window->form);
            return 0;
        case WM_SIZE:
            // Null until createWindow has made the viewport. Resizing it sends it a WM_SIZE of its
            // own, which brings the scroll bars up to date.
            if (window->viewport != nullptr) {
                SetWindowPos(window->viewport, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        case WM_ACTIVATE:
            // Activated, the window gives its focus: the focus enters the form, even where a
            // blocked window's focus goes nowhere.
            if (LOWORD(wParam) != WA_INACTIVE) {
                report::focusEntered(*window->app->application, window->form);
            }
            break;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of the command for itself, so they are masked off
            // before comparing: 0xF022 still counts as SC_MINIMIZE, 0xF020.
            if ((wParam & 0xFFF0) == SC_MINIMIZE && !report::mayMinimize(*window->form)) {
                return 0;
            }
            break;
        case WM_CONTEXTMENU: {
            // From a control without a menu of its own, or the form's background; -1 when the
            // keyboard asked.
            const bool byKeyboard = lParam == -1;
            // The macros keep the sign, which screens left of or above the primary one need: -200
            // read with LOWORD would become 65336.
            const std::optional<Point> at =
                byKeyboard
                    ? std::nullopt
                    : std::optional<Point>(Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (report::contextMenu(*window->form, at)) {
                return 0;
            }
            break;
        }
        case WM_DPICHANGED: {
            // Where the system puts the window at the new density, under the pointer of a
            // drag; the core then sizes it from that corner.
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            // Stored before the move, because SetWindowPos sends its messages before it returns
            // and whatever runs then should already read the new density.
            window->dpi = HIWORD(wParam);
            SetWindowPos(hwnd, nullptr, suggested.left, suggested.top,
                         suggested.right - suggested.left, suggested.bottom - suggested.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            report::scaleChanged(*window->form);
            return 0;
        }
        case WM_SETTINGCHANGE:
            // The setting's name may be absent, hence the null test, and it is compared by its
            // characters, not by its address.
            if (lParam != 0 && std::wstring(reinterpret_cast<const wchar_t*>(lParam)) == L"intl") {
                report::localeChanged(*window->app->application);
            }
            if (wParam == SPI_SETWORKAREA) {
                report::viewChanged(*window->app->application);
            }
            break;
        case WM_DISPLAYCHANGE:  // the screen turned or changed its resolution
            report::viewChanged(*window->app->application);
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The area the controls stand in, moved so that the viewport shows it from that corner.
void scrollTo(Window& window, Point to) {
    RECT shown;
    GetClientRect(window.viewport, &shown);
    to.left =
        std::max(0, std::min(to.left, window.contentSize.width - static_cast<int>(shown.right)));
    to.top =
        std::max(0, std::min(to.top, window.contentSize.height - static_cast<int>(shown.bottom)));
    window.scrolled = to;
    SetScrollPos(window.viewport, SB_HORZ, to.left, TRUE);
    SetScrollPos(window.viewport, SB_VERT, to.top, TRUE);
    SetWindowPos(window.content, nullptr, -to.left, -to.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The scroll bars for what the viewport shows of the area, each only where it needs one.
void updateScrollBars(Window& window) {
    if (window.contentSize == Size{}) {  // the client area itself: nothing scrolls
        ShowScrollBar(window.viewport, SB_BOTH, FALSE);
        RECT shown;
        GetClientRect(window.viewport, &shown);
        window.scrolled = {};
        SetWindowPos(window.content, nullptr, 0, 0, shown.right, shown.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A content 400 wide in a viewport 400 wide needs no horizontal bar, but a vertical bar of 17
    // pixels leaves 383 and then it does. The second pass measures again with the bars of the
    // first in place.
    for (int pass = 0; pass < 2; ++pass) {  // one bar can take the room that needs the other
        RECT shown;
        GetClientRect(window.viewport, &shown);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // The range includes its last value, so a width of 400 runs from 0 to 399. SetScrollInfo
        // hides a bar whose page covers the whole range.
        info.nMax = window.contentSize.width - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(0, shown.right));
        SetScrollInfo(window.viewport, SB_HORZ, &info, TRUE);
        info.nMax = window.contentSize.height - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(0, shown.bottom));
        SetScrollInfo(window.viewport, SB_VERT, &info, TRUE);
    }
    // Applied again to bring the old position into the new range: at 700 of a content 1000 high, a
    // viewport grown from 300 to 500 moves it back to 500.
    scrollTo(window, window.scrolled);
}

// A bar's arrows, its page areas and its thumb, as every scroll bar moves.
int barPosition(HWND viewport, int bar, WPARAM request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(viewport, bar, &info);
    constexpr int kLine = 24;
    switch (LOWORD(request)) {
        case SB_LINEUP:
            return info.nPos - kLine;
        case SB_LINEDOWN:
            return info.nPos + kLine;
        case SB_PAGEUP:
            return info.nPos - static_cast<int>(info.nPage);
        case SB_PAGEDOWN:
            return info.nPos + static_cast<int>(info.nPage);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The full 32-bit position under the thumb, where the message itself carries 16 bits.
            return info.nTrackPos;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            // The end of the range lies beyond the last position that can be scrolled to; scrollTo
            // cuts it down.
            return info.nMax;
    }
    // Requests that move nothing, such as the end of a scroll, keep the present position.
    return info.nPos;
}

// The viewport and the area inside it: the form's background, its children's colours and
// clicks, and the viewport's scrolling.
LRESULT areaMessage(Window& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (commonMessage(window, message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r,
                     window.app->brush(toColorRef(state::layoutOf(*window.form).background)));
            // Nonzero tells the system that the background is done, so that it does not erase it
            // again.
            return 1;
        }
        case WM_VSCROLL:
            scrollTo(window, {window.scrolled.left, barPosition(hwnd, SB_VERT, wParam)});
            return 0;
        case WM_HSCROLL:
            scrollTo(window, {barPosition(hwnd, SB_HORZ, wParam), window.scrolled.top});
            return 0;
        case WM_MOUSEWHEEL:
            // Over the content the message goes to DefWindowProcW, which hands it to the parent,
            // the viewport, and so it is handled once.
            if (hwnd == window.viewport) {
                // The raw delta, 120 for a full notch. Multiplying before dividing keeps finer
                // steps: 120 moves 72 pixels, three lines of 24, and 30 moves 18.
                const int notches = GET_WHEEL_DELTA_WPARAM(wParam);
                scrollTo(window, {window.scrolled.left,
                                  window.scrolled.top - notches * 3 * 24 / WHEEL_DELTA});
                return 0;
            }
            break;
        case WM_SIZE:
            // The content's own size changes must not come through here: updateScrollBars resizes
            // the content and would be called again from within itself.
            if (hwnd == window.viewport) {
                updateScrollBars(window);
            }
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One class serves the viewport, the content and the bevelled panels among the controls, told
// apart by their handles. A window that is none of these, such as a viewport still being created
// and not yet in the record, gets the default handling.
LRESULT CALLBACK panelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = recordOf(GetAncestor(hwnd, GA_ROOT));
    if (window != nullptr && (hwnd == window->viewport || hwnd == window->content)) {
        return areaMessage(*window, hwnd, message, wParam, lParam);
    }
    const Widget* panel = window != nullptr ? window->app->widgetOf(hwnd) : nullptr;
    if (panel == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (commonMessage(*window, message, wParam, lParam, result)) {
        return result;
    }
    if (message == WM_PAINT) {
        const ControlLayout& row = state::layoutOf(*panel->control);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT edge;
        GetClientRect(hwnd, &edge);
        FillRect(dc, &edge,
                 window->app->brush(toColorRef(state::layoutOf(*window->form).background)));
        // Picks one edge flag for each of the two bevels and 0 for none. Raised outside and
        // lowered inside gives BDR_RAISEDOUTER with BDR_SUNKENINNER.
        const auto bevel = [](Bevel b, UINT sunken, UINT raised) -> UINT {
            return b == Bevel::Lowered ? sunken : b == Bevel::Raised ? raised : 0;
        };
        DrawEdge(dc, &edge,
                 bevel(row.bevelOuter, BDR_SUNKENOUTER, BDR_RAISEDOUTER) |
                     bevel(row.bevelInner, BDR_SUNKENINNER, BDR_RAISEDINNER),
                 BF_RECT);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

// For creating panels among a form's controls; createWindow registers the class with panelProc.
const wchar_t* panelClassName() {
    return kPanelClass;
}

// Undoes createWindow in an order that matters. The window leaves the App's map first, so that
// beginModal no longer meets it. The property goes before DestroyWindow, whose messages then find
// no record and take the default handling. The record is freed last, since its handle is needed
// until then.
void Delete::operator()(Window* window) const {
    window->app->windows.erase(window->hwnd);
    RemovePropW(window->hwnd, kWindowProperty);
    DestroyWindow(window->hwnd);
    delete window;
}

namespace {

// A dialog border: a title bar with a close box, no minimise or maximise box.
struct Styles {
    DWORD style, exStyle;
};

// createWindow builds the window with these styles and designedClientSize measures the frame with
// them; the two must agree or a designed outer size would give the wrong client area.
Styles stylesOf(const FormLayout& layout) {
    if (layout.border == BorderStyle::Dialog) {
        return {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
    }
    return {WS_OVERLAPPEDWINDOW, 0};
}

}  // namespace

// A layout gives either a client size or, with a nonzero width, an outer size from which the frame
// is taken off.
Size designedClientSize(const FormLayout& layout) {
    if (layout.outerSize.width == 0) {
        return layout.clientSize;
    }
    const Styles styles = stylesOf(layout);
    // Adjusting an empty rectangle leaves the frame alone: (-8, -31, 8, 8) means 16 across and 39
    // down, so an outer size of 400 by 300 leaves 384 by 261.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, styles.style, FALSE, styles.exStyle);
    return {layout.outerSize.width - (frame.right - frame.left),
            layout.outerSize.height - (frame.bottom - frame.top)};
}

// Returns the window hidden and with no size; setClientRect and showWindow do the rest.
Own<Window> createWindow(Form& form) {
    App& app = state::nativeOf(form.application());
    const FormLayout& layout = state::layoutOf(form);
    registerClass(app.instance, kFormClass, formProc);
    registerClass(app.instance, kPanelClass, panelProc);
    const Styles styles = stylesOf(layout);
    Own<Window> window(new Window);
    window->app = &app;
    window->form = &form;
    window->hwnd = CreateWindowExW(styles.exStyle, kFormClass, toWide(layout.caption).c_str(),
                                   styles.style, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                                   nullptr, app.instance, nullptr);
    // Set before the viewport and the content are created, since panelProc looks for the record on
    // their root window.
    SetPropW(window->hwnd, kWindowProperty, window.get());
    app.windows[window->hwnd] = window.get();
    // The dialog keys go on into both, as into a dialog's own children.
    window->viewport = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                       window->hwnd, nullptr, app.instance, nullptr);
    window->content = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                      window->viewport, nullptr, app.instance, nullptr);
    // Asked once the window exists, as the density is that of the window.
    window->dpi = app.density.of(window->hwnd);
    SendMessageW(window->hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(app.font(pixelHeight(layout.font.points))), FALSE);
    if (!layout.icon.empty()) {
        SendMessageW(window->hwnd, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(app.icon(layout.icon, 32)));
    }
    return window;
}

// Without a position the window is centred on the primary screen; with one, its client area is put
// there. The size must be final before this, as the centring uses it and SWP_NOSIZE keeps it.
void showWindow(Window& window, std::optional<Point> client) {
    RECT r;
    GetWindowRect(window.hwnd, &r);
    int left = 0, top = 0;
    if (client) {
        const Rect now = clientRect(window);
        // Moves the outer corner by as much as the client corner is off: outer at 100, client at
        // 108 and 208 wanted gives 200, which puts the client at 208.
        left = r.left + client->left - now.left;
        top = r.top + client->top - now.top;
    } else {
        // Centred by the outer size, never with the corner off the screen.
        const int width = r.right - r.left, height = r.bottom - r.top;
        left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
        top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    }
    SetWindowPos(window.hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(window.hwnd, SW_SHOW);
    SetForegroundWindow(window.hwnd);
    // After ShowWindow, because a control in a hidden window is no place for the focus.
    if (window.focusOnShow != nullptr) {
        SetFocus(window.focusOnShow);
    }
}

void hideWindow(Window& window) {
    ShowWindow(window.hwnd, SW_HIDE);
}

// Takes the same way as the title bar's close box, and formProc has answered by the time this
// returns.
void requestClose(Window& window) {
    SendMessageW(window.hwnd, WM_CLOSE, 0, 0);
}

bool isVisible(const Window& window) {
    return IsWindowVisible(window.hwnd) != FALSE;
}

void activate(Window& window) {
    SetActiveWindow(window.hwnd);
}

// Blocks the App's other form windows and remembers which ones it blocked. Those already disabled
// are not listed, so nested modal forms each undo their own part: a second one shown from a first
// disables the first alone, and its end leaves the main form blocked.
void beginModal(Window& window, Window* owner) {
    // Owned by the window that showed it: it stays above it and goes with it.
    SetWindowLongPtrW(window.hwnd, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(owner != nullptr ? owner->hwnd : nullptr));
    window.disabled.clear();
    for (const auto& [hwnd, other] : window.app->windows) {
        if (other != &window && IsWindowEnabled(hwnd)) {
            EnableWindow(hwnd, FALSE);
            window.disabled.push_back(hwnd);
        }
    }
}

// Clears the flag on entry, so quitModalLoop has an effect only once the loop is running.
void runModalLoop(Window& window) {
    window.modalDone = false;
    runLoopUntil(*window.app, window.modalDone, nullptr);
    // The loop can also end without a close, when the application ends; the flag is then set here.
    window.modalDone = true;
}

namespace {

// Empties the list as well, so that quitModalLoop and endModal can both call it and the second
// call does nothing.
void enableBlocked(Window& window) {
    for (HWND other : window.disabled) {
        EnableWindow(other, TRUE);
    }
    window.disabled.clear();
}

}  // namespace

// The other windows are enabled again before the modal one is hidden: hidden first, it would
// leave the system no enabled window of ours to activate, and another program's would come up.
void quitModalLoop(Window& window) {
    window.modalDone = true;
    enableBlocked(window);
}

void endModal(Window& window) {
    enableBlocked(window);  // where the application's end, not a close, left the loop
    window.app->lastFocus = GetFocus();
}

int deviceScale(const Window& window) {
    // In percent: 144 dots per inch against the default of 96 gives 150.
    return MulDiv(100, static_cast<int>(window.dpi), USER_DEFAULT_SCREEN_DPI);
}

Point scrollPosition(const Window& window) {
    return window.scrolled;
}

void scrollToTop(Window& window) {
    scrollTo(window, {0, 0});
}

// A page is the viewport's height, as updateScrollBars last set it on the bar; scrollTo stops the
// move at either end.
void scrollByPage(Window& window, int pages) {
    scrollTo(window, {window.scrolled.left,
                      barPosition(window.viewport, SB_VERT, pages > 0 ? SB_PAGEDOWN : SB_PAGEUP)});
}

// The client area in screen coordinates. Both corners are mapped in one call, so the size carries
// over with the position.
Rect clientRect(const Window& window) {
    RECT r;
    GetClientRect(window.hwnd, &r);
    MapWindowPoints(window.hwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The widths of the frame on the four sides: an outer left of 100 and right of 500 around a client
// at 108, 384 wide, give 8 on the left and 500 - 108 - 384 = 8 on the right.
Margins frameWidths(const Window& window) {
    RECT outer;
    GetWindowRect(window.hwnd, &outer);
    const Rect inner = clientRect(window);
    return {inner.left - outer.left, inner.top - outer.top, outer.right - inner.left - inner.width,
            outer.bottom - inner.top - inner.height};
}

Rect workArea(const Window& window) {
    // The work area of the monitor the window is on, or of the nearest one if it is on none. Its
    // corner need not be 0, 0 and can be negative.
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window.hwnd, MONITOR_DEFAULTTONEAREST), &info);
    const RECT& r = info.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void setClientRect(Window& window, Rect client) {
    RECT r{client.left, client.top, client.left + client.width, client.top + client.height};
    window.app->density.adjust(r, window.hwnd, window.dpi);
    SetWindowPos(window.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame drawn may keep another density than the one asked for (Wine's does): set the
    // window again by what the client area came out as.
    const Rect got = clientRect(window);
    // Corrects once by the difference. If a client at 100 and 400 wide was asked for with an outer
    // left of 92 and width of 416, and came out at 102 and 396 wide, the second call uses 90 and
    // 420.
    if (got != client) {
        SetWindowPos(window.hwnd, nullptr, r.left + client.left - got.left,
                     r.top + client.top - got.top, r.right - r.left + client.width - got.width,
                     r.bottom - r.top + client.height - got.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Scrolls as little as shows the focused control with a margin around it. While a mouse button is
// down nothing moves, since the control would slide away under the pointer in the middle of a
// click. Windows outside the content are left alone.
void App::bringIntoView(Window& window, HWND focused) {
    if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 ||
        IsChild(window.content, focused) == FALSE) {
        return;
    }
    constexpr int kMargin = 8;
    RECT r;
    GetWindowRect(focused, &r);
    // In the content's own coordinates, which do not depend on how far it is scrolled and so
    // compare directly with the scroll position.
    MapWindowPoints(HWND_DESKTOP, window.content, reinterpret_cast<POINT*>(&r), 2);
    RECT shown;
    GetClientRect(window.viewport, &shown);
    // The new position along one axis. With 200 in view from 100, a control from 50 to 70 lies
    // before it and gives 42. From 0, one from 300 to 320 lies beyond and gives 328 - 200 = 128.
    // One from 300 to 600 is too long to fit, and the minimum picks 292 over 408, so that its
    // start shows.
    const auto along = [](int at, int low, int high, int length) {
        if (low - kMargin < at) {
            return low - kMargin;
        }
        if (high + kMargin > at + length) {
            return std::min(high + kMargin - length, low - kMargin);
        }
        return at;
    };
    scrollTo(window, {along(window.scrolled.left, r.left, r.right, shown.right),
                      along(window.scrolled.top, r.top, r.bottom, shown.bottom)});
}

// An empty size means that the content follows the viewport; updateScrollBars then sizes it. Any
// other size is set first, as the bars and the scroll position depend on it.
void setContentSize(Window& window, Size content) {
    window.contentSize = content;
    if (content != Size{}) {
        SetWindowPos(window.content, nullptr, 0, 0, content.width, content.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    updateScrollBars(window);
}

int scrollBarWidth(const Window&) {
    return GetSystemMetrics(SM_CXVSCROLL);
}

bool touchScreen(const Window&) {
    return GetSystemMetrics(SM_MAXIMUMTOUCHES) > 0;
}

bool placesWindows(const Window&) {
    return true;
}

void setTitle(Window& window, std::string_view title) {
    SetWindowTextW(window.hwnd, toWide(title).c_str());
}

// Returns the index of the chosen entry, or -1 when the menu closes without a choice and nothing
// has set menuChoice meanwhile. It blocks while the menu is open, and messages are still handled
// during that time.
int showMenu(Window& window, const std::vector<std::string>& entries, std::optional<Point> at) {
    App& app = *window.app;
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The ids start at 1, because TrackPopupMenu returns 0 for no choice. The third entry has
        // id 3 and is returned as index 2.
        AppendMenuW(menu, MF_STRING, i + 1, toWide(entries[i]).c_str());
    }
    POINT where{};
    if (at) {
        where = {at->left, at->top};
    } else {
        // By the focused control, or the window's middle.
        HWND by = GetFocus();
        // The focus may be nowhere or in another of the thread's windows; the menu then opens over
        // this window instead.
        if (by == nullptr || GetAncestor(by, GA_ROOT) != window.hwnd) {
            by = window.hwnd;
        }
        RECT r;
        GetWindowRect(by, &r);
        where = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Set before the menu opens and cleared before it is destroyed, so that the App never holds
    // the handle of a destroyed menu.
    app.menu = menu;
    app.menuChoice = -1;
    const int id =
        static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                        where.x, where.y, 0, window.hwnd, nullptr));
    app.menu = nullptr;
    DestroyMenu(menu);
    return id > 0 ? id - 1 : app.menuChoice;
}

// The tab order is the order of the children: the stops first, in their designed order.
void setTabOrder(Window&, const std::vector<Widget*>& stops) {
    // The first stop goes to the top and each further one directly behind the one before: A, B and
    // C end up in that order, with the remaining children after them. Dialog keys walk the
    // children in this order.
    HWND after = HWND_TOP;
    for (const Widget* stop : stops) {
        SetWindowLongW(stop->hwnd, GWL_STYLE, GetWindowLongW(stop->hwnd, GWL_STYLE) | WS_TABSTOP);
        SetWindowPos(stop->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = stop->hwnd;
    }
}

}  // namespace win::native
