/*
 * Works out names, texts, sizes and places from the values passed in and keeps no state, so its
 * functions need no order of calls. Scaling a drawing sends its size through the same rounding as
 * any integer length, while its shapes stay fractional. Placing a window prices each candidate
 * spot by overlap, and the frame margins carry sizes between client areas and whole windows. Code
 * handed in by the caller is used in two places, to lower a title's letters and to run a handler.
 */
#include "window/core/Rules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "base/Error.h"
#include "window/Window.h"

namespace win {

namespace rules {

// Bytes outside A to Z must match exactly, whatever the locale; names of different lengths are
// never equal.
bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a further break, find gives npos, and the two minimums take the rest as the last
        // line and empty the text. So "a\n\nb" gives "a", "" and "b", and an empty text gives no
        // lines.
        const auto end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Splitting the result gives the same lines back as long as none holds a break itself. A text that
// lacked its final break gains one.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all.append(line).append("\n");
    }
    return all;
}

std::string title(std::string_view programPath,
                  const std::function<std::string(std::string_view)>& toLower) {
    const auto slash = programPath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    // The cut is at the first period, so "/bin/MYTOOL.v2.exe" gives "Mytool"; a name that starts
    // with a period leaves nothing and yields an empty title.
    name = name.substr(0, name.find('.'));
    if (name.empty()) {
        return {};
    }
    // The first character whole, however many bytes it takes in UTF-8.
    std::size_t first = 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) {
        ++first;
    }
    return std::string(name.substr(0, first)) + toLower(name.substr(first));
}

// Nothing thrown by the handler gets past here. An error with an empty message still returns a
// value, so callers must test whether there is one, not whether the text is empty.
std::optional<std::string> run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const base::Error& failure) {
        return failure.message();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "Unknown error";
    }
    return std::nullopt;
}

int scaled(int length, int scale) {
    const long long product = static_cast<long long>(length) * scale;
    // The half is added away from zero because the division truncates towards it: 3 at 15,000
    // gives 5 and -3 gives -5. The product is 64 bits wide so that it cannot overflow.
    return static_cast<int>((product + (product >= 0 ? 5000 : -5000)) / 10000);
}

int scaledFont(int pixels, int scale) {
    // 13 at 15,000 gives 19, where a length would round to 20; however small the scale, the height
    // stays at least 1.
    return std::max(1, static_cast<int>(static_cast<long long>(pixels) * scale / 10000));
}

