// Plain geometry the rules share: a frame's widths around a client area, and how much two
// areas overlap.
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

}  // namespace win::rules
