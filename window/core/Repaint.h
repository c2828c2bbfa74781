// Where a canvas must paint again when its drawing changes.
#pragma once

#include <vector>
#include "window/Window.h"

namespace win::rules {

// The pixels a shape may touch where a back end paints it, at its drawing's scale: its points,
// the reach of its line's joins, a text's line at a face's widest letters, and a margin for the
// smoothing. None for a shape without points, which no back end paints.
Rect reach(const Shape& shape);
// Where a canvas showing one drawing may look different once it shows the next, at their
// scale: the reach of each shape painted in the one and not, in the same order among the
// others, in the other; all of it where the size or the background differs; nothing where the
// two paint alike.
std::vector<Rect> differences(const Drawing& shown, const Drawing& next);
// The areas, those that meet joined into the rectangle around them until none meet.
std::vector<Rect> merged(std::vector<Rect> areas);
// Areas at a scale in ten-thousandths, grown to whole pixels and one more on every side.
std::vector<Rect> scaled(const std::vector<Rect>& areas, int scale);

}  // namespace win::rules
