// A window on a screen too small for it: its designed layout scaled down while its text stays
// legible, and beyond that its controls' blocks arranged down and across the room there is.
#include <algorithm>
#include <map>

#include "window/Window.h"
#include "window/core/Arrangement.h"
#include "window/core/Geometry.h"
#include "window/core/Native.h"
#include "window/core/Scale.h"
#include "window/core/State.h"

namespace win {
namespace rules {
namespace {

// In designed pixels: around the blocks, and between two of them.
constexpr int kMargin = 4;
constexpr int kGap = 6;
constexpr int kSlack = 4;

bool fitsAt(Size size, int scale, Size room) {
    return scaled(size.width, scale) <= room.width && scaled(size.height, scale) <= room.height;
}

}  // namespace

std::optional<Arrangement> flowDown(const std::vector<Rect>& blocks, Size room) {
    // The columns, each a list of the blocks it holds, filled in turn.
    std::vector<std::vector<std::size_t>> columns(1);
    int bottom = kMargin;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Rect& b = blocks[i];
        if (b.width <= 0 || b.height <= 0) {
            continue;
        }
        if (!columns.back().empty() && bottom + kGap + b.height + kMargin > room.height) {
            columns.emplace_back();
            bottom = kMargin;
        }
        bottom += (columns.back().empty() ? 0 : kGap) + b.height;
        columns.back().push_back(i);
    }
    Arrangement out{.scale = 10000, .compact = true, .moves = std::vector<Point>(blocks.size())};
    int left = kMargin;
    int height = 0;
    for (const auto& column : columns) {
        int width = 0;
        for (const std::size_t i : column) {
            width = std::max(width, blocks[i].width);
        }
        int top = kMargin;
        for (const std::size_t i : column) {
            const Rect& b = blocks[i];
            out.moves[i] = {left + (width - b.width) / 2 - b.left, top - b.top};
            top += b.height + kGap;
        }
        height = std::max(height, top - kGap + kMargin);
        left += width + kGap;
    }
    out.client = {left - kGap + kMargin, height};
    if (out.client.width > room.width || out.client.height > room.height) {
        return std::nullopt;
    }
    return out;
}

Arrangement flowAcross(const std::vector<Rect>& blocks, int width,
                       const std::vector<int>& narrowest, const std::vector<int>& rowStarts) {
    Arrangement out{.compact = true, .moves = std::vector<Point>(blocks.size())};
    // Each block's width as drawn: its own, or less down to its narrowest where it can be drawn
    // so (0: it cannot).
    std::vector<int> widths(blocks.size());
    const auto least = [&](std::size_t i) { return i < narrowest.size() ? narrowest[i] : 0; };
    const auto drawnAt = [&](std::size_t i, int w) {
        widths[i] = w;
        out.narrowed.resize(blocks.size());
        out.narrowed[i] = blocks[i].width - w;
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        widths[i] = blocks[i].width;
        const int across = std::max({least(i), width - 2 * kMargin, 1});
        if (least(i) > 0 && across < blocks[i].width) {
            drawnAt(i, across);
        }
    }
    // The rows, each a list of the blocks it holds, filled in turn as a line of text is.
    struct Row {
        std::vector<std::size_t> blocks;
        int width = 0;
        int height = 0;
    };
    std::vector<Row> rows(1);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Rect& b = blocks[i];
        if (b.width <= 0 || b.height <= 0) {
            continue;
        }
        Row* row = &rows.back();
        const bool starts = std::find(rowStarts.begin(), rowStarts.end(),
                                      static_cast<int>(i) + 1) != rowStarts.end();
        const int left = width - kMargin - row->width - kGap - kMargin;  // in the row
        if (!row->blocks.empty() && !starts && widths[i] > left && least(i) > 0 &&
            left >= least(i)) {
            drawnAt(i, left);  // beside the row's blocks, for the room they leave
        }
        if (!row->blocks.empty() &&
            (starts || kMargin + row->width + kGap + widths[i] + kMargin > width)) {
            row = &rows.emplace_back();
        }
        row->width += (row->blocks.empty() ? 0 : kGap) + widths[i];
        row->height = std::max(row->height, b.height);
        row->blocks.push_back(i);
    }
    int widest = 0;
    for (const Row& row : rows) {
        widest = std::max(widest, row.width);
    }
    // Each row centred across the widest one, or across what shows of the width before it
    // scrolls sideways where that is narrower, one wider than it from the left edge; each block
    // at the top of its row.
    const int across = std::min(width - 2 * kMargin, widest);
    int top = kMargin;
    for (const Row& row : rows) {
        if (row.blocks.empty()) {
            continue;
        }
        int left = kMargin + std::max(0, (across - row.width) / 2);
        for (const std::size_t i : row.blocks) {
            const Rect& b = blocks[i];
            out.moves[i] = {left - b.left, top - b.top};
            left += widths[i] + kGap;
        }
        top += row.height + kGap;
    }
    out.client = widest == 0 ? Size{} : Size{widest + 2 * kMargin, top - kGap + kMargin};
    return out;
}

