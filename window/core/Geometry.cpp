/*
 * Plain arithmetic on areas kept as a corner and a size: right and bottom edges are worked out as
 * left + width and top + height, so areas that only touch share nothing.
 */
#include "window/core/Geometry.h"

#include <algorithm>

namespace win::rules {

long long overlap(const Rect& a, const Rect& b) {
    const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    // Both tests are needed: two negative extents would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

Rect unite(const Rect& a, const Rect& b) {
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

// Areas that lie apart give a negative width or height, so callers test for > 0.
Rect within(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    return {left, top, std::min(a.left + a.width, b.left + b.width) - left,
            std::min(a.top + a.height, b.top + b.height) - top};
}

}  // namespace win::rules
