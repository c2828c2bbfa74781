// The shapes of a drawing, and the canvas that shows one at its form's scale.
#include "base/Error.h"
#include "window/Window.h"
#include "window/core/Native.h"
#include "window/core/Repaint.h"
#include "window/core/Scale.h"
#include "window/core/State.h"

namespace win {
namespace {

// A painter clipped to a few rectangles paints as fast as one painting all; to many, or to
// a region of many rectangles, slower. Beyond these the widget paints all of itself again.
constexpr std::size_t kMostStaleAreas = 4;
constexpr long long kMostStalePart = 2;  // a half of the drawing

bool mostlyStale(const std::vector<Rect>& areas, Size size) {
    long long stale = 0;
    for (const Rect& r : areas) {
        stale += static_cast<long long>(r.width) * r.height;
    }
    return areas.size() > kMostStaleAreas ||
           stale * kMostStalePart > static_cast<long long>(size.width) * size.height;
}

}  // namespace

// One rule for the screen and the clipboard on every back end: the picture is the canvas's
// size as it shows, the drawing from its top-left corner at the canvas's scale, cropped where
// it is larger and on its background where it is smaller; never stretched.
Drawing Control::Impl::shownDrawing() const {
    const int s = form->impl().scale();
    Drawing shown = rules::scaled(drawing, s);
    shown.size = {rules::scaled(designedSize.width, s), rules::scaled(designedSize.height, s)};
    return shown;
}

PointF Control::Impl::shownPoint(PointF designed) const {
    const double factor = form->impl().scale() / 10000.0;
    return {designed.x * factor, designed.y * factor};
}

PointF Control::Impl::designedPoint(Point shown) const {
    const double factor = 10000.0 / form->impl().scale();
    return {shown.left * factor, shown.top * factor};
}

Canvas::Canvas(Form& form, const ControlLayout& layout) : Control(form, layout) {
    impl().drawing.size = {layout.width, layout.height};
}

const Drawing& Canvas::drawing() const {
    return impl().drawing;
}

int Canvas::width() const {
    return impl().allotted;
}

// Only what differs from the drawing the widget shows, or is about to, is painted again; a
// drawing that paints alike (its regions aside) is not given to the widget at all.
void Canvas::setDrawing(Drawing drawing) {
    Impl& c = impl();
    // Drawn for the width the arrangement is choosing: it is given whole as the canvas is
    // placed at that width.
    if (c.form->impl().fitting) {
        c.staleEverywhere = true;
    }
    if (!c.staleEverywhere) {
        std::vector<Rect> changed = rules::differences(c.drawing, drawing);
        c.stale.insert(c.stale.end(), changed.begin(), changed.end());
        c.stale = rules::merged(std::move(c.stale));
        c.staleEverywhere = mostlyStale(c.stale, c.designedSize);
    }
    const bool paints = c.staleEverywhere || !c.stale.empty();
    c.drawing = std::move(drawing);
    // Narrowed, the canvas is as tall as its drawing: its window is arranged for that height,
    // at once by the arrangement that is choosing widths, or once the handler is done.
    unsigned what = paints ? unsigned{Impl::kDrawing} : 0U;
    if (c.narrowed()) {
        const int height = std::max(1, c.drawing.size.height);
        if (height != c.designedSize.height) {
            c.designedSize.height = height;
            c.staleEverywhere = true;
            what |= Impl::kDrawing | Impl::kArrange;
        }
    }
    if (c.form->impl().fitting) {
        return;
    }
    if (what != 0) {
        form().application().impl().changed(c, what);
    }
}

void Canvas::copyToClipboard() {
    Application::Impl& app = form().application().impl();
    app.copied(native::Copied::Image,
               native::setClipboardImage(*app.native, impl().shownDrawing()));
}

void Canvas::setOnPress(std::function<void(PointF at, const std::string& region)> handler) {
    impl().onPress = std::move(handler);
}

namespace report {

// The point back in the drawing's designed pixels, as the canvas scaled the drawing to show it.
void canvasPressed(Control& canvas, Point at) {
    Control::Impl& control = canvas.impl();
    Form& form = canvas.form();
    if (!control.onPress || !control.enabled || !takesInput(form)) {
        return;
    }
    const PointF point = control.designedPoint(at);
    const std::string region = regionAt(control.drawing, point).value_or("");
    form.application().handle(form, [&control, point, region] { control.onPress(point, region); });
}

}  // namespace report

}  // namespace win
