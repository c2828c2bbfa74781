// The driver in the page: real DOM events (keys, mouse buttons, focus) dispatched to the
// elements, which the page's listeners take as they take a person's; what the browser would do
// itself for a trusted event (focus a pressed control) the driver does too. The input is taken
// at once, as the desktop drivers' is, and the posted actions wait for a loop; what the browser
// answers later (the clipboard) is awaited, so that each call returns with its answer.
#include <emscripten.h>

#include <algorithm>

#include "window/Driver.h"
#include "window/web/Platform.h"

namespace win::driver {
namespace {

native::App& appOf(Application& app) {
    return state::nativeOf(app);
}

int handleOf(const Control& control) {
    return state::nativeOf(control).handle;
}

int handleOf(const Form& form) {
    return state::nativeOf(form).handle;
}

// clang-format off
WEB_ASYNC_JS(void, jsYield, (), { await new Promise(function (r) { setTimeout(r, 0); }); });

WEB_JS(void, jsPost, (int number), { cruce.push([cruce.EVENT.posted, number]); });
// clang-format on

// A key pressed and released on the element that has the focus in the form's window, or on
// the window.
// clang-format off
WEB_JS(void, jsKey, (int form, const char* key, int ctrl, int shift), {
    var el = cruce.nodes[form];
    var target = el.contains(document.activeElement) ? document.activeElement : el.cruceClient;
    var name = UTF8ToString(key);
    var init = {key: name, bubbles: true, cancelable: true, composed: true, ctrlKey: !!ctrl,
                shiftKey: !!shift, view: window};
    target.dispatchEvent(new KeyboardEvent("keydown", init));
    target.dispatchEvent(new KeyboardEvent("keyup", init));
});
// clang-format on

// A press of a mouse button in the middle of the element (or near the window's top-left
// corner, or at a point from the element's corner), with the focus a press gives. It goes to the
// element, as a desktop driver's goes to its window, also where another window lies over it; but a
// blocked window, or one under the error box or a menu, gets nothing: the press goes to what lies
// on top, as a person's would.
// clang-format off
WEB_JS(void, jsMouse, (int form, int control, int button, int atPoint, double px, double py), {
    var el = control ? cruce.nodes[control] : cruce.nodes[form].cruceClient;
    var r = el.getBoundingClientRect();
    var x = control ? r.left + r.width / 2 : r.left + 3, y = control ? r.top + r.height / 2 : r.top + 3;
    if (atPoint) { x = r.left + px; y = r.top + py; }
    var init = {bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y,
                button: button, buttons: button === 2 ? 2 : 1, view: window};
    var hit = document.elementFromPoint(x, y);
    var blocked = el.closest("[inert]") || (hit && hit.closest(".cruce-shade, .cruce-menu"));
    var target = blocked ? (hit || document.body) : el;
    var go = target.dispatchEvent(new MouseEvent("mousedown", init));
    var focusable = target.closest("input, textarea, button");
    if (go && focusable && !focusable.disabled && button === 0) focusable.focus();
    target.dispatchEvent(new MouseEvent("mouseup", init));
    if (button === 0) target.dispatchEvent(new MouseEvent("click", init));
    else target.dispatchEvent(new MouseEvent("contextmenu", init));
});

// The box's text replaced as typing over all of it replaces it, with the event that follows.
WEB_JS(void, jsType, (int control, const char* text), {
    var el = cruce.nodes[control];
    if (el.disabled || el.closest("[inert]")) return;
    el.focus();
    el.select();
    el.value = UTF8ToString(text);
    el.dispatchEvent(new InputEvent("input", {bubbles: true, inputType: "insertText"}));
});

WEB_JS(char*, jsErrorText, (), {
    var message = document.getElementById("ErrorBoxMessage");
    return message ? allocateUTF8(message.textContent) : 0;
});

WEB_JS(void, jsDismissErrorBox, (), {
    var button = document.getElementById("ErrorBoxButton");
    if (button) button.dispatchEvent(new MouseEvent("click", {bubbles: true, cancelable: true}));
});

WEB_JS(int, jsFocused, (), {
    var el = document.activeElement;
    return el && el.cruceHandle ? el.cruceHandle : 0;
});

WEB_JS(char*, jsMenu, (), {
    var menu = document.getElementById("ContextMenu");
    if (!menu) return 0;
    return allocateUTF8(Array.prototype.map.call(menu.querySelectorAll(".cruce-menu-item"), function (item) {
        return Array.prototype.map.call(item.children, function (c) { return c.textContent; }).join("\t");
    }).join("\n"));
});

WEB_JS(void, jsChoose, (int index), {
    var menu = document.getElementById("ContextMenu");
    if (!menu) return;
    var items = menu.querySelectorAll(".cruce-menu-item");
    if (index >= 0 && index < items.length) {
        items[index].dispatchEvent(new MouseEvent("click", {bubbles: true, cancelable: true}));
    } else {
        menu.dispatchEvent(new KeyboardEvent("keydown", {key: "Escape", bubbles: true, cancelable: true}));
    }
});
// clang-format on

// What the accessibility tree takes for the element: its label, or the text it shows, and its
// description.
// clang-format off
WEB_JS(char*, jsSpoken, (int handle), {
    var el = cruce.nodes[handle];
    var name = el.getAttribute("aria-label");
    if (name === null) name = el.tagName === "INPUT" || el.tagName === "TEXTAREA" ? "" : el.textContent;
    return allocateUTF8(name + "\n" + (el.getAttribute("aria-description") || ""));
});

WEB_ASYNC_JS(char*, jsClipboardText, (), {
    try {
        return allocateUTF8(await navigator.clipboard.readText());
    } catch (e) {
        return allocateUTF8("");
    }
});

WEB_ASYNC_JS(int, jsClipboardImage, (int* size), {
    try {
        var items = await navigator.clipboard.read();
        for (var i = 0; i < items.length; ++i) {
            if (items[i].types.indexOf("image/png") >= 0) {
                var bitmap = await createImageBitmap(await items[i].getType("image/png"));
                HEAP32[size >> 2] = bitmap.width;
                HEAP32[(size >> 2) + 1] = bitmap.height;
                return 1;
            }
        }
    } catch (e) {
    }
    return 0;
});
// clang-format on

// The pixel's colour as the canvas's backing store holds it, at the screen's density.
// clang-format off
WEB_JS(int, jsPixel, (int handle, double x, double y), {
    var el = cruce.nodes[handle];
    cruce.paintPending(el);
    var density = window.devicePixelRatio || 1;
    var px = Math.floor(x * density), py = Math.floor(y * density);
    if (px < 0 || py < 0 || px >= el.width || py >= el.height) return -1;
    var d = el.getContext("2d").getImageData(px, py, 1, 1).data;
    return (d[0] << 16) | (d[1] << 8) | d[2];
});

// The canvas's pixels into the buffer, as 0xRRGGBB; its width and height first, or -1.
WEB_JS(int, jsCanvasSize, (int handle), {
    var el = cruce.nodes[handle];
    cruce.paintPending(el);
    return el.width * 65536 + el.height;
});

WEB_JS(void, jsPixels, (int handle, int* out), {
    var el = cruce.nodes[handle];
    var d = el.getContext("2d").getImageData(0, 0, el.width, el.height).data;
    for (var i = 0, n = el.width * el.height; i < n; ++i) {
        HEAP32[(out >> 2) + i] = (d[4 * i] << 16) | (d[4 * i + 1] << 8) | d[4 * i + 2];
    }
});

WEB_JS(int, jsFontPixels, (int handle), {
    return Math.round(parseFloat(getComputedStyle(cruce.nodes[handle]).fontSize));
});

WEB_JS(void, jsWindowRect, (int handle, int* rect), {
    var el = cruce.nodes[handle];
    HEAP32[rect >> 2] = parseInt(el.style.left, 10) || 0;
    HEAP32[(rect >> 2) + 1] = parseInt(el.style.top, 10) || 0;
    HEAP32[(rect >> 2) + 2] = el.offsetWidth;
    HEAP32[(rect >> 2) + 3] = el.offsetHeight;
});

WEB_JS(int, jsIsActive, (int handle), {
    return document.hasFocus() && cruce.nodes[handle].contains(document.activeElement);
});

WEB_JS(void, jsRollUp, (int handle), {
    var button = cruce.nodes[handle].querySelector(".cruce-rollup");
    if (button) button.click();
});

WEB_JS(int, jsIsRolledUp, (int handle), {
    return cruce.nodes[handle].classList.contains("cruce-rolled");
});

WEB_JS(int, jsHasRollUp, (int handle), {
    return cruce.nodes[handle].querySelector(".cruce-rollup") !== null;
});

WEB_JS(void, jsPressCloseBox, (int handle), {
    cruce.nodes[handle].querySelector(".cruce-close").dispatchEvent(
        new MouseEvent("click", {bubbles: true, cancelable: true}));
});

WEB_JS(void, jsCloseWhenShown, (int handle), { cruce.nodes[handle].cruceCloseWhenShown = true; });
// clang-format on

// The copies on their way to the clipboard have arrived or been refused.
void awaitCopies(Application& app) {
    runUntil(appOf(app), [&app] { return appOf(app).copiesPending == 0; });
}

// The input the driver gave, taken now: a modal loop it opens takes what is posted.
void deliverInput(Application& app) {
    while (dispatchOne(appOf(app), true)) {
    }
}

}  // namespace

void processMessages(Application& app) {
    for (int round = 0; round < 2; ++round) {
        while (dispatchOne(appOf(app), false)) {
        }
        jsYield();  // what the browser answers late: focus, promises
    }
}

void post(Application& app, std::function<void()> action) {
    native::App& native = appOf(app);
    const int number = native.nextPosted++;
    native.posted[number] = std::move(action);
    jsPost(number);
}

std::optional<std::string> shownErrorText(Application&) {
    char* text = jsErrorText();
    if (text == nullptr) {
        return std::nullopt;
    }
    return takenText(text);
}

void dismissErrorBox(Application&) {
    jsDismissErrorBox();
}

Control* focusedControl(Application& app) {
    const auto found = appOf(app).widgets.find(jsFocused());
    return found != appOf(app).widgets.end() ? found->second : nullptr;
}

bool queueKey(Form& form, Key key) {
    static constexpr const char* kNames[] = {"Tab", "Tab", "Enter", " ", "Escape"};
    jsKey(handleOf(form), kNames[static_cast<int>(key)], 0, key == Key::BackTab ? 1 : 0);
    return true;
}

bool queueClick(Form& form, const Control& control) {
    jsMouse(handleOf(form), handleOf(control), 0, 0, 0, 0);
    return true;
}

void clickCanvas(Form& form, const Control& canvas, PointF at) {
    const PointF shown = state::shownPoint(canvas, at);
    jsMouse(handleOf(form), handleOf(canvas), 0, 1, shown.x, shown.y);
    deliverInput(form.application());
    processMessages(form.application());
}

void pressKey(Form& form, Key key) {
    queueKey(form, key);
    deliverInput(form.application());
}

void clickWithMouse(Form& form, const Control& control) {
    queueClick(form, control);
    deliverInput(form.application());
    processMessages(form.application());
}

void typeInto(Form& form, Edit& edit, std::string_view text) {
    jsType(handleOf(edit), std::string(text).c_str());
    deliverInput(form.application());
    processMessages(form.application());
}

void pressShortcut(Form& form, Shortcut keys) {
    std::string name = protocol::kKeyNames[static_cast<std::size_t>(keys.key)];
    if (keys.shift && name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    jsKey(handleOf(form), name.c_str(), keys.ctrl, keys.shift);
    deliverInput(form.application());
}

void rightClick(Form& form, const Control* control) {
    jsMouse(handleOf(form), control != nullptr ? handleOf(*control) : 0, 2, 0, 0, 0);
    deliverInput(form.application());
    processMessages(form.application());
}

std::optional<std::vector<std::string>> shownMenu(Application&) {
    char* text = jsMenu();
    if (text == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> entries;
    const std::string all = takenText(text);
    std::size_t start = 0;
    while (start <= all.size()) {
        const auto end = std::min(all.find("\n", start), all.size());
        entries.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

void chooseMenuEntry(Application&, int index) {
    jsChoose(index);
}

namespace {

Spoken spokenAt(int handle) {
    const std::string both = takenText(jsSpoken(handle));
    const auto cut = both.find("\n");
    return {both.substr(0, cut), both.substr(cut + 1)};
}

}  // namespace

std::optional<Spoken> spokenOf(const Control& control) {
    return spokenAt(handleOf(control));
}

std::optional<Spoken> spokenOf(const Form& form) {
    return spokenAt(handleOf(form));
}

std::string clipboardText(Application& app) {
    awaitCopies(app);
    return takenText(jsClipboardText());
}

std::optional<Size> clipboardImageSize(Application& app) {
    awaitCopies(app);
    int size[2] = {};
    if (jsClipboardImage(size) == 0) {
        return std::nullopt;
    }
    return Size{size[0], size[1]};
}

std::optional<Color> paintedColor(const Control& canvas, PointF at) {
    const PointF shown = state::shownPoint(canvas, at);
    const int rgb = jsPixel(handleOf(canvas), shown.x, shown.y);
    if (rgb < 0) {
        return std::nullopt;
    }
    return Color::rgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
}

// The canvas element's own pixels, at the screen's density.
std::optional<Pixels> paintedPixels(const Control& canvas) {
    const int size = jsCanvasSize(handleOf(canvas));
    Pixels pixels{{size / 65536, size % 65536}, {}};
    pixels.rgb.resize(static_cast<std::size_t>(pixels.size.width) * pixels.size.height);
    if (pixels.rgb.empty()) {
        return std::nullopt;
    }
    std::vector<int> read(pixels.rgb.size());
    jsPixels(handleOf(canvas), read.data());
    std::copy(read.begin(), read.end(), pixels.rgb.begin());
    return pixels;
}

// No page can keep another program from the clipboard.
bool holdClipboard(Application&, bool) {
    return false;
}

int fontPixels(const Control& control) {
    return jsFontPixels(handleOf(control));
}

// The face the page carries is an outline one.
bool drawnInAScalableFace(const Control&) {
    return true;
}

// An input scrolls itself to keep its caret in view and tells no character's place.
std::optional<std::string> charactersInView(const Control&) {
    return std::nullopt;
}

Rect windowRect(const Form& form) {
    int rect[4] = {};
    jsWindowRect(handleOf(form), rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

// The browser scales by the screen's density itself.
std::optional<Rect> moveToDensity(Form&, int) {
    return std::nullopt;
}

void activateLate(Form& form) {
    native::activate(state::nativeOf(form));
    processMessages(form.application());
}

bool isActive(const Form& form) {
    return jsIsActive(handleOf(form)) != 0;
}

// A window in the page rolls up to its title bar: its minimise button.
void requestMinimize(Form& form) {
    jsRollUp(handleOf(form));
    processMessages(form.application());
}

void pressCloseBox(Form& form) {
    jsPressCloseBox(handleOf(form));
    processMessages(form.application());
}

void closeAsSoonAsShown(Form& form) {
    jsCloseWhenShown(handleOf(form));
}

bool isMinimized(const Form& form) {
    return jsIsRolledUp(handleOf(form)) != 0;
}

Form* ownerOf(const Form& form) {
    const native::Window* owner = state::nativeOf(form).owner;
    return owner != nullptr ? owner->form : nullptr;
}

bool hasMinimizeOrMaximizeButton(const Form& form) {
    return jsHasRollUp(handleOf(form)) != 0;
}

}  // namespace win::driver
