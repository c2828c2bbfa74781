// Where a press on a drawing lands: the areas of its regions.
#pragma once

#include "drawing/Drawing.h"

namespace win::rules {

// Whether a region's area holds the point: a rectangle, a polygon (even-odd), a sector (its
// angles clockwise from the top, its first edge in, its last out) or a circle; no other kind.
bool holds(const Shape& area, PointF at);

}  // namespace win::rules
