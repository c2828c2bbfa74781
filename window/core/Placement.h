// Where a window opens, and the frame around its client area.
#pragma once

#include <compare>
#include <vector>
#include "window/Window.h"
#include "window/core/Arrangement.h"
#include "window/core/Geometry.h"

namespace win::rules {

// The frame a classic desktop draws around a window's client area at 96 pixels per inch, a
// sizeable window's or a dialog's; and the client area a layout asks for with it: its client
// size, or its outer size less that frame.
Margins classicFrame(BorderStyle border);
Size classicClientSize(const FormLayout& layout);

// A window on the screen, frame included, the parts of it that a new window should leave
// uncovered above all, and of those the buttons, which a person must be able to press.
struct ShownWindow {
    Rect outer;
    std::vector<Rect> keep;
    std::vector<Rect> buttons = {};
};
// Where a new window of this outer size goes, its top-left corner: where it hides the least of
// the windows already shown (first what they keep, then the rest), trying beside each of them,
// the first one first (right, left, below, above), then the work area's corners; always inside
// the work area, its top-left corner first where it is larger. Centred on the work area when
// nothing shows.
Point placeBeside(Size outer, Rect workArea, const std::vector<ShownWindow>& shown);

// The parts of the work area a new window may keep to, the whole of it first: beside each shown
// window, beside the buttons it keeps uncovered and beside all it keeps uncovered (right, left,
// below, above each), none empty, none twice.
std::vector<Rect> areasBeside(Rect workArea, const std::vector<ShownWindow>& shown);

// A window as it would open: its outer rectangle on the screen; its content and the part of it
// that shows, empty where all of it does (see Arrangement); a scroll bar's width; the scale it
// takes and the one wished for.
struct Placed {
    Rect outer;
    Size content;
    Size shown;
    int bar = 0;
    int scale = 10000;
    int wished = 10000;
    int narrowed = 0;  // how much narrower its blocks are drawn than their own, all together
};
// What it costs the person, the least first: whether its content scrolls sideways, then how
// much it covers of the buttons the shown windows keep uncovered, how much narrower its
// pictures are drawn than designed, how much smaller than wished
// it is, how much of its content it hides behind its scrolling, how much it covers of the rest
// kept uncovered, and how much of the windows; and, where all that is equal, how much of those
// buttons the part of the screen it keeps to holds, where a zoom step would grow it over them.
struct Cost {
    bool sideways = false;
    long long buttons = 0;
    int narrowed = 0;
    int shrunk = 0;
    long long hidden = 0;
    long long kept = 0;
    long long windows = 0;
    long long buttonsInPart = 0;
    auto operator<=>(const Cost&) const = default;
};
Cost costAt(const Placed& placed, const std::vector<ShownWindow>& windows);

// Of the parts of the work area beside the shown windows, the one where a window that asks this
// of its screen, arranged for that part and placed in it, costs the person least; the first of
// those. A part lower than the window's tallest block is no choice: the whole work area is.
Rect areaFor(const Asked& asked, Rect workArea, Margins frame, int scrollBar,
             const std::vector<ShownWindow>& shown);

// Whether a client area of this size fits in the work area with its frame.
bool fits(Size size, Margins frame, Rect workArea);

}  // namespace win::rules
