// The default error box, drawn in the page: the stop sign, the message and one button,
// captioned with the application's title, over the page, which takes no input meanwhile. A
// message too long for the screen wraps anywhere and scrolls.
#include <emscripten.h>

#include "window/web/Platform.h"

namespace win {
namespace {

// clang-format off
WEB_JS(int, jsTextWidth, (const char* text), {
    return cruce.measure(12, false, UTF8ToString(text))[0];  // the box"s font
});


WEB_JS(void, jsShowErrorBox, (const char* caption, const char* text, int fits, int depth,
                              int zoom), {
    cruce.showErrorBox(UTF8ToString(caption), UTF8ToString(text), fits !== 0, depth, zoom);
});
// clang-format on

}  // namespace

namespace native {

int textWidth(App&, std::string_view text) {
    return jsTextWidth(std::string(text).c_str());
}

int screenWidth(const App&) {
    return viewportWidth();
}

// The page's box stands over the whole page, whichever window it belongs to.
void showErrorBox(App& app, const std::string& caption, const std::string& text, bool fits,
                  int zoom, const Form* /*owner*/) {
    // A box opened inside another's loop waits for its own dismissal, not for the other's.
    const int depth = ++app.errorBoxes;
    jsShowErrorBox(caption.c_str(), text.c_str(), fits ? 1 : 0, depth, zoom);
    runUntil(app, [&app, depth] { return app.errorBoxes < depth; });
}

}  // namespace native

}  // namespace win
