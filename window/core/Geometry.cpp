/*
 * Intersects two rectangles axis by axis.
 */
#include "window/core/Geometry.h"

#include <algorithm>

namespace win::rules {

long long overlap(const Rect& a, const Rect& b) {
    const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    // Rectangles apart on both axes give two negative spans, whose product would be positive.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace win::rules
