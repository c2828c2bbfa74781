// Plain geometry the rules share: a frame's widths around a client area, how much two areas
// overlap, the area that holds two and the part of one inside another.
#pragma once

#include "window/Window.h"

namespace win {

// The widths of a window's frame around its client area.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace win

namespace win::rules {

// How many pixels two areas share.
long long overlap(const Rect& a, const Rect& b);
// The smallest area that holds both; the part of the first inside the second, perhaps empty
// (no width or no height).
Rect unite(const Rect& a, const Rect& b);
Rect within(const Rect& a, const Rect& b);

}  // namespace win::rules
