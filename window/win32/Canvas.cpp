// Drawings on Win32: each shape through GDI+, smoothed, on a canvas of our own window class
// painted through a bitmap, or onto a device-independent bitmap for the clipboard.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "window/core/Geometry.h"
#include "window/core/Repaint.h"
#include "window/win32/Platform.h"

#include <windowsx.h>  // after windows.h, which it needs

namespace win::native {
namespace {

// Turns a list of shapes into pixels with GDI+, for a canvas window or for the clipboard. Both
// ways meet in paint, which clears the background, settles the font face and hands each shape it
// needs to paintShape. On screen, setDrawing stores a drawing and marks areas stale; Windows later
// sends WM_PAINT, and canvasProc finds the widget in the window's user data and has paintCanvas
// redraw just the stale part. Until that pointer is set, the window falls back on the default
// handling.
constexpr wchar_t kCanvasClass[] = L"CruceCanvas";

// Unpacked through COLORREF's own macros, since it keeps red in the low byte. Alpha is fixed at
// 255, so every colour is opaque.
Gdiplus::Color toGdiplus(Color color) {
    const COLORREF c = toColorRef(color);
    return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c));
}

Gdiplus::PointF toGdiplus(PointF point) {
    return {static_cast<Gdiplus::REAL>(point.x), static_cast<Gdiplus::REAL>(point.y)};
}

std::vector<Gdiplus::PointF> corners(const Shape& shape) {
    std::vector<Gdiplus::PointF> points;
    for (const PointF& point : shape.points) {
        points.push_back(toGdiplus(point));
    }
    return points;
}

// GDI+ counts angles from three o'clock, clockwise; a drawing from the top.
void paintShape(Gdiplus::Graphics& g, const Shape& shape, const Gdiplus::FontFamily& face) {
    const auto real = [](double v) { return static_cast<Gdiplus::REAL>(v); };
    // Needs at least one point, which paint checks before it calls. For the round shapes this is
    // the centre: at (50, 40) with radius 10 the box starts at (40, 30) and is 20 by 20.
    const Gdiplus::PointF at = toGdiplus(shape.points.front());
    const Gdiplus::RectF box(real(at.X - shape.radius), real(at.Y - shape.radius),
                             real(2 * shape.radius), real(2 * shape.radius));
    // Left empty when the shape has no fill or no outline; each case below then skips that half.
    std::optional<Gdiplus::SolidBrush> brush;
    std::optional<Gdiplus::Pen> pen;
    if (shape.fill) {
        brush.emplace(toGdiplus(*shape.fill));
    }
    if (shape.outline) {
        pen.emplace(toGdiplus(*shape.outline), real(shape.lineWidth));
    }
    switch (shape.kind) {
        case Shape::Kind::Rectangle: {
            if (shape.points.size() < 2) {
                break;
            }
            // The two points may be any opposite corners. (30, 10) and (10, 40) give left 10, top
            // 10, width 20, height 30; GDI+ draws nothing for a negative width or height.
            const PointF a = shape.points[0], b = shape.points[1];
            const Gdiplus::RectF r(real(std::min(a.x, b.x)), real(std::min(a.y, b.y)),
                                   real(std::abs(b.x - a.x)), real(std::abs(b.y - a.y)));
            if (brush) {
                g.FillRectangle(&*brush, r);
            }
            if (pen) {
                g.DrawRectangle(&*pen, r);
            }
            break;
        }
        case Shape::Kind::Line:
            if (pen && shape.points.size() >= 2) {
                g.DrawLine(&*pen, toGdiplus(shape.points[0]), toGdiplus(shape.points[1]));
            }
            break;
        case Shape::Kind::Polygon: {
            const std::vector<Gdiplus::PointF> points = corners(shape);
            if (brush) {
                g.FillPolygon(&*brush, points.data(), static_cast<INT>(points.size()));
            }
            if (pen) {
                g.DrawPolygon(&*pen, points.data(), static_cast<INT>(points.size()));
            }
            break;
        }
        case Shape::Kind::Polyline:
            if (pen && shape.points.size() >= 2) {
                const std::vector<Gdiplus::PointF> points = corners(shape);
                g.DrawLines(&*pen, points.data(), static_cast<INT>(points.size()));
            }
            break;
        case Shape::Kind::Sector:
            if (brush) {
                // A start of 0 becomes -90, twelve o'clock, and 90 becomes 0, three o'clock. The
                // sweep is a length, so it needs no shift.
                g.FillPie(&*brush, box, real(shape.start - 90.0), real(shape.sweep));
            }
            if (pen) {
                g.DrawPie(&*pen, box, real(shape.start - 90.0), real(shape.sweep));
            }
            break;
        case Shape::Kind::Circle:
            if (brush) {
                g.FillEllipse(&*brush, box);
            }
            if (pen) {
                g.DrawEllipse(&*pen, box);
            }
            break;
        case Shape::Kind::Text: {
            // The size is the em in pixels, as Qt's pixel size is.
            const Gdiplus::Font font(
                &face, real(shape.textSize),
                shape.bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular,
                Gdiplus::UnitPixel);
            Gdiplus::StringFormat format;
            // The shape's point is the left end, middle or right end of the text; the line
            // alignment below also centres the text vertically on it.
            format.SetAlignment(shape.align == Align::Left     ? Gdiplus::StringAlignmentNear
                                : shape.align == Align::Center ? Gdiplus::StringAlignmentCenter
                                                               : Gdiplus::StringAlignmentFar);
            format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
            // Text takes its colour from the fill, black if there is none; the outline plays no
            // part.
            const Gdiplus::SolidBrush ink(toGdiplus(shape.fill.value_or(kBlack)));
            const std::wstring text = toWide(shape.text);
            g.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, at, &format, &ink);
            break;
        }
    }
}