Drawing scaled(const Drawing& drawing, int scale) {
    const double factor = scale / 10000.0;
    Drawing out = drawing;
    out.regions.clear();  // the program's to ask, not the painter's
    out.size = {rules::scaled(drawing.size.width, scale),
                rules::scaled(drawing.size.height, scale)};
    // The start and sweep angles stay as they are, since both axes scale alike.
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

bool holds(const Shape& area, PointF at) {
    const std::vector<PointF>& p = area.points;
    switch (area.kind) {
        case Shape::Kind::Rectangle:
            return p.size() == 2 && at.x >= std::min(p[0].x, p[1].x) &&
                   at.x <= std::max(p[0].x, p[1].x) && at.y >= std::min(p[0].y, p[1].y) &&
                   at.y <= std::max(p[0].y, p[1].y);
        case Shape::Kind::Polygon: {
            bool inside = false;
            // For an empty polygon j wraps round, but the loop never runs and so never reads it.
            for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                // Each edge that crosses the point's level to its right flips the answer, so an
                // odd number of crossings means inside.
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
            // The inner fmod keeps the sign of a negative start, so a turn is added and taken off
            // again: -90 becomes 270 and 450 becomes 90.
            const double from = std::fmod(std::fmod(area.start, 360.0) + 360.0, 360.0);
            angle = std::fmod(angle - from + 720.0, 360.0);
            return angle < area.sweep;
        }
        default:
            return false;
    }
}

bool matches(Shortcut shortcut, Shortcut pressed) {
    const bool zoomKey =
        shortcut.key == Key::Plus || shortcut.key == Key::Minus || shortcut.key == Key::Zero;
    return shortcut.key == pressed.key && shortcut.ctrl == pressed.ctrl &&
           (zoomKey || shortcut.shift == pressed.shift);
}

Rect keepCentre(Rect old, Size size, Margins frame, Rect workArea) {
    const auto place = [](int centred, int low, int high) {
        return std::max(low, std::min(centred, high));  // the top-left corner wins
    };
    Rect next{old.left + (old.width - size.width) / 2, old.top + (old.height - size.height) / 2,
              size.width, size.height};
    // The limits are for the client area, so the frame is taken off the work area on each side. An
    // old left of 100 and width of 400 growing to 600 gives 0, which a left margin of 4 in a work
    // area from 0 moves to 4.
    next.left = place(next.left, workArea.left + frame.left,
                      workArea.left + workArea.width - frame.right - size.width);
    next.top = place(next.top, workArea.top + frame.top,
                     workArea.top + workArea.height - frame.bottom - size.height);
    return next;
}

long long overlap(const Rect& a, const Rect& b) {
    const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    // Areas apart give a negative width or height, and two negatives would multiply to a positive,
    // so both are tested. Areas that only touch share nothing.
    return w > 0 && h > 0 ? w * h : 0;
}

Point placeBeside(Size outer, Rect work, const std::vector<ShownWindow>& shown) {
    const auto inside = [&](Point p) {
        const auto clamp = [](int v, int low, int high) {
            return std::max(low, std::min(v, high));
        };
        return Point{clamp(p.left, work.left, work.left + work.width - outer.width),
                     clamp(p.top, work.top, work.top + work.height - outer.height)};
    };
    if (shown.empty()) {
        return inside({work.left + (work.width - outer.width) / 2,
                       work.top + (work.height - outer.height) / 2});
    }
    std::vector<Point> candidates;
    for (const ShownWindow& w : shown) {
        const Rect& r = w.outer;
        candidates.push_back({r.left + r.width, r.top});
        candidates.push_back({r.left - outer.width, r.top});
        candidates.push_back({r.left, r.top + r.height});
        candidates.push_back({r.left, r.top - outer.height});
    }
    const int right = work.left + work.width - outer.width;
    const int bottom = work.top + work.height - outer.height;
    // The corners come last, right before left and top before bottom, so one is taken only where
    // it costs strictly less than every spot beside a window.
    for (const Point corner : {Point{right, work.top}, Point{work.left, work.top},
                               Point{right, bottom}, Point{work.left, bottom}}) {
        candidates.push_back(corner);
    }
    Point best{};
    std::pair<long long, long long> bestCost{-1, -1};
    for (const Point wanted : candidates) {
        const Point p = inside(wanted);
        const Rect placed{p.left, p.top, outer.width, outer.height};
        std::pair<long long, long long> cost{0, 0};
        for (const ShownWindow& w : shown) {
            for (const Rect& kept : w.keep) {
                // A kept part inside its window counts here and again in the window's own overlap,
                // and pixels where shown windows overlap count once for each.
                cost.first += overlap(placed, kept);
            }
            cost.second += overlap(placed, w.outer);
        }
        if (bestCost.first < 0 || cost < bestCost) {
            best = p;
            bestCost = cost;
        }
    }
    return best;
}

Margins classicFrame(BorderStyle border) {
    return border == BorderStyle::Sizeable ? Margins{4, 23, 4, 4} : Margins{3, 22, 3, 3};
}

// Only the width tells whether an outer size was given. With any border but the sizeable one, 306
// by 225 leaves 300 by 200.
Size classicClientSize(const FormLayout& layout) {
    if (layout.outerSize.width == 0) {
        return layout.clientSize;
    }
    const Margins frame = classicFrame(layout.border);
    return {layout.outerSize.width - frame.left - frame.right,
            layout.outerSize.height - frame.top - frame.bottom};
}

bool fits(Size size, Margins frame, Rect workArea) {
    return frame.left + size.width + frame.right <= workArea.width &&
           frame.top + size.height + frame.bottom <= workArea.height;
}

// The width is the text's as the caller measured it; half of an odd screen width rounds down, so
// 1365 allows 682.
bool fitsOneLine(std::string_view text, int width, int screenWidth) {
    return text.find('\n') == std::string_view::npos && width <= screenWidth / 2;
}

}  // namespace rules

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Bytes of a multi-byte character are all above the period, as its code is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace win
