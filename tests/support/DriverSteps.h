// The steps that window tests take again and again, through the window library's driver and so
// the same on every back end: showing a form, catching the error box an action shows, and
// looking at a modal form while it shows.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "window/Driver.h"
#include "window/Window.h"

namespace steps {

// Shows the form and lets the window system's answers to it run.
inline void showAndWait(win::Form& form) {
    form.show();
    win::driver::processMessages(form.application());
}

// Runs the action; the text of the error box it showed, if any, dismissed with OK. The look
// can do more while the box shows.
inline std::optional<std::string> catchErrorBox(win::Application& app,
                                                const std::function<void()>& action,
                                                const std::function<void()>& whileShown = {}) {
    std::optional<std::string> seen;
    win::driver::post(app, [&] {
        if (whileShown) {
            whileShown();
        }
        seen = win::driver::shownErrorText(app);
        win::driver::dismissErrorBox(app);
    });
    action();
    win::driver::processMessages(app);  // the posted look runs now if no box came
    return seen;
}

// Opens the modal form with the action, runs the checks while it shows, then closes it as the
// closer does; whether it showed, holding the focused-window record.
inline bool whileShown(win::Form& modal, const std::function<void()>& open,
                       const std::function<void()>& checks, const std::function<void()>& closer) {
    win::Application& app = modal.application();
    bool shown = false;
    win::driver::post(app, [&] {
        shown = modal.isVisible() && app.focusedForm() == &modal;
        checks();
        closer();
    });
    open();
    win::driver::processMessages(app);
    return shown;
}

// Lets the messages run, timers' included, until the condition holds or the time is up;
// whether it holds.
inline bool waitUntil(win::Application& app, const std::function<bool()>& holds,
                      std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        win::driver::processMessages(app);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Where two readings of a canvas's pixels first differ; empty where they are the same.
inline std::string firstDifference(const win::driver::Pixels& a, const win::driver::Pixels& b) {
    std::ostringstream out;
    if (a.size != b.size) {
        out << "the sizes differ";
        return out.str();
    }
    const auto [one, other] = std::mismatch(a.rgb.begin(), a.rgb.end(), b.rgb.begin());
    if (one != a.rgb.end()) {
        const auto at = one - a.rgb.begin();
        out << "the pixel at " << at % a.size.width << ", " << at / a.size.width << " is "
            << std::hex << *one << ", not " << *other;
    }
    return out.str();
}

// Whether the canvas shows what it shows once painted whole again, after a drawing it shares
// nothing with: empty where it does, or where the driver cannot read its pixels; else the first
// pixel that differs. The canvas ends with its drawing as it was.
inline std::string differsFromWhole(win::Application& app, win::Canvas& canvas) {
    const auto shown = win::driver::paintedPixels(canvas);
    if (!shown) {
        return {};
    }
    const win::Drawing drawing = canvas.drawing();
    win::Drawing other = drawing;
    other.background = win::Color::rgb(1, 2, 3);
    canvas.setDrawing(other);
    win::driver::processMessages(app);
    canvas.setDrawing(drawing);
    win::driver::processMessages(app);
    const auto whole = win::driver::paintedPixels(canvas);
    return whole ? firstDifference(*shown, *whole) : "it cannot be read again";
}

}  // namespace steps
