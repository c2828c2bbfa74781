// Where a canvas must paint again when its drawing changes: a shape painted over others leaves
// the pixels outside its reach as they were, so only what differs need be painted anew.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

#include "window/core/Geometry.h"
#include "window/core/Repaint.h"
#include "window/core/Scale.h"

namespace win::rules {
namespace {

// Every back end's sharpest join: a miter is cut at ten times the line's width.
constexpr double kMiterReach = 10.0;
// A text's letters, in ems: no face the back ends choose makes a digit, a space, most small
// letters or the usual punctuation wider than the narrow bound, nor any letter wider than the
// wide one. Around its ends, and above and below its lines' middle, room for side bearings,
// accents and descenders; and a margin for the smoothing.
constexpr double kNarrowLetter = 0.75;
constexpr double kWideLetter = 1.25;
constexpr double kBeyondEnds = 0.25;
constexpr double kHalfLine = 0.6;
constexpr double kAboveAndBelow = 0.4;
constexpr double kSmoothing = 2.0;

// Differences beyond this many shapes by this many are not looked for: the whole middle differs.
constexpr std::size_t kMostCompared = 1 << 16;

struct Box {
    double left, top, right, bottom;
};

// The box grown to hold the point.
Box around(Box b, double x, double y) {
    return {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
}

Rect outward(Box b) {
    const int left = static_cast<int>(std::floor(b.left));
    const int top = static_cast<int>(std::floor(b.top));
    return {left, top, static_cast<int>(std::ceil(b.right)) - left,
            static_cast<int>(std::ceil(b.bottom)) - top};
}

bool narrow(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z' && c != 'm' && c != 'w') ||
           std::string_view(" .,:;!?|'\"-()[]{}/\\`_*$").find(c) != std::string_view::npos;
}

// A text's widest line, in ems, and its lines.
std::pair<double, int> textExtent(const std::string& text) {
    double widest = 0.0, line = 0.0;
    int lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            line = 0.0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // a character's first byte
            line += narrow(c) ? kNarrowLetter : kWideLetter;
            widest = std::max(widest, line);
        }
    }
    return {widest, lines};
}

// Shapes with different fingerprints differ; the same fingerprint is then compared whole.
std::size_t fingerprint(const Shape& s) {
    std::size_t h = std::hash<std::string>{}(s.text);
    const auto mix = [&h](double v) {
        h ^= std::hash<double>{}(v) + 0x9e3779b97f4a7c15U + (h << 6) + (h >> 2);
    };
    mix(static_cast<double>(s.kind));
    for (const PointF& p : s.points) {
        mix(p.x);
        mix(p.y);
    }
    for (const double v : {s.radius, s.start, s.sweep, s.lineWidth, s.textSize}) {
        mix(v);
    }
    return h;
}

// A slice's box: its centre, the ends of its arc, and each of the circle's four extremes that
// the arc passes (a thin slice of a large wheel reaches a small part of it).
Box sectorBox(const Shape& s) {
    const PointF c = s.points.front();
    if (std::abs(s.sweep) >= 360.0) {
        return {c.x - s.radius, c.y - s.radius, c.x + s.radius, c.y + s.radius};
    }
    const double from = s.sweep >= 0 ? s.start : s.start + s.sweep;
    const double width = std::abs(s.sweep);
    Box box{c.x, c.y, c.x, c.y};
    const auto add = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        box = around(box, c.x + s.radius * std::sin(a), c.y - s.radius * std::cos(a));
    };
    add(from);
    add(from + width);
    for (double extreme = std::ceil(from / 90.0) * 90.0; extreme < from + width; extreme += 90.0) {
        add(extreme);
    }
    return box;
}

}  // namespace

