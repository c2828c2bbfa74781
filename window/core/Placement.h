// Where a window opens, and the frame around its client area.
#pragma once

#include <vector>
#include "window/Window.h"
#include "window/core/Geometry.h"

namespace win::rules {

// The frame a classic desktop draws around a window's client area at 96 pixels per inch, a
// sizeable window's or a dialog's; and the client area a layout asks for with it: its client
// size, or its outer size less that frame.
Margins classicFrame(BorderStyle border);
Size classicClientSize(const FormLayout& layout);

// A window on the screen, frame included, and the parts of it that a new window should leave
// uncovered above all.
struct ShownWindow {
    Rect outer;
    std::vector<Rect> keep;
};
// Where a new window of this outer size goes, its top-left corner: where it hides the least of
// the windows already shown (first what they keep, then the rest), trying beside each of them,
// the first one first (right, left, below, above), then the work area's corners; always inside
// the work area, its top-left corner first where it is larger. Centred on the work area when
// nothing shows.
Point placeBeside(Size outer, Rect workArea, const std::vector<ShownWindow>& shown);

// Whether a client area of this size fits in the work area with its frame.
bool fits(Size size, Margins frame, Rect workArea);

}  // namespace win::rules
