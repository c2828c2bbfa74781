// A window growing or shrinking with its zoom.
#pragma once

#include <string>
#include <string_view>

#include "window/Window.h"
#include "window/core/Geometry.h"

namespace win::rules {

// The title of a window that took another zoom than the one asked: "Generaciones — Ampliación:
// 175 %".
std::string zoomTitle(std::string_view caption, int zoom);

// Where a client area of the new size goes: about the old one's centre, moved so that it and
// its frame stay inside the work area where they fit.
Rect keepCentre(Rect old, Size size, Margins frame, Rect workArea);
// The same about its top-left corner: a window whose content grew stays where it stands, moved
// only as far as it and its frame need to stay inside.
Rect keepCorner(Rect old, Size size, Margins frame, Rect workArea);

}  // namespace win::rules
