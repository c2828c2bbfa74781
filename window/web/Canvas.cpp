// Drawings in the page: each shape flattened into numbers and texts, which the page's script
// paints with a 2D context on the canvas element, at the screen's density, or onto an image
// for the clipboard.
#include <emscripten.h>

#include <array>
#include <string>
#include <vector>

#include "window/web/Platform.h"

namespace win {
namespace {

double colorOf(const std::optional<Color>& color) {
    return color ? cssColor(*color) : kNoColor;
}

// The shapes as the page's painter reads them, and their texts apart.
struct Flat {
    std::vector<double> numbers;
    std::string texts;  // each ended by a unit separator
    int count = 0;
};

Flat flatten(const Drawing& drawing) {
    Flat flat;
    for (const Shape& shape : drawing.shapes) {
        auto& n = flat.numbers;
        n.push_back(static_cast<double>(shape.kind));
        n.push_back(static_cast<double>(shape.points.size()));
        for (const PointF& point : shape.points) {
            n.push_back(point.x);
            n.push_back(point.y);
        }
        std::array<double, protocol::kShapeFields> fields{};
        fields[protocol::kRadius] = shape.radius;
        fields[protocol::kStart] = shape.start;
        fields[protocol::kSweep] = shape.sweep;
        fields[protocol::kFill] = colorOf(shape.fill);
        fields[protocol::kOutline] = colorOf(shape.outline);
        fields[protocol::kLineWidth] = shape.lineWidth;
        fields[protocol::kTextSize] = shape.textSize;
        fields[protocol::kBold] = shape.bold ? 1.0 : 0.0;
        fields[protocol::kAlign] = static_cast<double>(shape.align);
        fields[protocol::kText] = static_cast<double>(flat.count++);
        n.insert(n.end(), fields.begin(), fields.end());
        flat.texts.append(shape.text).push_back('\x1f');
    }
    return flat;
}

// clang-format off
WEB_JS(void, jsDraw, (int handle, int width, int height, int background, const double* numbers,
                     int count, const char* texts),
      {
          var el = cruce.nodes[handle];
          cruce.draw(el, [width, height, background,
                          Array.from(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count)),
                          cruce.texts(UTF8ToString(texts))]);
      });

WEB_JS(int, jsCopyImage, (int width, int height, int background, const double* numbers, int count,
                         const char* texts),
      {
          return cruce.copyImage(width, height, background,
                                 Array.from(HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count)),
                                 cruce.texts(UTF8ToString(texts)));
      });
// clang-format on

}  // namespace

namespace native {

// All of it again: a canvas clipped to the changed areas paints their pixels a shade apart
// from those painted whole, in the browser.
void setDrawing(Widget& widget, Drawing drawing, const std::vector<Rect>&) {
    const Flat flat = flatten(drawing);
    jsDraw(widget.handle, drawing.size.width, drawing.size.height,
           static_cast<int>(colorOf(drawing.background)), flat.numbers.data(),
           static_cast<int>(flat.numbers.size()), flat.texts.c_str());
}

Copy setClipboardImage(App& app, const Drawing& drawing) {
    const Flat flat = flatten(drawing);
    return app.later(static_cast<Copy>(jsCopyImage(
        drawing.size.width, drawing.size.height, static_cast<int>(colorOf(drawing.background)),
        flat.numbers.data(), static_cast<int>(flat.numbers.size()), flat.texts.c_str())));
}

}  // namespace native

}  // namespace win
