// The browser back end's native types: each form a positioned element of the page, each
// control a DOM element, all kept by the page's script under a number, the handle, that the
// C++ side holds. The page's listeners put what happens into a queue, which the program's loop
// (and a modal form's, a menu's, the error box's) takes in order. Only the browser back end and
// its driver include it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <emscripten.h>

#include "window/Window.h"
#include "window/core/Native.h"
#include "window/web/Protocol.h"

// A function of the page's script, declared as Emscripten's EM_JS and EM_ASYNC_JS declare one
// (the import and its text in the "em_js" section, which the linker turns into the script's
// function), but throwing no C++ exception. The compiler then calls it straight, where it
// calls an EM_JS function from every frame with something to clean up through a trampoline in
// the page's script and back: one in eight of the start-up's crossings. A script error is no
// C++ exception either way, and still reaches the page's handlers.
#define CRUCE_JS_FUNCTION(ret, c_name, js_name, params, code)                                      \
    extern "C" {                                                                                   \
    ret c_name params noexcept EM_IMPORT(js_name);                                                 \
    EMSCRIPTEN_KEEPALIVE                                                                           \
    __attribute__((section("em_js"), aligned(1))) char __em_js__##js_name[] = #params "<::>" code; \
    }
#define WEB_JS(ret, name, params, ...) CRUCE_JS_FUNCTION(ret, name, name, params, #__VA_ARGS__)
#define WEB_ASYNC_JS(ret, name, params, ...)                \
    CRUCE_JS_FUNCTION(ret, name, __asyncjs__##name, params, \
                      "{ return Asyncify.handleAsync(async () => " #__VA_ARGS__ "); }")

namespace win {

// What the page's listeners put into the queue, numbered as the protocol's tables say.
using Event = protocol::Event;

struct QueuedEvent {
    Event kind = Event::None;
    int a = 0, b = 0, c = 0, d = 0;
};

namespace native {

struct App {
    Application* application = nullptr;
    std::map<int, Form*> forms;       // by their window's handle
    std::map<int, Control*> widgets;  // by their element's handle
    std::map<int, Timer*> tickers;
    int nextTicker = 1;
    // The driver's posted actions, by the number their place in the queue holds.
    std::map<int, std::function<void()>> posted;
    int nextPosted = 1;
    bool quit = false;
    int menuChoice = -2;       // -2 while a menu shows, then the entry chosen or -1
    int errorBoxes = 0;        // on the page, nested as modal forms are
    int copiesPending = 0;     // whose outcome the clipboard has still to give
    Copy later(Copy outcome);  // counts a copy whose outcome comes later
};

struct Window {
    Form* form = nullptr;
    int handle = 0;
    bool visible = false;
    bool modalLoopEnds = false;
    Window* owner = nullptr;  // while shown modally
};

struct Widget {
    Control* control = nullptr;
    int handle = 0;
    Rect rect;  // where the core placed it, in its parent, in the page's pixels
};

struct Ticker {
    App* app = nullptr;
    int handle = 0;    // the timer's number in the application's
    int interval = 0;  // the page's, while it runs
};

}  // namespace native

// A colour as the page's script takes it: r, g and b packed, or a system colour's number; and
// the number that stands for none.
int cssColor(Color color);
inline constexpr int kNoColor = protocol::kColorNone;

// Takes one event and gives it to the core; whether there was one. Input alone leaves the
// driver's posted actions in the queue for a loop to take.
bool dispatchOne(native::App& app, bool inputOnly);
// Runs the queue until the condition holds, waiting for the page when it is empty.
void runUntil(native::App& app, const std::function<bool()>& done);
// A text the page's script wrote into the program's memory, taken and freed.
std::string takenText(char* text);
// The width of the browser's window, as much of the page as shows at once.
int viewportWidth();

}  // namespace win
