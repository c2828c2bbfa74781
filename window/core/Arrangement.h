// A window on a screen too small for it: scaled down or arranged in its blocks.
#pragma once

#include <optional>
#include <vector>
#include "window/Window.h"

namespace win::rules {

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

}  // namespace win::rules
