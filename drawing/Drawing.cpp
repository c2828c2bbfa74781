/*
 * Builds the shapes of a drawing and finds the named region under a point. The factories only fill
 * in a Shape: they store what they are given, neither checking nor reordering it, and leave the
 * fields a kind does not use at their defaults. regionAt works on the drawing's regions alone and
 * does not look at its shapes.
 */
#include "drawing/Drawing.h"

#include "drawing/Regions.h"

namespace win {

// The initialisers here and below must name the fields in the order Shape declares them, or they
// do not compile.
Shape Shape::rectangle(PointF corner, PointF opposite, std::optional<Color> fill,
                       std::optional<Color> outline, double lineWidth) {
    return {.kind = Kind::Rectangle,
            .points = {corner, opposite},
            .fill = fill,
            .outline = outline,
            .lineWidth = lineWidth};
}

Shape Shape::line(PointF from, PointF to, Color color, double width) {
    return {.kind = Kind::Line, .points = {from, to}, .outline = color, .lineWidth = width};
}

// Takes the points by value and moves them on, so a caller that hands over a temporary pays for no
// copy.
Shape Shape::polyline(std::vector<PointF> points, Color color, double width) {
    return {
        .kind = Kind::Polyline, .points = std::move(points), .outline = color, .lineWidth = width};
}

Shape Shape::polygon(std::vector<PointF> corners, std::optional<Color> fill,
                     std::optional<Color> outline, double lineWidth) {
    return {.kind = Kind::Polygon,
            .points = std::move(corners),
            .fill = fill,
            .outline = outline,
            .lineWidth = lineWidth};
}

Shape Shape::sector(PointF centre, double radius, double start, double sweep,
                    std::optional<Color> fill, std::optional<Color> outline, double lineWidth) {
    return {.kind = Kind::Sector,
            .points = {centre},
            .radius = radius,
            .start = start,
            .sweep = sweep,
            .fill = fill,
            .outline = outline,
            .lineWidth = lineWidth};
}

Shape Shape::circle(PointF centre, double radius, std::optional<Color> fill,
                    std::optional<Color> outline, double lineWidth) {
    return {.kind = Kind::Circle,
            .points = {centre},
            .radius = radius,
            .fill = fill,
            .outline = outline,
            .lineWidth = lineWidth};
}

// The text's colour goes into fill; outline stays unset.
Shape Shape::label(PointF at, std::string_view text, double size, Color color, Align align,
                   bool bold) {
    return {.kind = Kind::Text,
            .points = {at},
            .fill = color,
            .text = std::string(text),
            .textSize = size,
            .bold = bold,
            .align = align};
}

// Searches from the last region to the first, so where areas overlap the one later in the list
// wins. The name is returned as a string of its own, nullopt if no area holds the point.
std::optional<std::string> regionAt(const Drawing& drawing, PointF at) {
    for (auto region = drawing.regions.rbegin(); region != drawing.regions.rend(); ++region) {
        if (rules::holds(region->area, at)) {
            return region->name;
        }
    }
    return std::nullopt;
}

}  // namespace win
