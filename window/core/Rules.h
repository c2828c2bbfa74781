// Rules of the window library that hold whatever the back end, on plain values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/Window.h"

namespace win {

// The widths of a window's frame around its client area.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace win

namespace win::rules {

// Names compared without regard to the case of ASCII letters.
bool sameName(std::string_view a, std::string_view b);

// A memo's lines: its text split at line breaks, a final break ending the last line.
std::vector<std::string> splitLines(std::string_view text);
// The lines again, each followed by a line break.
std::string joinLines(const std::vector<std::string>& lines);

// The executable's file name up to its first ".", all but its first character lowered.
std::string title(std::string_view programPath,
                  const std::function<std::string(std::string_view)>& toLower);

// Runs a handler; the message of the error it raised, if it raised one.
std::optional<std::string> run(const std::function<void()>& handler);

// A length at a scale in ten-thousandths (10,000 is the designed size: a zoom in percent times
// a device scale in percent), rounded to the nearest pixel.
int scaled(int length, int scale);
// A font's height at a scale, rounded down: its text stays inside its control's scaled size.
int scaledFont(int pixels, int scale);

// A drawing at a scale: every place, length and text size, not rounded, so that it stays sharp.
Drawing scaled(const Drawing& drawing, int scale);

// Whether a region's area holds the point: a rectangle, a polygon (even-odd), a sector (its
// angles clockwise from the top, its first edge in, its last out) or a circle; no other kind.
bool holds(const Shape& area, PointF at);

// The pixels a shape may touch where a back end paints it, at its drawing's scale: its points,
// the reach of its line's joins, a text's line at a face's widest letters, and a margin for the
// smoothing. None for a shape without points, which no back end paints.
Rect reach(const Shape& shape);
// How many pixels two areas share.
long long overlap(const Rect& a, const Rect& b);
// Where a canvas showing one drawing may look different once it shows the next, at their
// scale: the reach of each shape painted in the one and not, in the same order among the
// others, in the other; all of it where the size or the background differs; nothing where the
// two paint alike.
std::vector<Rect> differences(const Drawing& shown, const Drawing& next);
// The areas, those that meet joined into the rectangle around them until none meet.
std::vector<Rect> merged(std::vector<Rect> areas);
// Areas at a scale in ten-thousandths, grown to whole pixels and one more on every side.
std::vector<Rect> scaled(const std::vector<Rect>& areas, int scale);

// Whether a pressed key is the shortcut's: the same key and Ctrl; Shift too, except for the
// zoom keys, which some keyboards reach only with Shift.
bool matches(Shortcut shortcut, Shortcut pressed);

// Where a client area of the new size goes: about the old one's centre, moved so that it and
// its frame stay inside the work area where they fit.
Rect keepCentre(Rect old, Size size, Margins frame, Rect workArea);

// The frame a classic desktop draws around a window's client area at 96 pixels per inch, a
// sizeable window's or a dialog's; and the client area a layout asks for with it: its client
// size, or its outer size less that frame.
Margins classicFrame(BorderStyle border);
Size classicClientSize(const FormLayout& layout);

// A window on the screen, frame included, and the parts of it that a new window should leave
// uncovered above all.
struct ShownWindow {
    Rect outer;
    std::vector<Rect> keep;
};
// Where a new window of this outer size goes, its top-left corner: where it hides the least of
// the windows already shown (first what they keep, then the rest), trying beside each of them,
// the first one first (right, left, below, above), then the work area's corners; always inside
// the work area, its top-left corner first where it is larger. Centred on the work area when
// nothing shows.
Point placeBeside(Size outer, Rect workArea, const std::vector<ShownWindow>& shown);

// Whether a client area of this size fits in the work area with its frame.
bool fits(Size size, Margins frame, Rect workArea);

// Text a person reads from arm's length on a phone, in pixels high at least.
inline constexpr int kLegiblePixels = 12;

// How a window shows on its screen: its designed layout, or its compact arrangement, at a scale
// in ten-thousandths; in the compact one, how far each block moves from its designed place,
// and the client area at 100 %.
struct Arrangement {
    int scale = 10000;
    bool compact = false;
    std::vector<Point> moves = {};
    Size client = {};
    bool operator==(const Arrangement&) const = default;
};
// The blocks, each as one, in their order down a column and on into the next where the room's
// height ends, each centred across its column, a margin around them all; none where they take
// more than the room. Empty blocks take no room and do not move.
std::optional<Arrangement> flowDown(const std::vector<Rect>& blocks, Size room);
// The window as large as the room for its client area holds, never beyond the wished scale:
// its designed layout wherever it fits; scaled down while its smallest text stays legible;
// beyond that the compact arrangement of its blocks, if it has them, at the largest scale that
// fits, up to the largest at which its smallest text is still the legible size, where that
// shows it larger than the designed layout scaled down.
Arrangement arrange(Size designed, const std::vector<Rect>& blocks, int wished, Size room,
                    int smallestText);

// Whether a message shows on one line in the system's box: no line break, and at most half
// the screen wide.
bool fitsOneLine(std::string_view text, int width, int screenWidth);

}  // namespace win::rules