namespace {

// The part of a client area of this size that a room shows, the scroll bars it then needs
// included; empty where it shows all of it.
Size shownPart(Size content, Size room, int bar) {
    if (content.width <= room.width && content.height <= room.height) {
        return {};
    }
    bool down = content.height > room.height;
    const bool across = content.width + (down ? bar : 0) > room.width;
    down = down || content.height + (across ? bar : 0) > room.height;
    return {std::min(content.width + (down ? bar : 0), room.width),
            std::min(content.height + (across ? bar : 0), room.height)};
}

// The blocks flowed for the room's width at a scale, scrolling where they take more; a few
// pixels short of the room's height, for a frame the window system measures a pixel off.
Arrangement scrolled(const Asked& asked, int scale, Size room, int bar) {
    room.height -= kSlack;
    Arrangement out =
        flowAcross(asked.blocks, static_cast<int>(10000LL * (room.width - bar) / scale),
                   asked.narrowest, asked.rowStarts);
    out.scale = scale;
    out.shown =
        shownPart({scaled(out.client.width, scale), scaled(out.client.height, scale)}, room, bar);
    return out;
}

// The blocks flowed down and across the room at a scale, where they fit in it.
std::optional<Arrangement> flowAt(const std::vector<Rect>& blocks, int scale, Size room) {
    std::optional<Arrangement> flow =
        flowDown(blocks, {static_cast<int>(10000LL * room.width / scale),
                          static_cast<int>(10000LL * room.height / scale)});
    if (!flow || !fitsAt(flow->client, scale, room)) {
        return std::nullopt;
    }
    flow->scale = scale;
    return flow;
}

// The smallest scale at which a length at 100 % is at least so many pixels.
int scaleFor(int pixels, int length) {
    return length <= 0 ? 0 : static_cast<int>((10000LL * pixels + length - 1) / length);
}

}  // namespace

Arrangement arrange(const Asked& asked, Size room, int scrollBar) {
    const Size designed = asked.designed;
    const int wished = asked.wished;
    if (fitsAt(designed, wished, room) || designed.width <= 0 || designed.height <= 0) {
        return {.scale = wished, .client = designed};
    }
    const std::vector<Rect>& blocks = asked.blocks;
    if (!blocks.empty() && wished > asked.normal) {
        // A zoom the person asked for: the text grows with it, whatever the room.
        std::optional<Arrangement> flow = flowAt(blocks, wished, room);
        return flow ? *flow : scrolled(asked, wished, room, scrollBar);
    }
    int shrunk = std::min({wished, static_cast<int>(10000LL * room.width / designed.width),
                           static_cast<int>(10000LL * room.height / designed.height)});
    while (shrunk > 1 && !fitsAt(designed, shrunk, room)) {
        --shrunk;  // rounding to whole pixels can take one more
    }
    const Arrangement scaledDown{.scale = std::max(shrunk, 1), .client = designed};
    if (blocks.empty() || scaledFont(asked.smallestText, scaledDown.scale) >= kLegiblePixels) {
        return scaledDown;
    }
    // The smallest scale at which the text is legible and a finger takes every target, and
    // the largest at which the smallest text is still the legible size: the controls as large
    // as that text allows, with room in them for a face whose hinting runs wider at that size
    // than the designed one does.
    const int legible = std::max(scaleFor(kLegiblePixels, asked.smallestText),
                                 scaleFor(kFingerPixels, asked.smallestTarget));
    const int roomiest = std::max(legible, scaleFor(kLegiblePixels + 1, asked.smallestText) - 1);
    // Down in steps of a hundredth: the room left for the blocks changes the flow itself.
    for (int scale = std::max(wished, roomiest); scale >= legible; scale -= 100) {
        if (std::optional<Arrangement> flow = flowAt(blocks, scale, room)) {
            return *flow;
        }
    }
    return scrolled(asked, std::max(wished, legible), room, scrollBar);
}

