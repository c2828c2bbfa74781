// A window on a screen too small for it: scaled down, arranged in its blocks, or scrolled.
#pragma once

#include <optional>
#include <vector>
#include "window/Window.h"

namespace win::rules {

// Text a person reads from arm's length on a phone, in pixels high at least; and the side of
// the smallest control a finger presses surely.
inline constexpr int kLegiblePixels = 12;
inline constexpr int kFingerPixels = 24;
// A screen whose shorter side is less than this, a phone's, is taken as touched by a finger
// whatever the platform reports; a laptop's browser shows little more than 600 pixels high.
inline constexpr int kTouchedScreenSide = 500;

// How a window shows on its screen: its designed layout, or its compact arrangement, at a scale
// in ten-thousandths; in the compact one, how far each block moves from its designed place,
// and the client area at 100 %. Where the screen holds less than that client area at its
// scale, the part of it that shows, in the back end's pixels, scroll bars included; the rest
// scrolls. Empty where all of it shows. In the compact one, how much narrower than its own
// width each block is drawn; none where every block has its own.
struct Arrangement {
    int scale = 10000;
    bool compact = false;
    std::vector<Point> moves = {};
    std::vector<int> narrowed = {};
    Size client = {};
    Size shown = {};
    bool operator==(const Arrangement&) const = default;
};

// What a window asks of its screen: its client area and its blocks at 100 %, and the narrowest
// each can be drawn at (0: its own width only); its smallest
// text's height and, where a finger may be the pointer, the smallest side of a box or button
// it has, at 100 %; the scale of its
// normal size (100 % times the device scale) and the scale wished for (its zoom times that).
struct Asked {
    Size designed;
    std::vector<Rect> blocks;
    std::vector<int> narrowest = {};
    std::vector<int> rowStarts = {};  // the blocks, by number, that start a row across
    int smallestText = 11;
    int smallestTarget = 0;  // none, or no finger
    int normal = 10000;
    int wished = 10000;
};

// The blocks, each as one, in their order down a column and on into the next where the room's
// height ends, each centred across its column, a margin around them all; none where they take
// more than the room. Empty blocks take no room and do not move.
std::optional<Arrangement> flowDown(const std::vector<Rect>& blocks, Size room);
// The blocks in their order across the width and on into the next row where it ends, as a
// line of text runs: side by side where the width holds them, one under another where it holds
// one; each row centred across the width, one wider than it from the left edge. A block wider
// than the width that can be drawn narrower takes the width, down to its narrowest; one that
// does not fit beside the blocks of its row takes the room they leave, where that is no less
// than its narrowest. A block whose number (from 1) is one of rowStarts starts a row.
Arrangement flowAcross(const std::vector<Rect>& blocks, int width,
                       const std::vector<int>& narrowest = {},
                       const std::vector<int>& rowStarts = {});
// The window as large as the room for its client area holds, at the scale wished:
// - its designed layout wherever it fits;
// - at a zoom above the normal size, its blocks flowed down at that zoom, scrolling where they
//   do not fit;
// - at the normal size, scaled down while its smallest text stays legible; beyond that the
//   compact arrangement of its blocks at the largest scale that fits, between the one at which
//   its text is legible and its targets take a finger and the largest at which its smallest
//   text is still the legible size; beyond that, at the smallest of those, scrolling.
// A window without blocks is scaled down to fit, whatever its text.
Arrangement arrange(const Asked& asked, Size room, int scrollBar);
// Whether the part of the window that shows scrolls sideways.
bool scrollsAcross(const Arrangement& arrangement, int scrollBar);
// Whether the row of blocks that the first of its rowStarts begins shows whole at the top of
// the part of the window that shows; true for a window without one or not arranged.
bool showsFirstRow(const Arrangement& arrangement, const Asked& asked, int scrollBar);
// Whether the room can show the window at a scale: all of its designed layout, or at least
// one of its blocks whole.
bool canShow(const Asked& asked, int scale, Size room);

}  // namespace win::rules
