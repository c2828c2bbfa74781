#include <algorithm>

#include "Backend.h"
#include "window/Common.h"
#include "window/Window.h"

namespace win {

const wchar_t* panelClassName();

namespace {

HWND parentWindow(Form& form, const ControlLayout& layout) {
    if (!layout.parent.empty()) {
        for (const auto& control : form.controls()) {
            if (control->name() == layout.parent) {
                return control->impl().hwnd;
            }
        }
    }
    return form.impl().hwnd;
}

// Creates the control's window at its designed place, in its font, and ties it to the control.
HWND create(Control& control, const ControlLayout& layout, const wchar_t* windowClass, DWORD style,
            DWORD exStyle, std::string_view text) {
    Form& form = control.form();
    Control::Impl& impl = control.impl();
    impl.font = layout.font.value_or(form.impl().layout.font);
    impl.background = layout.background;
    impl.designed = {layout.width, layout.height};
    impl.wordWrap = layout.wordWrap;
    impl.id = 100 + static_cast<int>(form.controls().size());
    if (layout.tabOrder >= 0 && layout.kind != ControlKind::Label &&
        layout.kind != ControlKind::Panel && layout.kind != ControlKind::Picture) {
        style |= WS_TABSTOP;
    }
    impl.hwnd = CreateWindowExW(exStyle, windowClass, toWide(text).c_str(),
                                WS_CHILD | WS_VISIBLE | style, layout.left, layout.top,
                                layout.width, layout.height, parentWindow(form, layout),
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(impl.id)),
                                form.application().impl().instance, nullptr);
    SetWindowLongPtrW(impl.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    SendMessageW(impl.hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(form.application().impl().font(impl.font.points)), FALSE);
    return impl.hwnd;
}

std::wstring windowText(HWND hwnd) {
    std::wstring text(GetWindowTextLengthW(hwnd), L'\0');
    GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

// A label's size follows its caption; an empty caption measures as one space. One designed to
// wrap over several lines keeps its width and grows downwards.
void autoSize(const Control::Impl& impl) {
    HDC dc = GetDC(impl.hwnd);
    HGDIOBJ old = SelectObject(dc, impl.form->application().impl().font(impl.font.points));
    std::wstring text = windowText(impl.hwnd);
    if (text.empty()) {
        text = L" ";
    }
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SIZE size{};
    if (impl.wordWrap && impl.designed.height >= 2 * metrics.tmHeight) {
        RECT r{0, 0, impl.designed.width, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        size = {impl.designed.width, r.bottom};
    } else {
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        size.cy = metrics.tmHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(impl.hwnd, dc);
    SetWindowPos(impl.hwnd, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tab leaves a memo as it leaves any other control: the memo does not ask for it.
LRESULT CALLBACK memoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS);
    }
    return result;
}

void applyLines(const Control::Impl& impl) {
    SetWindowTextW(impl.hwnd, toWide(common::joinLines(impl.lines, "\r\n")).c_str());
}

}  // namespace

Control* controlOf(HWND hwnd) {
    wchar_t windowClass[32] = {};
    GetClassNameW(hwnd, windowClass, 32);
    if (GetWindowLongPtrW(hwnd, GWLP_USERDATA) == 0 || std::wstring(windowClass) == L"CruceForm") {
        return nullptr;
    }
    return reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

Control::Control(Form& form, const ControlLayout& layout) : impl_(std::make_unique<Impl>()) {
    impl_->form = &form;
    impl_->name = std::string(layout.name);
    impl_->kind = layout.kind;
}

Control::~Control() = default;

Point Control::position() const {
    RECT r;
    GetWindowRect(impl_->hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(impl_->hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top};
}

Size Control::size() const {
    RECT r;
    GetWindowRect(impl_->hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

bool Control::hasFocus() const {
    return GetFocus() == impl_->hwnd;
}
void Control::setFocus() {
    SetFocus(impl_->hwnd);
}
void Control::setAccessibleDescription(std::string_view /*description*/) {}

Label::Label(Form& form, const ControlLayout& layout) : Control(form, layout) {
    create(*this, layout, L"STATIC",
           SS_LEFT | SS_NOPREFIX | (layout.wordWrap ? 0 : SS_LEFTNOWORDWRAP), 0, layout.text);
    autoSize(impl());
}

std::string Label::caption() const {
    return fromWide(windowText(impl().hwnd));
}

void Label::setCaption(std::string_view caption) {
    SetWindowTextW(impl().hwnd, toWide(caption).c_str());
    autoSize(impl());
}

void Label::setFontColor(Color color) {
    impl().font.color = color;
    InvalidateRect(impl().hwnd, nullptr, TRUE);
}

Edit::Edit(Form& form, const ControlLayout& layout) : Control(form, layout) {
    HWND edit = create(*this, layout, L"EDIT", ES_AUTOHSCROLL | (layout.readOnly ? ES_READONLY : 0),
                       layout.border ? WS_EX_CLIENTEDGE : 0, layout.text);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);  // no limit but memory's
}

std::string Edit::text() const {
    return fromWide(windowText(impl().hwnd));
}

void Edit::setText(std::string_view text) {
    SetWindowTextW(impl().hwnd, toWide(text).c_str());
}

Memo::Memo(Form& form, const ControlLayout& layout) : Control(form, layout) {
    HWND memo = create(*this, layout, L"EDIT",
                       ES_MULTILINE | ES_AUTOVSCROLL | (layout.readOnly ? ES_READONLY : 0),
                       layout.border ? WS_EX_CLIENTEDGE : 0, "");
    SetWindowSubclass(memo, memoProc, 1, 0);
    impl().lines = common::splitLines(layout.text);
    applyLines(impl());
}

void Memo::setLine(int index, std::string_view text) {
    if (index < 0 || index >= lineCount()) {
        return;
    }
    impl().lines[index] = std::string(text);
    applyLines(impl());
}

Button::Button(Form& form, const ControlLayout& layout) : Control(form, layout) {
    create(*this, layout, L"BUTTON", layout.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 0,
           layout.text);
    impl().modalResult = layout.modalResult;
}

std::string Button::caption() const {
    return fromWide(windowText(impl().hwnd));
}

void Button::click() {
    SendMessageW(impl().hwnd, BM_CLICK, 0, 0);
}

Panel::Panel(Form& form, const ControlLayout& layout) : Control(form, layout) {
    impl().bevelInner = layout.bevelInner;
    impl().bevelOuter = layout.bevelOuter;
    create(*this, layout, panelClassName(), WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, "");
}

Picture::Picture(Form& form, const ControlLayout& layout) : Control(form, layout) {
    HWND picture = create(*this, layout, L"STATIC", SS_ICON | SS_REALSIZECONTROL, 0, "");
    SendMessageW(picture, STM_SETICON,
                 reinterpret_cast<WPARAM>(form.application().impl().icon(layout.picture, 32)), 0);
    SetWindowPos(picture, nullptr, 0, 0, layout.width, layout.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win