bool scrollsAcross(const Arrangement& a, int scrollBar) {
    if (a.shown == Size{}) {
        return false;
    }
    const Size content{scaled(a.client.width, a.scale), scaled(a.client.height, a.scale)};
    const bool down = content.height > a.shown.height;
    return content.width > a.shown.width - (down ? scrollBar : 0);
}

bool showsFirstRow(const Arrangement& a, const Asked& asked, int scrollBar) {
    if (!a.compact || asked.rowStarts.empty() || a.shown == Size{}) {
        return true;
    }
    const std::size_t first = static_cast<std::size_t>(asked.rowStarts.front() - 1);
    if (first >= asked.blocks.size() || first >= a.moves.size()) {
        return true;
    }
    // Its row: the blocks moved to its top; their foot, drawn as tall as they are now.
    const auto topOf = [&](std::size_t i) { return asked.blocks[i].top + a.moves[i].top; };
    int foot = 0;
    for (std::size_t i = 0; i < asked.blocks.size() && i < a.moves.size(); ++i) {
        if (asked.blocks[i].height > 0 && topOf(i) == topOf(first)) {
            foot = std::max(foot, topOf(i) + asked.blocks[i].height);
        }
    }
    const bool across = scrollsAcross(a, scrollBar);
    return scaled(foot, a.scale) <= a.shown.height - (across ? scrollBar : 0);
}

bool canShow(const Asked& asked, int scale, Size room) {
    if (fitsAt(asked.designed, scale, room)) {
        return true;
    }
    for (std::size_t i = 0; i < asked.blocks.size(); ++i) {
        const Rect& b = asked.blocks[i];
        const int least = i < asked.narrowest.size() && asked.narrowest[i] > 0
                              ? std::min(b.width, asked.narrowest[i])
                              : b.width;
        if (b.width > 0 && b.height > 0 &&
            fitsAt({least + 2 * kMargin, b.height + 2 * kMargin}, scale, room)) {
            return true;
        }
    }
    return false;
}

}  // namespace rules

std::vector<Rect> Form::Impl::blocks() const {
    std::map<int, Rect> areas;  // each block's, from its controls outside a panel
    for (const auto& control : controls) {
        const Control::Impl& c = control->impl();
        if (c.parent != nullptr) {
            continue;
        }
        if (c.row.group <= 0) {
            return {};  // a control no block moves: no compact arrangement
        }
        // A label that sizes itself to its caption keeps at least its designed room: the
        // arrangement does not follow each caption.
        const Rect r{c.row.left, c.row.top, std::max(c.row.width, c.designedSize.width),
                     std::max(c.row.height, c.designedSize.height)};
        auto [at, first] = areas.try_emplace(c.row.group, r);
        if (!first) {
            at->second = rules::unite(at->second, r);
        }
    }
    std::vector<Rect> out;
    if (!areas.empty()) {
        out.resize(static_cast<std::size_t>(areas.rbegin()->first));
        for (const auto& [group, area] : areas) {
            out[static_cast<std::size_t>(group - 1)] = area;
        }
    }
    return out;
}

std::vector<int> Form::Impl::narrowest(const std::vector<Rect>& blocks) const {
    std::vector<int> out(blocks.size());
    std::vector<bool> narrows(blocks.size());
    for (const auto& control : controls) {
        const Control::Impl& c = control->impl();
        const std::size_t i = static_cast<std::size_t>(c.row.group - 1);
        if (c.parent != nullptr || c.row.group <= 0 || i >= blocks.size()) {
            continue;
        }
        const bool narrow = c.narrows();
        narrows[i] = narrows[i] || narrow;
        const int width = narrow ? c.row.narrowest : std::max(c.row.width, c.designedSize.width);
        out[i] = std::max(out[i], c.row.left + width - blocks[i].left);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = narrows[i] ? out[i] : 0;
    }
    return out;
}