void paintCanvas(HWND hwnd, const Widget& canvas) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint must stay paired: they mark the area as painted, and without them
    // Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    // Painted whole into a bitmap first, then copied: no flicker between shapes.
    HDC memory = CreateCompatibleDC(dc);
    // Made to match the window's context, not the memory one, which starts with a one-bit bitmap
    // and would give a monochrome copy.
    HBITMAP bitmap =
        CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Only the part to paint again: the rest of the window shows the drawing already.
    const RECT& area = ps.rcPaint;
    // From edges to sizes: 10, 20, 110, 70 becomes left 10, top 20, width 100, height 50.
    const Rect only{area.left, area.top, area.right - area.left, area.bottom - area.top};
    {
        // The inner block ends the Graphics, and so finishes its drawing, before the bitmap is
        // copied and its context deleted.
        Gdiplus::Graphics graphics(memory);
        // The clip bounds the background clear in paint too. Outside it the bitmap is undefined,
        // so the copy below must not take more than this area.
        graphics.SetClip(Gdiplus::Rect(only.left, only.top, only.width, only.height));
        paint(graphics, canvas.drawing, canvas.app->face, &only);
    }
    BitBlt(dc, only.left, only.top, only.width, only.height, memory, only.left, only.top, SRCCOPY);
    // A bitmap still selected into a context cannot be deleted, so the old one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK canvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Set when the widget is made.
    const auto* canvas = reinterpret_cast<const Widget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint covers it all
        case WM_PAINT:
            if (canvas != nullptr) {
                paintCanvas(hwnd, *canvas);
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            if (canvas != nullptr && canvas->control != nullptr) {
                // The macros keep the sign of each coordinate, which LOWORD and HIWORD would lose.
                report::canvasPressed(*canvas->control,
                                      {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            }
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

// With no area given, every shape that has points is painted, as the clipboard copy needs. Shapes
// go in list order, so later ones cover earlier ones.
void paint(Gdiplus::Graphics& graphics, const Drawing& drawing, const std::wstring& face,
           const Rect* only) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    // Whole coordinates fall on pixel edges, not centres: a fill from 10 to 20 covers pixels 10 to
    // 19 with no blurred border.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.Clear(toGdiplus(drawing.background));
    // The face looked up once for every text of the drawing.
    const Gdiplus::FontFamily family(face.c_str());
    // A face that is not installed leaves a failed status, and the generic sans serif stands in.
    // Both choices are bound by reference; nothing is copied or to be freed.
    const Gdiplus::FontFamily& chosen =
        family.GetLastStatus() == Gdiplus::Ok ? family : *Gdiplus::FontFamily::GenericSansSerif();
    for (const Shape& shape : drawing.shapes) {
        if (!shape.points.empty() &&
            (only == nullptr || rules::overlap(rules::reach(shape), *only) > 0)) {
            paintShape(graphics, shape, chosen);
        }
    }
}

const wchar_t* canvasClassName(HINSTANCE instance) {
    registerClass(instance, kCanvasClass, canvasProc);
    return kCanvasClass;
}

// An empty list repaints the whole window. Otherwise the caller must name every area that differs,
// old places of moved shapes included, or stale pixels stay. Nothing is painted here; the areas
// add up until the next WM_PAINT.
void setDrawing(Widget& widget, Drawing drawing, const std::vector<Rect>& changed) {
    widget.drawing = std::move(drawing);
    if (changed.empty()) {
        InvalidateRect(widget.hwnd, nullptr, FALSE);
    }
    for (const Rect& r : changed) {
        const RECT area{r.left, r.top, r.left + r.width, r.top + r.height};
        InvalidateRect(widget.hwnd, &area, FALSE);
    }
}

// A device-independent bitmap: its header, then its rows of 32-bit pixels from the bottom up.
Copy setClipboardImage(App& app, const Drawing& drawing) {
    // An empty drawing still yields an image of one pixel, as GDI+ makes no bitmap of zero size.
    const int width = std::max(1, drawing.size.width);
    const int height = std::max(1, drawing.size.height);
    Gdiplus::Bitmap image(width, height, PixelFormat32bppRGB);
    {
        // Gone before LockBits, which fails while a Graphics still holds the image.
        Gdiplus::Graphics graphics(&image);
        paint(graphics, drawing, app.face);
    }
    Gdiplus::BitmapData pixels{};
    const Gdiplus::Rect all(0, 0, width, height);
    // On failure the clipboard has not been touched yet.
    if (image.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &pixels) !=
        Gdiplus::Ok) {
        return Copy::Refused;
    }
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A positive height is what declares the rows to run from the bottom up; the copy loop must
    // agree with it.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // Rows of four-byte pixels need no padding. A 3 by 2 image has rows of 12 bytes and takes 40 +
    // 24 = 64 in all.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> dib(sizeof header + row * height);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y) {
        // With height 3, row 0 lands in slot 2 and row 2 in slot 0. The source advances by its
        // stride, which need not equal the row's length.
        std::memcpy(dib.data() + sizeof header + row * (height - 1 - y),
                    static_cast<const std::uint8_t*>(pixels.Scan0) + y * pixels.Stride, row);
    }
    // The pixel pointer holds only while the image is locked, so this follows the copy.
    image.UnlockBits(&pixels);
    return putOnClipboard(app, CF_DIB, dib.data(), dib.size()) ? Copy::Taken : Copy::Refused;
}

}  // namespace win::native
