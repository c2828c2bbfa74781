// The controls' elements in the page: a block of text for a label, single-line inputs, text
// areas for the memos, buttons, a bevelled panel, an image and a canvas, each placed at the
// core's pixels in its form's client area or its panel.
#include <emscripten.h>

#include "window/web/Platform.h"

namespace win {
namespace {

// clang-format off
WEB_JS(int, jsCreateWidget,
      (int kind, const char* name, int parent, int readOnly, int border, int background,
       int wordWrap, int outer, int inner, int scrollBars, int stretch, const char* spoken,
       int color, const char* picture, int pictureLength),
      {
          return cruce.createWidget(kind, UTF8ToString(name), parent, readOnly, border, background,
                                    wordWrap, outer, inner, scrollBars, stretch, UTF8ToString(spoken),
                                    color, HEAPU8.subarray(picture, picture + pictureLength));
      });

// What the touch screen's keyboard offers for the box.
WEB_JS(void, jsSetKeypad, (int handle, int decimal), {
    cruce.nodes[handle].inputMode = decimal ? "decimal" : "numeric";
});

// The element's tag decides where the text goes: an input or text area takes it as its value,
// others as text content, while an image or canvas takes none. The fit at the end runs in each
// case, even when the text was the same and nothing was written.
WEB_JS(void, jsSetText, (int handle, const char* text), {
    var el = cruce.nodes[handle];
    var value = UTF8ToString(text);
    if (el.tagName === "INPUT" || el.tagName === "TEXTAREA") {
        // Setting a value from script raises no input event, and a changed value moves the caret
        // to the end, so an equal text is left alone.
        if (el.value !== value) el.value = value;
    } else if (el.tagName !== "IMG" && el.tagName !== "CANVAS" && el.textContent !== value) {
        // This replaces all the element's children with a single text node.
        el.textContent = value;
    }
    cruce.fit(el);
});

// The string is allocated on the module's heap and passes to the caller, which must see to its
// release; text() hands it to takenText. An empty box gives an allocated empty string, not a null
// pointer.
WEB_JS(char*, jsText, (int handle), {
    var el = cruce.nodes[handle];
    var value = el.tagName === "INPUT" || el.tagName === "TEXTAREA" ? el.value : el.textContent;
    return allocateUTF8(value || "");
});

WEB_JS(void, jsSetColor, (int handle, int color), {
    cruce.setStyle(cruce.nodes[handle], "color", cruce.css(color));
});

WEB_JS(void, jsSetDescription, (int handle, const char* description), {
    var text = UTF8ToString(description);
    var el = cruce.nodes[handle];
    if (text) {
        if (el.getAttribute("aria-description") !== text) el.setAttribute("aria-description", text);
    } else {
        // An empty description takes the attribute away instead of leaving an empty one behind.
        el.removeAttribute("aria-description");
    }
});

// Only elements such as inputs, text areas and buttons have a disabled property. A label or panel
// gets just the class and the ARIA attribute, which by themselves stop no events.
WEB_JS(void, jsSetEnabled, (int handle, int enabled), {
    var el = cruce.nodes[handle];
    if ("disabled" in el) el.disabled = !enabled;
    el.classList.toggle("cruce-disabled", !enabled);
    if (!enabled) el.setAttribute("aria-disabled", "true");
    else el.removeAttribute("aria-disabled");
});

// The size argument is a byte address with room for two ints. HEAP32 counts in four-byte steps,
// hence the shift: address 4096 is index 1024, and the height goes to 1025.
WEB_JS(void, jsMeasure, (int pixels, const char* text, int* size), {
    var m = cruce.measure(pixels, false, UTF8ToString(text));
    HEAP32[size >> 2] = m[0];
    HEAP32[(size >> 2) + 1] = m[1];
});

WEB_JS(int, jsWrappedHeight, (int handle, int width), {
    return cruce.wrappedHeight(cruce.nodes[handle], width);
});

WEB_JS(void, jsResize, (int handle, int width, int height), {
    var el = cruce.nodes[handle];
    cruce.setStyle(el, "width", width + "px");
    cruce.setStyle(el, "height", height + "px");
});

// A tab stop of zero leaves the element's tab size as it was. The fit comes last, once the box,
// font and line height it may depend on are set.
WEB_JS(void, jsPlace, (int handle, int left, int top, int width, int height, int fontPixels,
                      int lineHeight, int tabStop),
      {
          var el = cruce.nodes[handle];
          el.style.left = left + "px";
          el.style.top = top + "px";
          el.style.width = width + "px";
          el.style.height = height + "px";
          cruce.setStyle(el, "fontSize", fontPixels + "px");  // the face and weight are the page's
          el.cruceFont = fontPixels;
          cruce.setStyle(el, "lineHeight", lineHeight + "px");
          if (tabStop > 0) el.style.tabSize = tabStop + "px";
          cruce.fit(el);
      });

WEB_JS(int, jsHasFocus, (int handle), { return document.activeElement === cruce.nodes[handle]; });

// This reads the element that jsFocus noted on the form, not the document's focus. A control in a
// hidden window can therefore be its window's focus while jsHasFocus says no.
WEB_JS(int, jsIsFocusOfItsWindow, (int handle), {
    var el = cruce.nodes[handle];
    var form = el.closest(".cruce-form");
    return form !== null && form.cruceFocus === el;
});
// clang-format on

// Into a hidden window the focus cannot go yet: the window keeps it for when it shows.
// clang-format off
WEB_JS(void, jsFocus, (int handle), {
    var el = cruce.nodes[handle];
    var form = el.closest(".cruce-form");
    if (form) form.cruceFocus = el;
    if (form && form.style.display !== "none") el.focus({preventScroll: true});
    // clang-format on
});

}  // namespace

// A system colour travels as its protocol constant, and only a colour without a role is packed as
// RGB.
int cssColor(Color c) {
    switch (c.role()) {
        case Color::System::WindowText:
            return protocol::kColorWindowText;
        case Color::System::ButtonFace:
            return protocol::kColorButtonFace;
        case Color::System::Window:
            return protocol::kColorWindow;
        case Color::System::None:
            break;
    }
    // Packed as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000, or 16744448.
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

namespace native {

// The application is reached through the widget's control and its form, so both must still be
// alive here. The map entry goes first, since its key is read from the widget, and afterwards a
// lookup by this handle no longer finds the control.
void Delete::operator()(Widget* widget) const {
    App& app = state::nativeOf(widget->control->form().application());
    app.widgets.erase(widget->handle);
    delete widget;  // its element goes with its window"s
}

// The page makes the element and returns the handle, under which the control is then registered.
// Without a parent widget the element goes into the window itself. The picture is passed with its
// length because its bytes may contain zeros, which would end a C string.
Own<Widget> createWidget(Control& control, Window& window, Widget* parent) {
    const ControlLayout& row = state::layoutOf(control);
    const std::string name(row.name);
    const std::string spoken(state::accessibleNameOf(control));
    Own<Widget> widget(new Widget);
    widget->control = &control;
    widget->handle = jsCreateWidget(
        static_cast<int>(row.kind), name.c_str(),
        parent != nullptr ? parent->handle : window.handle, row.readOnly, row.border,
        row.background ? cssColor(*row.background) : kNoColor, row.wordWrap,
        static_cast<int>(row.bevelOuter), static_cast<int>(row.bevelInner), row.scrollBars,
        row.stretch, spoken.c_str(), cssColor(state::fontOf(control).color),
        reinterpret_cast<const char*>(row.picture.data()), static_cast<int>(row.picture.size()));
    // Only a single-line edit with a numeric keypad is changed; other controls keep the input mode
    // they were created with.
    if (row.kind == ControlKind::Edit && row.keypad != Keypad::Text) {
        jsSetKeypad(widget->handle, row.keypad == Keypad::Decimal ? 1 : 0);
    }
    // The map holds a plain pointer and owns nothing; Delete removes the entry when the widget
    // goes.
    state::nativeOf(control.form().application()).widgets[widget->handle] = &control;
    return widget;
}

// A string view need not end in a zero, so it is copied into a string first. The page reads up to
// the first zero, and text after an embedded one is lost.
void setText(Widget& widget, std::string_view text) {
    jsSetText(widget.handle, std::string(text).c_str());
}

std::string text(const Widget& widget) {
    return takenText(jsText(widget.handle));
}

void setFontColor(Widget& widget, Color color) {
    jsSetColor(widget.handle, cssColor(color));
}

void setAccessibleDescription(Widget& widget, std::string_view description) {
    jsSetDescription(widget.handle, std::string(description).c_str());
}

void setEnabled(Widget& widget, bool enabled) {
    jsSetEnabled(widget.handle, enabled ? 1 : 0);
}

// Measured at the control's designed font size, not at the size place() last gave it.
Size measureLine(const Widget& widget, std::string_view text) {
    return measureLineAt(widget, text, pixelHeight(state::fontOf(*widget.control).points));
}

Size measureLineAt(const Widget&, std::string_view text, int fontPixels) {
    int size[2] = {};
    jsMeasure(fontPixels, std::string(text).c_str(), size);
    return {size[0], size[1]};
}

int wrappedHeight(const Widget& widget, int width) {
    return jsWrappedHeight(widget.handle, width);
}

// The stored rectangle must change together with the element, because position() and size() answer
// from it without asking the page.
void resize(Widget& widget, Size size) {
    widget.rect.width = size.width;
    widget.rect.height = size.height;
    jsResize(widget.handle, size.width, size.height);
}

void place(Widget& widget, Rect rect, int fontPixels) {
    widget.rect = rect;
    // A memo's tab stops stand where the desktop's do at the designed size, and scale with its
    // font.
    constexpr int kDesignedTabStop = 80;
    const bool memo = state::layoutOf(*widget.control).kind == ControlKind::Memo;
    // This divides both scalings below, so it must not be zero, whatever the control's kind.
    const int designedPixels = pixelHeight(state::fontOf(*widget.control).points);
    // Multiplying before the integer division keeps the fraction: with a designed 16 pixels and a
    // font of 24, 80 * 24 / 16 gives 120, where 24 / 16 taken first would give 80.
    const int tabStop = memo ? kDesignedTabStop * fontPixels / designedPixels : 0;
    // The line's height at the designed size, scaled as the font is: a label's text stays
    // inside the label's scaled size.
    const int lineHeight = measureLine(widget, " ").height * fontPixels / designedPixels;
    // The line height is cut to whole pixels: 19 at a designed 16 becomes 28 at 24, not 28.5.
    jsPlace(widget.handle, rect.left, rect.top, rect.width, rect.height, fontPixels, lineHeight,
            tabStop);
}

Point position(const Widget& widget) {
    return {widget.rect.left, widget.rect.top};
}

Size size(const Widget& widget) {
    return {widget.rect.width, widget.rect.height};
}

bool hasFocus(const Widget& widget) {
    return jsHasFocus(widget.handle) != 0;
}

bool isFocusOfItsWindow(const Widget& widget) {
    return jsIsFocusOfItsWindow(widget.handle) != 0;
}

void focus(Widget& widget) {
    jsFocus(widget.handle);
}

// clang-format off
WEB_JS(void, jsBringIntoView, (int handle), {
    var el = cruce.nodes[handle];
    var client = el.closest(".cruce-client");
    if (client) cruce.showInClient(client, el);
    // clang-format on
});

void bringIntoView(Widget& widget) {
    jsBringIntoView(widget.handle);
}

// The click is reported straight to the core, with no DOM event and no change of focus. A disabled
// button, or a control of another kind, ignores it.
void click(Widget& widget) {
    if (state::layoutOf(*widget.control).kind == ControlKind::Button &&
        widget.control->isEnabled()) {
        report::clicked(*widget.control);
    }
}

}  // namespace native

}  // namespace win
