/*
 * Integer lengths and fonts are multiplied in 64 bits and end as whole pixels, while a drawing's
 * shapes scale in floating point and only its overall size is rounded.
 */
#include "window/core/Scale.h"

#include <algorithm>

namespace win::rules {

int scaled(int length, int scale) {
    const long long product = static_cast<long long>(length) * scale;
    // Half is added away from zero before the truncating division: 5 at 15,000 gives 80,000 /
    // 10,000 = 8, and -5 gives -8.
    return static_cast<int>((product + (product >= 0 ? 5000 : -5000)) / 10000);
}

int scaledFont(int pixels, int scale) {
    return std::max(1, static_cast<int>(static_cast<long long>(pixels) * scale / 10000));
}

Drawing scaled(const Drawing& drawing, int scale) {
    const double factor = scale / 10000.0;
    Drawing out = drawing;
    out.regions.clear();  // the program's to ask, not the painter's
    out.size = {rules::scaled(drawing.size.width, scale),
                rules::scaled(drawing.size.height, scale)};
    for (Shape& shape : out.shapes) {
        for (PointF& point : shape.points) {
            point = {point.x * factor, point.y * factor};
        }
        shape.radius *= factor;
        shape.lineWidth *= factor;
        shape.textSize *= factor;
    }
    return out;
}

}  // namespace win::rules
