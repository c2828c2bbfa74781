/*
 * Tests a point against one shape by the geometry of its kind. Rectangle and circle borders count
 * as inside; a sector must pass the circle's distance test before its angle is looked at.
 */
#include "drawing/Regions.h"

#include <algorithm>
#include <cmath>

namespace win::rules {

bool holds(const Shape& area, PointF at) {
    const std::vector<PointF>& p = area.points;
    switch (area.kind) {
        case Shape::Kind::Rectangle:
            return p.size() == 2 && at.x >= std::min(p[0].x, p[1].x) &&
                   at.x <= std::max(p[0].x, p[1].x) && at.y >= std::min(p[0].y, p[1].y) &&
                   at.y <= std::max(p[0].y, p[1].y);
        case Shape::Kind::Polygon: {
            bool inside = false;
            // Edge j to i, beginning with the one that closes the polygon. With no corners j wraps
            // around, but the loop body never runs.
            for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                // The first test rejects horizontal edges, so the division never meets a zero
                // height.
                if ((p[i].y > at.y) != (p[j].y > at.y) &&
                    at.x < p[j].x + (p[i].x - p[j].x) * (at.y - p[j].y) / (p[i].y - p[j].y)) {
                    inside = !inside;
                }
            }
            return inside;
        }
        case Shape::Kind::Circle:
        case Shape::Kind::Sector: {
            if (p.empty()) {
                return false;
            }
            const double dx = at.x - p[0].x, dy = at.y - p[0].y;
            if (dx * dx + dy * dy > area.radius * area.radius) {
                return false;
            }
            if (area.kind == Shape::Kind::Circle) {
                return true;
            }
            if (area.sweep >= 360.0) {
                return true;
            }
            constexpr double kDegrees = 180.0 / 3.14159265358979323846;
            double angle = std::atan2(dx, -dy) * kDegrees;  // clockwise from the top
            // Brings a negative start into [0, 360): -90 becomes 270.
            const double from = std::fmod(std::fmod(area.start, 360.0) + 360.0, 360.0);
            // Measured from the first edge, even across the top: start 350 and bearing 5 give 15,
            // inside a sweep of 20.
            angle = std::fmod(angle - from + 720.0, 360.0);
            return angle < area.sweep;
        }
        default:
            return false;
    }
}

}  // namespace win::rules
