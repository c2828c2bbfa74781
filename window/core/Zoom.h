// A window growing or shrinking with its zoom.
#pragma once

#include "window/Window.h"
#include "window/core/Geometry.h"

namespace win::rules {

// Where a client area of the new size goes: about the old one's centre, moved so that it and
// its frame stay inside the work area where they fit.
Rect keepCentre(Rect old, Size size, Margins frame, Rect workArea);

}  // namespace win::rules