bool Form::Impl::giveWidths() {
    bool changed = false;
    bool canvases = false;
    for (const auto& control : controls) {
        Control::Impl& c = control->impl();
        if (!c.narrows()) {
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(c.row.group - 1);
        const int by = c.parent == nullptr && c.row.group > 0 && i < arrangement.narrowed.size()
                           ? arrangement.narrowed[i]
                           : 0;
        const int width = std::max(c.row.narrowest, c.row.width - by);
        if (width == c.allotted) {
            continue;
        }
        changed = true;
        c.allotted = width;
        switch (c.row.kind) {
            case ControlKind::Canvas:
                canvases = true;
                c.designedSize = {width,
                                  c.narrowed() ? std::max(1, c.drawing.size.height) : c.row.height};
                break;
            case ControlKind::Label:
                place(c);  // measured in its face at the arrangement's scale
                c.sizeLabel();
                break;
            default:
                c.designedSize = {width, c.row.height};
                break;
        }
    }
    if (canvases && onCanvasWidths) {
        const auto& forms = app->impl().forms;
        const auto self = std::find_if(forms.begin(), forms.end(),
                                       [this](const Form* f) { return &f->impl() == this; });
        if (self != forms.end()) {
            app->handle(**self, onCanvasWidths);
        }
    }
    return changed;
}

rules::Asked Form::Impl::asked() const {
    std::vector<Rect> areas = blocks();
    std::vector<int> least = narrowest(areas);
    rules::Asked out{.designed = designedClient,
                     .blocks = std::move(areas),
                     .narrowest = std::move(least),
                     .rowStarts = {layout.rowStarts.begin(), layout.rowStarts.end()},
                     .smallestText = pixelHeight(layout.font.points),
                     .normal = 100 * native::deviceScale(*native),
                     .wished = zoom * native::deviceScale(*native)};
    // Targets for a finger where one may be the pointer; a mouse takes the designed ones.
    const Rect work = native::workArea(*native);
    const bool fingers = native::touchScreen(*native) ||
                         std::min(work.width, work.height) < rules::kTouchedScreenSide;
    for (const auto& control : controls) {
        const Control::Impl& c = control->impl();
        out.smallestText = std::min(out.smallestText, pixelHeight(c.font.points));
        const ControlKind kind = c.row.kind;
        if (fingers && (kind == ControlKind::Edit || kind == ControlKind::Memo ||
                        kind == ControlKind::Button)) {
            const int side = std::min(c.designedSize.width, c.designedSize.height);
            out.smallestTarget =
                out.smallestTarget == 0 ? side : std::min(out.smallestTarget, side);
        }
    }
    return out;
}

Size Form::Impl::room(bool whole) const {
    const Margins frame = native::frameWidths(*native);
    const Rect work = area && !whole ? *area : native::workArea(*native);
    return {work.width - frame.left - frame.right, work.height - frame.top - frame.bottom};
}

bool Form::Impl::fit() {
    if (!native::isVisible(*native)) {
        chooseArea();
    }
    const rules::Arrangement before = arrangement;
    fitting = true;
    // A canvas given another width is drawn again for it, perhaps taller: once more then, and
    // its width stays, since the flow across gives each block its width whatever the heights.
    for (int pass = 0; pass < 3; ++pass) {
        const rules::Arrangement next =
            rules::arrange(asked(), room(), native::scrollBarWidth(*native));
        if (next == arrangement) {
            break;
        }
        arrangement = next;
        if (!giveWidths()) {
            break;
        }
    }
    fitting = false;
    if (arrangement == before) {
        // Drawn again for the widths of an arrangement that came back to the one it had: no
        // placing follows to give the drawings.
        for (const auto& control : controls) {
            Control::Impl& c = control->impl();
            if (c.row.kind == ControlKind::Canvas && c.staleEverywhere) {
                app->impl().changed(c, Control::Impl::kDrawing);
            }
        }
    }
    return arrangement != before;
}

Point Form::Impl::moved(const Control::Impl& c) const {
    if (!arrangement.compact || c.parent != nullptr || c.row.group <= 0 ||
        static_cast<std::size_t>(c.row.group) > arrangement.moves.size()) {
        return {};
    }
    return arrangement.moves[static_cast<std::size_t>(c.row.group - 1)];
}

namespace report {

// The page's view turned or changed its size: each shown window arranged for it again.
void viewChanged(Application& app) {
    for (Form* form : app.impl().forms) {
        Form::Impl& f = form->impl();
        if (!native::isVisible(*f.native)) {
            continue;
        }
        f.chooseArea();  // the parts of the screen have changed with it
        if (f.fit()) {
            f.layOut(true);
        }
    }
}

}  // namespace report

}  // namespace win