Rect reach(const Shape& shape) {
    if (shape.points.empty()) {
        return {};
    }
    const PointF first = shape.points.front();
    if (shape.kind == Shape::Kind::Text) {
        const auto [ems, lines] = textExtent(shape.text);
        const double em = shape.textSize;
        const double width = ems * em;
        const double left = shape.align == Align::Left     ? first.x
                            : shape.align == Align::Center ? first.x - width / 2
                                                           : first.x - width;
        const double half = (lines * kHalfLine + kAboveAndBelow) * em;
        const double beyond = kBeyondEnds * em + kSmoothing;
        return outward({left - beyond, first.y - half - kSmoothing, left + width + beyond,
                        first.y + half + kSmoothing});
    }
    Box box{first.x, first.y, first.x, first.y};
    if (shape.kind == Shape::Kind::Sector) {
        box = sectorBox(shape);
    } else if (shape.kind == Shape::Kind::Circle) {
        box = {first.x - shape.radius, first.y - shape.radius, first.x + shape.radius,
               first.y + shape.radius};
    } else {
        for (const PointF& p : shape.points) {
            box = around(box, p.x, p.y);
        }
    }
    const double line = shape.outline ? kMiterReach * shape.lineWidth : 0.0;
    const double pad = line + kSmoothing;
    return outward({box.left - pad, box.top - pad, box.right + pad, box.bottom + pad});
}

// The shapes both drawings paint in the same order are the longest such run (a common
// subsequence): at a pixel that no other shape reaches, the two paint the same shapes in the
// same order over the same background.
std::vector<Rect> differences(const Drawing& shown, const Drawing& next) {
    if (shown.size != next.size || shown.background != next.background) {
        return {{0, 0, std::max(shown.size.width, next.size.width),
                 std::max(shown.size.height, next.size.height)}};
    }
    const std::vector<Shape>& a = shown.shapes;
    const std::vector<Shape>& b = next.shapes;
    std::size_t start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start]) {
        ++start;
    }
    std::size_t endA = a.size(), endB = b.size();
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
    }
    const std::size_t n = endA - start, m = endB - start;
    std::vector<bool> keptA(n, false), keptB(m, false);
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMostCompared) {
        std::vector<std::size_t> printsA(n), printsB(m);
        for (std::size_t i = 0; i < n; ++i) {
            printsA[i] = fingerprint(a[start + i]);
        }
        for (std::size_t j = 0; j < m; ++j) {
            printsB[j] = fingerprint(b[start + j]);
        }
        const auto same = [&](std::size_t i, std::size_t j) {
            return printsA[i] == printsB[j] && a[start + i] == b[start + j];
        };
        // longest[i][j]: the longest common run of a's shapes from i and b's from j.
        std::vector<std::vector<int>> longest(n + 1, std::vector<int>(m + 1, 0));
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                longest[i][j] = same(i, j) ? longest[i + 1][j + 1] + 1
                                           : std::max(longest[i + 1][j], longest[i][j + 1]);
            }
        }
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (same(i, j)) {
                keptA[i++] = true;
                keptB[j++] = true;
            } else if (longest[i + 1][j] >= longest[i][j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    std::vector<Rect> areas;
    const auto add = [&areas](const Shape& shape) {
        if (const Rect r = reach(shape); r.width > 0 && r.height > 0) {
            areas.push_back(r);
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!keptA[i]) {
            add(a[start + i]);
        }
    }
    for (std::size_t j = 0; j < m; ++j) {
        if (!keptB[j]) {
            add(b[start + j]);
        }
    }
    return areas;
}

std::vector<Rect> merged(std::vector<Rect> areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
                if (overlap(areas[i], areas[j]) > 0) {
                    const Rect& a = areas[i];
                    const Rect& b = areas[j];
                    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
                    const int right = std::max(a.left + a.width, b.left + b.width);
                    const int bottom = std::max(a.top + a.height, b.top + b.height);
                    areas[i] = {left, top, right - left, bottom - top};
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
    return areas;
}

std::vector<Rect> scaled(const std::vector<Rect>& areas, int scale) {
    const double factor = scale / 10000.0;
    std::vector<Rect> out;
    out.reserve(areas.size());
    for (const Rect& r : areas) {
        out.push_back(outward({r.left * factor - 1, r.top * factor - 1,
                               (r.left + r.width) * factor + 1, (r.top + r.height) * factor + 1}));
    }
    return out;
}

}  // namespace win::rules
