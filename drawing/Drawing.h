// What a drawing is made of: points, sizes and colours, the shapes a canvas shows as data, and
// the named regions a press on it lands in. The views draw with these alone; the window library
// shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

struct Point {
    int left = 0;
    int top = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Either one of the desktop's system colours or an exact RGB value.
class Color {
  public:
    enum class System : std::uint8_t { None, WindowText, ButtonFace, Window };

    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color(System::None, r, g, b);
    }
    static constexpr Color system(System role) { return Color(role, 0, 0, 0); }

    constexpr System role() const { return role_; }
    constexpr std::uint8_t red() const { return r_; }
    constexpr std::uint8_t green() const { return g_; }
    constexpr std::uint8_t blue() const { return b_; }
    bool operator==(const Color&) const = default;

  private:
    constexpr Color(System role, std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : role_(role), r_(r), g_(g), b_(b) {}
    System role_;
    std::uint8_t r_, g_, b_;
};

inline constexpr Color kBlack = Color::rgb(0, 0, 0);
inline constexpr Color kRed = Color::rgb(255, 0, 0);
inline constexpr Color kBlue = Color::rgb(0, 0, 255);
inline constexpr Color kWindowText = Color::system(Color::System::WindowText);
inline constexpr Color kButtonFace = Color::system(Color::System::ButtonFace);
inline constexpr Color kWindowColor = Color::system(Color::System::Window);
inline constexpr Color kWhite = Color::rgb(255, 255, 255);

// The designed face, "MS Sans Serif", at a size in points (96 pixels per inch: 8, 10 and 12
// points are 11, 13 and 16 pixels high). A back end without that face substitutes its nearest.
struct Font {
    int points = 8;
    Color color = kWindowText;
    bool operator==(const Font&) const = default;
};

// Font height in pixels for a size in points at 96 pixels per inch.
constexpr int pixelHeight(int points) {
    return (points * 96 + 36) / 72;
}

// A point of a drawing, in designed pixels; it may fall between two of them.
struct PointF {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PointF&) const = default;
};

enum class Align : std::uint8_t { Left, Center, Right };

// One shape of a drawing, in designed pixels. Angles are in degrees, clockwise from the top.
struct Shape {
    enum class Kind : std::uint8_t { Rectangle, Line, Polygon, Sector, Circle, Text, Polyline };
    Kind kind = Kind::Rectangle;
    // Rectangle: two opposite corners; Line: its two ends; Polygon: its corners; Sector and
    // Circle: the centre; Text: the point its alignment refers to, at the middle of its line;
    // Polyline: its points, joined in order by lines, open.
    std::vector<PointF> points = {};
    double radius = 0.0;
    double start = 0.0;                 // a sector's first edge
    double sweep = 0.0;                 // and its width
    std::optional<Color> fill = {};     // a text's colour
    std::optional<Color> outline = {};  // a line's colour
    double lineWidth = 1.0;
    std::string text = {};
    double textSize = 16.0;  // a text's height in pixels
    bool bold = false;
    Align align = Align::Left;

    static Shape rectangle(PointF corner, PointF opposite, std::optional<Color> fill,
                           std::optional<Color> outline = {}, double lineWidth = 1.0);
    static Shape line(PointF from, PointF to, Color color, double width = 1.0);
    static Shape polyline(std::vector<PointF> points, Color color, double width = 1.0);
    static Shape polygon(std::vector<PointF> corners, std::optional<Color> fill,
                         std::optional<Color> outline = {}, double lineWidth = 1.0);
    static Shape sector(PointF centre, double radius, double start, double sweep,
                        std::optional<Color> fill, std::optional<Color> outline = {},
                        double lineWidth = 1.0);
    static Shape circle(PointF centre, double radius, std::optional<Color> fill,
                        std::optional<Color> outline = {}, double lineWidth = 1.0);
    static Shape label(PointF at, std::string_view text, double size, Color color,
                       Align align = Align::Left, bool bold = false);
    bool operator==(const Shape&) const = default;
};

// A named part of a drawing that a press can land in, never painted: a rectangle, a polygon,
// a sector or a circle, in designed pixels.
struct Region {
    std::string name;
    Shape area;
    bool operator==(const Region&) const = default;
};

// A picture as data: its shapes, painted in order over the background, in designed pixels;
// the canvas that shows it scales it with the zoom and the screen's density. Its regions name
// the parts a press on it can choose; a later region lies over an earlier one.
struct Drawing {
    Size size;
    Color background = kWhite;
    std::vector<Shape> shapes;
    std::vector<Region> regions = {};
    bool operator==(const Drawing&) const = default;
};

// The name of the uppermost region of the drawing that holds the point; none where no region
// does.
std::optional<std::string> regionAt(const Drawing& drawing, PointF at);

}  // namespace win
