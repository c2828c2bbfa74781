// The browser application: the page's language, the queue of what the page's listeners saw
// and the loops that take it, the clipboard and the timers.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "window/web/Platform.h"

namespace win {
namespace {

// clang-format off
WEB_JS(void, jsStart, (), { cruce.start(); });
// clang-format on

// The event's fields into four ints after its kind; the kind, or 0 when the queue is empty.
// clang-format off
WEB_JS(int, jsNext, (int inputOnly, int* fields), {
    var e = cruce.next(inputOnly !== 0);
    if (!e) return 0;
    for (var i = 0; i < 4; ++i) HEAP32[(fields >> 2) + i] = e[i + 1] | 0;
    return e[0];
});

WEB_ASYNC_JS(void, jsWait, (int milliseconds), { await cruce.waitForEvent(milliseconds); });
WEB_JS(void, jsMayWait, (), { cruce.mayWait(); });
WEB_ASYNC_JS(void, jsWaitForPaint, (), { await cruce.painted(); });
// clang-format on

// The page's file name, as a program's path: "cruce.html" gives the title "cruce", as a
// desktop build's program file gives its own.
// clang-format off
WEB_JS(char*, jsPageName, (), {
    var name = decodeURIComponent(location.pathname.split("/").pop() || "");
    return allocateUTF8(name || "cruce");
});

WEB_JS(char*, jsLower, (const char* text), {
    return allocateUTF8(UTF8ToString(text).toLowerCase());
});
// clang-format on

// The character between the digits of one and a half in the browser's language ("1,5" in
// Spanish). A fresh tab's first look-up takes 30 to 60 ms (a first Intl.NumberFormat longer):
// the page has made it while the code compiled, and the first call takes that; a later one
// looks again, the language perhaps changed.
// clang-format off
WEB_JS(int, jsDecimalSymbol, (), {
    var written = Module.oneAndAHalf;
    Module.oneAndAHalf = null;
    if (written === null || written === undefined) written = (1.5).toLocaleString(navigator.language || "en");
    return written.length === 3 ? written.codePointAt(1) : 0;
});
// clang-format on

// The program has ended: the page says so, and a reload starts it again.
// clang-format off
WEB_JS(void, jsEnded, (), {
    var note = document.createElement("p");
    note.id = "Ended";
    note.className = "cruce-ended";
    note.textContent = "El programa ha terminado. Vuelva a cargar la página para empezar de nuevo.";
    document.body.appendChild(note);
});

WEB_JS(int, jsCopyText, (const char* text), { return cruce.copyText(UTF8ToString(text)); });

WEB_JS(int, jsStartTicker, (int handle, int start, int milliseconds), {
    return setInterval(function () { cruce.push([cruce.EVENT.tick, handle, start]); }, milliseconds);
});

WEB_JS(void, jsStopTicker, (int interval), { clearInterval(interval); });
// clang-format on

// The next event the page's listeners queued, or one of kind None; with inputOnly the next
// that is not a posted action.
QueuedEvent nextEvent(bool inputOnly) {
    int fields[4] = {};
    const int kind = jsNext(inputOnly ? 1 : 0, fields);
    return {static_cast<Event>(kind), fields[0], fields[1], fields[2], fields[3]};
}

// The form whose window has this handle, or none.
Form* formOf(native::App& app, int handle) {
    const auto found = app.forms.find(handle);
    return found != app.forms.end() ? found->second : nullptr;
}

}  // namespace

namespace native {

Copy App::later(Copy outcome) {
    if (outcome == Copy::Later) {
        ++copiesPending;
    }
    return outcome;
}

}  // namespace native

std::string takenText(char* text) {
    std::string out = text != nullptr ? text : "";
    std::free(text);
    return out;
}

// Input for a form, which the form's rules take.
void reportToForm(Form& form, const QueuedEvent& e) {
    switch (e.kind) {
        case Event::Key:
            report::keyPressed(form, {static_cast<Key>(e.b), e.c != 0, e.d != 0});
            break;
        case Event::Enter:
            report::enterPressed(form);
            break;
        case Event::Escape:
            report::escapePressed(form);
            break;
        case Event::Close:
            report::closing(form);
            break;
        case Event::Menu:
            report::contextMenu(form,
                                e.b != 0 ? std::optional<Point>(Point{e.c, e.d}) : std::nullopt);
            break;
        default:
            break;
    }
}

bool dispatchOne(native::App& app, bool inputOnly) {
    const QueuedEvent e = nextEvent(inputOnly);
    Form* form = formOf(app, e.a);
    switch (e.kind) {
        case Event::None:
            return false;
        case Event::Focus:
            report::focusEntered(*app.application, form);
            break;
        // Input is taken by the rules as they stand now, not when it was queued: a window that
        // has gone, been hidden or been blocked since takes none, nor does a disabled button.
        case Event::Click:
            if (const auto widget = app.widgets.find(e.a); widget != app.widgets.end()) {
                Control& button = *widget->second;
                if (button.isEnabled() && report::takesInput(button.form())) {
                    report::clicked(button);
                }
            }
            break;
        case Event::Edited:  // the core asks whether the box's form takes it now
            if (const auto widget = app.widgets.find(e.a); widget != app.widgets.end()) {
                report::edited(*widget->second);
            }
            break;
        case Event::Pressed:  // the core asks whether the canvas's form takes it now
            if (const auto widget = app.widgets.find(e.a); widget != app.widgets.end()) {
                report::canvasPressed(*widget->second, {e.b, e.c});
            }
            break;
        case Event::Key:
        case Event::Enter:
        case Event::Escape:
        case Event::Close:
        case Event::Menu:
            if (form != nullptr && report::takesInput(*form)) {
                reportToForm(*form, e);
            }
            break;
        case Event::Chosen:
            app.menuChoice = e.a;
            break;
        case Event::Dismissed:  // the box of that depth, the innermost
            app.errorBoxes = std::min(app.errorBoxes, e.a - 1);
            break;
        case Event::Tick:
            if (const auto ticker = app.tickers.find(e.a); ticker != app.tickers.end()) {
                report::timerFired(*ticker->second, static_cast<unsigned>(e.b));
            }
            break;
        case Event::Posted:
            if (auto posted = app.posted.find(e.a); posted != app.posted.end()) {
                const std::function<void()> action = std::move(posted->second);
                app.posted.erase(posted);
                action();
            }
            break;
        case Event::Locale:
            report::localeChanged(*app.application);
            break;
        case Event::View:
            report::viewChanged(*app.application);
            break;
        case Event::Copied:
            --app.copiesPending;
            report::copyFinished(*app.application,
                                 e.a == 0 ? native::Copied::Text : native::Copied::Image, e.b != 0);
            break;
    }
    return true;
}

void runUntil(native::App& app, const std::function<bool()>& done) {
    jsMayWait();  // a test notes what is on the stack here
    while (!done()) {
        if (!dispatchOne(app, false)) {
            jsWait(1000);
        }
    }
}

// A page always has a display.
std::optional<std::string> Application::missingDisplay() {
    return std::nullopt;
}

namespace native {

// The application goes when the program ends: the page says so.
void Delete::operator()(App* app) const {
    jsEnded();
    delete app;
}

void Delete::operator()(Ticker* ticker) const {
    jsStopTicker(ticker->interval);
    ticker->app->tickers.erase(ticker->handle);
    delete ticker;
}

// A page has no dock: its tab shows the page's icon.
void setDesktopId(App&, std::string_view) {}

Own<App> createApp(Application& application, const std::string&) {
    Own<App> app(new App);
    app->application = &application;
    jsStart();
    return app;
}

std::string programPath(const App&) {
    return takenText(jsPageName());
}

std::string toLower(std::string_view text) {
    return takenText(jsLower(std::string(text).c_str()));
}

// The browser opens a window of its own for Ctrl+N before the page hears of it.
bool keepsForItself(const App&, Shortcut keys) {
    return keys.ctrl && keys.key == Key::N;
}

std::u32string decimalSymbol(const App&) {
    const int symbol = jsDecimalSymbol();
    return symbol != 0 ? std::u32string(1, static_cast<char32_t>(symbol)) : std::u32string();
}

// The page paints the window just shown before the loop takes anything: what start-up leaves
// for the loop's first turn comes after the main window is on the screen.
int runLoop(App& app) {
    app.quit = false;
    jsWaitForPaint();
    runUntil(app, [&app] { return app.quit; });
    return 0;
}

void quitLoop(App& app) {
    app.quit = true;
}

Copy setClipboardText(App& app, std::string_view text) {
    return app.later(static_cast<Copy>(jsCopyText(std::string(text).c_str())));
}

Own<Ticker> createTicker(App& app, Timer& timer) {
    Own<Ticker> ticker(new Ticker);
    ticker->app = &app;
    ticker->handle = app.nextTicker++;
    app.tickers[ticker->handle] = &timer;
    return ticker;
}

void startTicker(Ticker& ticker, int milliseconds, unsigned start) {
    jsStopTicker(ticker.interval);
    ticker.interval = jsStartTicker(ticker.handle, static_cast<int>(start), milliseconds);
}

void stopTicker(Ticker& ticker) {
    jsStopTicker(ticker.interval);
    ticker.interval = 0;
}

}  // namespace native

}  // namespace win
