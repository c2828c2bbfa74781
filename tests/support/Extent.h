// How far a drawing's shapes reach across, a text by the width the pictures reckon for it: a
// picture drawn for a width must keep within it.
#pragma once

#include <algorithm>

#include "drawing/Drawing.h"
#include "ui/vistas/Lienzo.h"

// These helpers work out how far right and left one shape reaches. Points give the extremes for
// most shapes, while a text is measured from its first point by its reckoned width and alignment,
// so it must carry a point. Circles and sectors add their radius, and on the right other shapes
// add half their line width.
inline double RightOf(const win::Shape& s) {
    double right = 0;
    for (const win::PointF& p : s.points) {
        right = std::max(right, p.x);
    }
    switch (s.kind) {
        case win::Shape::Kind::Text: {
            // Bold counts 5% wider: a width of 100 becomes 105, so centred at x = 200 the text
            // ends at 252.5.
            const double width = AnchoDeTexto(s.text, s.textSize) * (s.bold ? 1.05 : 1.0);
            const win::PointF at = s.points.front();
            return s.align == win::Align::Left    ? at.x + width
                   : s.align == win::Align::Right ? at.x
                                                  : at.x + width / 2;
        }
        case win::Shape::Kind::Sector:
        case win::Shape::Kind::Circle:
            return right + s.radius;
        default:
            return right + s.lineWidth / 2;
    }
}

inline double LeftOf(const win::Shape& s) {
    if (s.kind == win::Shape::Kind::Text) {
        const double width = AnchoDeTexto(s.text, s.textSize) * (s.bold ? 1.05 : 1.0);
        const win::PointF at = s.points.front();
        return s.align == win::Align::Left    ? at.x
               : s.align == win::Align::Right ? at.x - width
                                              : at.x - width / 2;
    }
    // Starting from the first point, not from 0, lets a shape that stands wholly to the right
    // report its own edge.
    double left = s.points.empty() ? 0 : s.points.front().x;
    for (const win::PointF& p : s.points) {
        left = std::min(left, p.x);
    }
    return left - (s.kind == win::Shape::Kind::Circle || s.kind == win::Shape::Kind::Sector
                       ? s.radius
                       : 0);
}
