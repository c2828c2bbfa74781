// The controls' windows on Win32: STATIC labels and pictures, EDIT boxes and memos, BUTTONs and
// a panel of our own class.
#include <algorithm>

#include "window/win32/Accessible.h"
#include "window/win32/Platform.h"

namespace win::native {

const wchar_t* panelClassName();

namespace {

// A screen reader asks the control's window for its accessible object: ours, with the name and
// description the core gives it.
LRESULT CALLBACK accessibleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        auto& widget = *reinterpret_cast<Widget*>(data);
        if (widget.accessible == nullptr) {
            const Control& c = *widget.control;
            widget.accessible = Accessible::create(hwnd, toWide(state::accessibleNameOf(c)),
                                                   toWide(state::accessibleDescriptionOf(c)));
        }
        if (widget.accessible != nullptr) {
            return LresultFromObject(IID_IAccessible, wParam, widget.accessible);
        }
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}
constexpr UINT_PTR kAccessibleId = 2;

// Tab leaves a memo as it leaves any other control: the memo does not ask for it.
LRESULT CALLBACK memoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
    }
    return result;
}

struct Kind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

Kind kindOf(const ControlLayout& row) {
    const DWORD readOnly = row.readOnly ? ES_READONLY : 0;
    const DWORD edge = row.border ? WS_EX_CLIENTEDGE : 0;
    switch (row.kind) {
        case ControlKind::Label:
            return {
                L"STATIC",
                static_cast<DWORD>(SS_LEFT | SS_NOPREFIX | (row.wordWrap ? 0 : SS_LEFTNOWORDWRAP)),
                0};
        case ControlKind::Edit:
            return {L"EDIT", ES_AUTOHSCROLL | readOnly, edge};
        case ControlKind::Memo:
            return {L"EDIT",
                    ES_MULTILINE | ES_AUTOVSCROLL | readOnly | (row.scrollBars ? WS_VSCROLL : 0) |
                        (row.scrollBars && !row.wordWrap ? WS_HSCROLL | ES_AUTOHSCROLL : 0),
                    edge};
        case ControlKind::Button:
            return {L"BUTTON", static_cast<DWORD>(row.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                    0};
        case ControlKind::Panel:
            return {panelClassName(), WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT};
        case ControlKind::Picture:
            return {L"STATIC", SS_ICON | SS_REALSIZECONTROL, 0};
        case ControlKind::Canvas:
            return {nullptr, 0, 0};  // our own class
    }
    return {L"STATIC", 0, 0};
}

// Windows' edit control shows a text too wide for it from its first character and cuts its
// end, where a parent's row loses its last bit: a single-line box keeps margins of a pixel or
// two, as the designed bitmap face had them, and takes its font a pixel or two smaller where
// its text would not fit otherwise (the outline faces run a little wider at the zoom steps).
void fitEdit(Widget& widget) {
    App& app = *widget.app;
    // Two pixels inside a box's edge, as Qt's line edit has them; one where no edge is drawn.
    const int margin =
        std::max(1, widget.fontPixels / 16) * (state::layoutOf(*widget.control).border ? 2 : 1);
    RECT client;
    GetClientRect(widget.hwnd, &client);
    const std::wstring text = windowText(widget.hwnd);
    HDC dc = GetDC(widget.hwnd);
    HGDIOBJ old = SelectObject(dc, app.font(widget.fontPixels));
    int pixels = widget.fontPixels;
    // No character is narrower than a fifth of the em: a text longer than that would fill the
    // box even at the smallest size tried, and it is not measured (a long one takes a while).
    const bool mayFit =
        static_cast<long long>(text.size()) * widget.fontPixels * 3 <= 20LL * client.right;
    for (; mayFit && pixels > widget.fontPixels * 3 / 4; --pixels) {
        SelectObject(dc, app.font(pixels));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        if (extent.cx + 2 * margin <= client.right) {
            break;
        }
    }
    SelectObject(dc, old);
    ReleaseDC(widget.hwnd, dc);
    if (pixels != widget.shownPixels) {
        widget.shownPixels = pixels;
        SendMessageW(widget.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(app.font(pixels)), TRUE);
    }
    // Set only when they change: the control lays its whole text out again for new ones.
    if (SendMessageW(widget.hwnd, EM_GETMARGINS, 0, 0) != MAKELRESULT(margin, margin)) {
        SendMessageW(widget.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
}

// A memo's line breaks are the platform's pair.
std::wstring withBreaks(std::string_view text, const wchar_t* lineBreak) {
    std::wstring converted;
    for (const wchar_t c : toWide(text)) {
        if (c == L'\n') {
            converted += lineBreak;
        } else {
            converted += c;
        }
    }
    return converted;
}

}  // namespace

void Delete::operator()(Widget* widget) const {
    widget->app->widgets.erase(widget->hwnd);
    RemoveWindowSubclass(widget->hwnd, accessibleProc, kAccessibleId);  // its window goes later
    if (widget->accessible != nullptr) {
        widget->accessible->Release();  // a screen reader may hold it a while yet
    }
    delete widget;
}

Own<Widget> createWidget(Control& control, Window& window, Widget* parent) {
    App& app = *window.app;
    const ControlLayout& row = state::layoutOf(control);
    Kind kind = kindOf(row);
    if (row.kind == ControlKind::Canvas) {
        kind.windowClass = canvasClassName(app.instance);
    }
    Own<Widget> widget(new Widget);
    widget->app = &app;
    widget->control = &control;
    widget->textColor = toColorRef(state::fontOf(control).color);
    const int id = 100 + static_cast<int>(app.widgets.size());
    // Placed, sized and given its font by the core, at the window's density.
    widget->hwnd =
        CreateWindowExW(kind.exStyle, kind.windowClass, L"", WS_CHILD | WS_VISIBLE | kind.style, 0,
                        0, 0, 0, parent != nullptr ? parent->hwnd : window.content,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), app.instance, nullptr);
    app.widgets[widget->hwnd] = widget.get();
    SetWindowSubclass(widget->hwnd, accessibleProc, kAccessibleId,
                      reinterpret_cast<DWORD_PTR>(widget.get()));
    if (row.kind == ControlKind::Edit) {
        SendMessageW(widget->hwnd, EM_SETLIMITTEXT, 0, 0);  // no limit but memory's
    } else if (row.kind == ControlKind::Memo) {
        SetWindowSubclass(widget->hwnd, memoProc, 1, 0);
        // Tab stops about 80 pixels apart at the designed font, as on the other back end, in
        // units that follow the font.
        int tabStop = 52;
        SendMessageW(widget->hwnd, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    } else if (row.kind == ControlKind::Canvas) {
        SetWindowLongPtrW(widget->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(widget.get()));
    } else if (row.kind == ControlKind::Picture) {
        SendMessageW(widget->hwnd, STM_SETICON, reinterpret_cast<WPARAM>(app.icon(row.picture, 32)),
                     0);
    }
    return widget;
}

void setText(Widget& widget, std::string_view text) {
    const ControlKind kind = state::layoutOf(*widget.control).kind;
    if (kind == ControlKind::Panel || kind == ControlKind::Picture || kind == ControlKind::Canvas) {
        return;
    }
    widget.settingText = true;
    SetWindowTextW(widget.hwnd, withBreaks(text, L"\r\n").c_str());
    widget.settingText = false;
    if (kind == ControlKind::Edit) {
        fitEdit(widget);
    }
}

std::string text(const Widget& widget) {
    std::wstring held = windowText(widget.hwnd);
    std::erase(held, L'\r');  // a memo's breaks, back to one character each
    return fromWide(held);
}

void setFontColor(Widget& widget, Color color) {
    widget.textColor = toColorRef(color);
    InvalidateRect(widget.hwnd, nullptr, TRUE);
}

// An accessible object made later takes the description from the core.
void setAccessibleDescription(Widget& widget, std::string_view description) {
    if (widget.accessible != nullptr) {
        widget.accessible->setDescription(toWide(description));
    }
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, widget.hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void setEnabled(Widget& widget, bool enabled) {
    EnableWindow(widget.hwnd, enabled ? TRUE : FALSE);
}

Size measureLine(const Widget& widget, std::string_view text) {
    return measureLineAt(widget, text, pixelHeight(state::fontOf(*widget.control).points));
}

Size measureLineAt(const Widget& widget, std::string_view text, int fontPixels) {
    HDC dc = GetDC(widget.hwnd);
    HGDIOBJ old = SelectObject(dc, widget.app->font(fontPixels));
    const std::wstring wide = toWide(text);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(widget.hwnd, dc);
    return {size.cx, metrics.tmHeight};
}

int wrappedHeight(const Widget& widget, int width) {
    HDC dc = GetDC(widget.hwnd);
    HGDIOBJ old = SelectObject(dc, widget.app->font(widget.fontPixels));
    const std::wstring text = windowText(widget.hwnd);
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(widget.hwnd, dc);
    return r.bottom;
}

void resize(Widget& widget, Size size) {
    SetWindowPos(widget.hwnd, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void place(Widget& widget, Rect rect, int fontPixels) {
    const bool edit = state::layoutOf(*widget.control).kind == ControlKind::Edit;
    widget.fontPixels = fontPixels;
    if (!edit && fontPixels != widget.shownPixels) {
        widget.shownPixels = fontPixels;
        SendMessageW(widget.hwnd, WM_SETFONT,
                     reinterpret_cast<WPARAM>(widget.app->font(fontPixels)), TRUE);
    }
    const bool label = state::layoutOf(*widget.control).kind == ControlKind::Label;
    RECT before{};
    if (label) {
        GetWindowRect(widget.hwnd, &before);
        MapWindowPoints(HWND_DESKTOP, GetParent(widget.hwnd), reinterpret_cast<POINT*>(&before), 2);
    }
    SetWindowPos(widget.hwnd, nullptr, rect.left, rect.top, rect.width, rect.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (edit) {
        fitEdit(widget);
    }
    if (label) {
        // A label stands on its parent's background: where it was and where it is are painted
        // again, background first, or a caption wrapped to another width shows over the old.
        const RECT after{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
        RECT both;
        UnionRect(&both, &before, &after);
        RedrawWindow(GetParent(widget.hwnd), &both, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

Point position(const Widget& widget) {
    RECT r;
    GetWindowRect(widget.hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(widget.hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top};
}

Size size(const Widget& widget) {
    RECT r;
    GetWindowRect(widget.hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

bool hasFocus(const Widget& widget) {
    return GetFocus() == widget.hwnd;
}

// The system keeps one focus per thread, moved at once.
bool isFocusOfItsWindow(const Widget& widget) {
    return GetFocus() == widget.hwnd;
}

void bringIntoView(Widget& widget) {
    if (Window* window = widget.app->windowOf(widget.hwnd)) {
        widget.app->bringIntoView(*window, widget.hwnd);
    }
}

// A window not yet shown takes the focus when it shows.
void focus(Widget& widget) {
    Window* window = widget.app->windowOf(widget.hwnd);
    if (window != nullptr && !IsWindowVisible(window->hwnd)) {
        window->focusOnShow = widget.hwnd;
        return;
    }
    SetFocus(widget.hwnd);
}

void click(Widget& widget) {
    SendMessageW(widget.hwnd, BM_CLICK, 0, 0);
}

}  // namespace win::native
