// A form's window in the page: a positioned element with a title bar and a client area,
// centred in the browser's window when shown; a modal form makes the others inert and runs a
// loop of the queue until it closes; the context menu is an element of the page too.
#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "window/core/Placement.h"
#include "window/web/Platform.h"

namespace win {
namespace {

// The frame the page draws: a one-pixel border and a title bar 24 pixels high.
constexpr Margins kFrame{1, 25, 1, 1};

// clang-format off
WEB_JS(int, jsCreateForm,
      (Form * form, const char* name, const char* caption, int background, int fontPixels,
       int rollsUp, const char* icon, int iconLength),
      {
          return cruce.createForm(form, UTF8ToString(name), UTF8ToString(caption), background,
                                  fontPixels, rollsUp !== 0, HEAPU8.subarray(icon, icon + iconLength));
      });

WEB_JS(void, jsRemove, (int handle), {
    var el = cruce.nodes[handle];
    if (el) el.remove();
    cruce.nodes[handle] = null;
});
// clang-format on

// Shows the window centred in the browser's, above the others, with its drawings painted;
// whether the window system asks it to close at once, as the driver can have it do. The
// window's size is its client area's and its frame's, known without asking the page to lay
// itself out.
// clang-format off
WEB_JS(int, jsShow, (int handle, int frameWidth, int frameHeight, int placed, int left, int top), {
    var el = cruce.nodes[handle];
    el.style.display = "";
    el.querySelector(".cruce-menu-button").hidden = !Module._cruce_hasContextMenu(el.cruceForm);
    if (placed) {
        el.style.left = left + "px";
        el.style.top = top + "px";
    } else {
        // Centred in what shows of the page.
        var client = el.cruceClient;
        var width = (parseInt(client.style.width, 10) || 0) + frameWidth;
        var height = (el.classList.contains("cruce-rolled") ? 0 : parseInt(client.style.height, 10) || 0) + frameHeight;
        var area = cruce.viewArea();
        el.style.left = Math.max(area[0], area[0] + (area[2] - width) / 2) + "px";
        el.style.top = Math.max(area[1], area[1] + (area[3] - height) / 2) + "px";
    }
    cruce.paintPending(el);
    cruce.raise(el);
    cruce.noteShown();
    var closeNow = el.cruceCloseWhenShown === true;
    el.cruceCloseWhenShown = false;
    return closeNow;
});

WEB_JS(void, jsActivate, (int handle), { cruce.activate(cruce.nodes[handle]); });

WEB_JS(void, jsHide, (int handle), {
    var el = cruce.nodes[handle];
    var hadFocus = el.contains(document.activeElement);
    el.style.display = "none";
    if (hadFocus) {
        // The window system"s next window in line takes the focus: the frontmost shown.
        var others = Array.prototype.filter.call(document.querySelectorAll(".cruce-form"),
            function (f) { return f !== el && f.style.display !== "none" && !f.inert; });
        // clang-format on
        others.sort(function(a, b) { return (b.style.zIndex | 0) - (a.style.zIndex | 0); });
        if (others.length > 0)
            cruce.activate(others[0]);
        else if (document.activeElement)
            document.activeElement.blur();
    }
});

// clang-format off
WEB_JS(void, jsModal, (int handle, int modal, int owner), {
    var el = cruce.nodes[handle];
    if (modal) {
        cruce.beginModal(handle);
        el.setAttribute("aria-modal", "true");
        el.cruceOwner = owner;
    } else {
        cruce.endModal();
        el.removeAttribute("aria-modal");
        el.cruceOwner = 0;
    }
});

// The client area lies inside the window's element by the frame the page draws.
WEB_JS(void, jsClientRect, (int handle, int frameLeft, int frameTop, int* rect), {
    var el = cruce.nodes[handle];
    var client = el.cruceClient;
    HEAP32[rect >> 2] = (parseInt(el.style.left, 10) || 0) + frameLeft;
    HEAP32[(rect >> 2) + 1] = (parseInt(el.style.top, 10) || 0) + frameTop;
    HEAP32[(rect >> 2) + 2] = parseInt(client.style.width, 10) || 0;
    HEAP32[(rect >> 2) + 3] = parseInt(client.style.height, 10) || 0;
});

WEB_JS(void, jsScrollPosition, (int handle, int* at), {
    var client = cruce.nodes[handle].cruceClient;
    HEAP32[at >> 2] = client.scrollLeft;
    HEAP32[(at >> 2) + 1] = client.scrollTop;
});

WEB_JS(void, jsScrollToTop, (int handle), {
    var client = cruce.nodes[handle].cruceClient;
    client.scrollTop = client.scrollLeft = 0;
});

// A page of what shows, less a line for the eye to follow.
WEB_JS(void, jsScrollByPage, (int handle, int pages), {
    var client = cruce.nodes[handle].cruceClient;
    client.scrollTop += pages * Math.max(client.clientHeight - 24, 24);
});

WEB_JS(void, jsSetClientRect, (int handle, int left, int top, int width, int height, int frameLeft,
                              int frameTop),
      {
          var el = cruce.nodes[handle];
          el.style.left = (left - frameLeft) + "px";
          el.style.top = (top - frameTop) + "px";
          el.cruceClient.style.width = width + "px";
          el.cruceClient.style.height = height + "px";
          cruce.updateScrolling(el);
      });

WEB_JS(void, jsSetContentSize, (int handle, int width, int height), {
    cruce.setContentSize(cruce.nodes[handle], width, height);
});

WEB_JS(int, jsScrollBarWidth, (), { return cruce.scrollBarWidth(); });
WEB_JS(int, jsTouchScreen, (), {
    return navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

WEB_JS(void, jsSetTitle, (int handle, const char* title), {
    var el = cruce.nodes[handle];
    el.querySelector(".cruce-caption").textContent = UTF8ToString(title);
    el.setAttribute("aria-label", UTF8ToString(title));
});

WEB_JS(int, jsViewportWidth, (), { return document.documentElement.clientWidth; });
WEB_JS(void, jsViewArea, (int* area), {
    var a = cruce.viewArea();
    for (var i = 0; i < 4; ++i) HEAP32[(area >> 2) + i] = a[i];
});

WEB_JS(void, jsSetTabOrder, (int handle, const int* stops, int count), {
    var el = cruce.nodes[handle];
    el.cruceStops = [];
    for (var i = 0; i < count; ++i) {
        var stop = cruce.nodes[HEAP32[(stops >> 2) + i]];
        stop.tabIndex = 0;
        el.cruceStops.push(stop);
    }
});
// clang-format on

// At a point of the page, or by the focused control (or the window) when the point is none.
// clang-format off
WEB_JS(void, jsShowMenu, (int handle, const char* entries, int byPoint, int x, int y), {
    var el = cruce.nodes[handle];
    if (!byPoint) {
        var by = el.contains(document.activeElement) ? document.activeElement : el.cruceClient;
        var r = by.getBoundingClientRect();
        x = Math.round(window.scrollX + r.left + r.width / 2);
        y = Math.round(window.scrollY + r.top + r.height / 2);
    }
    cruce.showMenu(UTF8ToString(entries).split("\n"), x, y);
});
// clang-format on

}  // namespace

int viewportWidth() {
    return jsViewportWidth();
}

// The questions a listener asks before it lets the browser go on or stops it. They throw
// nothing: one is asked inside a script function that the code calls as throwing nothing.
extern "C" {

EMSCRIPTEN_KEEPALIVE int cruce_takesEnter(Form* form) noexcept {
    return report::takesEnter(*form) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int cruce_takesEscape(Form* form) noexcept {
    return report::takesEscape(*form) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int cruce_takesKey(Form* form, int key, int ctrl, int shift) noexcept {
    return report::takesKey(*form, {static_cast<Key>(key), ctrl != 0, shift != 0}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int cruce_hasContextMenu(Form* form) noexcept {
    return report::hasContextMenu(*form) ? 1 : 0;
}

}  // extern "C"

namespace native {

void Delete::operator()(Window* window) const {
    state::nativeOf(window->form->application()).forms.erase(window->handle);
    jsRemove(window->handle);
    delete window;
}

// A layout's outer size means what it means on a classic desktop.
Size designedClientSize(const FormLayout& layout) {
    return rules::classicClientSize(layout);
}

Own<Window> createWindow(Form& form) {
    const FormLayout& layout = state::layoutOf(form);
    Own<Window> window(new Window);
    window->form = &form;
    window->handle = jsCreateForm(
        &form, std::string(layout.name).c_str(), std::string(layout.caption).c_str(),
        cssColor(layout.background), pixelHeight(layout.font.points), report::mayMinimize(form),
        reinterpret_cast<const char*>(layout.icon.data()), static_cast<int>(layout.icon.size()));
    state::nativeOf(form.application()).forms[window->handle] = &form;
    return window;
}

void showWindow(Window& window, std::optional<Point> client) {
    window.visible = true;
    if (jsShow(window.handle, kFrame.left + kFrame.right, kFrame.top + kFrame.bottom,
               client ? 1 : 0, client ? client->left - kFrame.left : 0,
               client ? client->top - kFrame.top : 0) != 0) {
        report::closing(*window.form);
        return;
    }
    jsActivate(window.handle);
}

void hideWindow(Window& window) {
    window.visible = false;
    jsHide(window.handle);
}

// As the close box does, at once: the platform reports closing.
void requestClose(Window& window) {
    report::closing(*window.form);
}

bool isVisible(const Window& window) {
    return window.visible;
}

void activate(Window& window) {
    if (window.visible) {
        jsActivate(window.handle);
    }
}

void beginModal(Window& window, Window* owner) {
    window.owner = owner;
    jsModal(window.handle, 1, owner != nullptr ? owner->handle : 0);
}

void runModalLoop(Window& window) {
    window.modalLoopEnds = false;
    runUntil(state::nativeOf(window.form->application()),
             [&window] { return window.modalLoopEnds; });
}

void quitModalLoop(Window& window) {
    window.modalLoopEnds = true;
}

void endModal(Window& window) {
    window.owner = nullptr;
    jsModal(window.handle, 0, 0);
}

void setTabOrder(Window& window, const std::vector<Widget*>& stops) {
    std::vector<int> handles;
    for (const Widget* stop : stops) {
        handles.push_back(stop->handle);
    }
    jsSetTabOrder(window.handle, handles.data(), static_cast<int>(handles.size()));
}

// CSS pixels are already the same size on every screen; the canvas draws at the screen's
// density itself.
int deviceScale(const Window&) {
    return 100;
}

Rect clientRect(const Window& window) {
    int rect[4] = {};
    jsClientRect(window.handle, kFrame.left, kFrame.top, rect);
    return {rect[0], rect[1], rect[2], rect[3]};
}

Point scrollPosition(const Window& window) {
    int at[2] = {};
    jsScrollPosition(window.handle, at);
    return {at[0], at[1]};
}

void scrollByPage(Window& window, int pages) {
    jsScrollByPage(window.handle, pages);
}

void scrollToTop(Window& window) {
    jsScrollToTop(window.handle);
}

Margins frameWidths(const Window&) {
    return kFrame;
}

// What shows of the page: the browser's window, or the part a pinch has zoomed in on.
Rect workArea(const Window&) {
    int area[4] = {};
    jsViewArea(area);
    return {area[0], area[1], area[2], area[3]};
}

void setClientRect(Window& window, Rect client) {
    jsSetClientRect(window.handle, client.left, client.top, client.width, client.height,
                    kFrame.left, kFrame.top);
}

void setContentSize(Window& window, Size content) {
    jsSetContentSize(window.handle, content.width, content.height);
}

int scrollBarWidth(const Window&) {
    return jsScrollBarWidth();
}

bool touchScreen(const Window&) {
    return jsTouchScreen() != 0;
}

bool placesWindows(const Window&) {
    return true;
}

void setTitle(Window& window, std::string_view title) {
    jsSetTitle(window.handle, std::string(title).c_str());
}

int showMenu(Window& window, const std::vector<std::string>& entries, std::optional<Point> at) {
    std::string all;
    for (const std::string& entry : entries) {
        all += (all.empty() ? "" : "\n") + entry;
    }
    App& app = state::nativeOf(window.form->application());
    app.menuChoice = -2;
    jsShowMenu(window.handle, all.c_str(), at ? 1 : 0, at ? at->left : 0, at ? at->top : 0);
    runUntil(app, [&app] { return app.menuChoice != -2; });
    return std::exchange(app.menuChoice, -2);
}

}  // namespace native

}  // namespace win
