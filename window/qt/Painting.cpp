// Drawings on Qt: each shape through QPainter, smoothed, on a canvas or onto an image.
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

#include "window/core/Repaint.h"
#include "window/qt/Platform.h"

namespace win {
namespace {

QPointF qpoint(PointF point) {
    return {point.x, point.y};
}

// The shape's outline and fill, either perhaps none.
void setPenAndBrush(QPainter& painter, const Shape& shape, const QPalette& palette) {
    if (shape.outline) {
        QPen pen(toQt(*shape.outline, palette), shape.lineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(shape.fill ? QBrush(toQt(*shape.fill, palette)) : QBrush(Qt::NoBrush));
}

// Qt counts angles from three o'clock, anticlockwise; a drawing from the top, clockwise.
QPainterPath sectorPath(const Shape& shape) {
    const QPointF centre = qpoint(shape.points.front());
    const QRectF box(centre.x() - shape.radius, centre.y() - shape.radius, 2 * shape.radius,
                     2 * shape.radius);
    QPainterPath path(centre);
    path.arcTo(box, 90.0 - shape.start, -shape.sweep);
    path.closeSubpath();
    return path;
}

// A text laid out once and kept: the same numbers and titles come back from one picture to the
// next, and laying a text out costs more than drawing it. Placed so that the anchor is its left
// end, middle or right end, and the middle of its line.
void paintText(QPainter& painter, const Shape& shape, QFont& font, const QPalette& palette,
               TextCache& cache) {
    const int pixels = std::max(1, static_cast<int>(shape.textSize + 0.5));
    font.setPixelSize(pixels);
    font.setBold(shape.bold);
    painter.setFont(font);
    painter.setPen(toQt(shape.fill.value_or(kBlack), palette));
    if (cache.texts.size() > TextCache::kMostTexts) {
        cache.texts.clear();
    }
    auto [entry, added] = cache.texts.try_emplace({shape.text, pixels, shape.bold});
    QStaticText& laid = entry->second;
    if (added) {
        laid.setText(toQt(shape.text));
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
    }
    const QSizeF size = laid.size();
    const QPointF at = qpoint(shape.points.front());
    const double left = shape.align == Align::Left     ? at.x()
                        : shape.align == Align::Center ? at.x() - size.width() / 2
                                                       : at.x() - size.width();
    painter.drawStaticText(QPointF(left, at.y() - size.height() / 2), laid);
}

}  // namespace

void paint(QPainter& painter, const Drawing& drawing, TextCache& cache, const QRegion* only) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPalette palette = QGuiApplication::palette();
    QFont font = toQt(Font{});  // the designed face's stand-in, sized for each text
    painter.fillRect(QRect(0, 0, drawing.size.width, drawing.size.height),
                     toQt(drawing.background, palette));
    for (const Shape& shape : drawing.shapes) {
        if (shape.points.empty()) {
            continue;
        }
        if (only != nullptr) {
            const Rect r = rules::reach(shape);
            if (!only->intersects(QRect(r.left, r.top, r.width, r.height))) {
                continue;
            }
        }
        switch (shape.kind) {
            case Shape::Kind::Rectangle:
                setPenAndBrush(painter, shape, palette);
                if (shape.points.size() >= 2) {
                    painter.drawRect(
                        QRectF(qpoint(shape.points[0]), qpoint(shape.points[1])).normalized());
                }
                break;
            case Shape::Kind::Line:
                setPenAndBrush(painter, shape, palette);
                if (shape.points.size() >= 2) {
                    painter.drawLine(qpoint(shape.points[0]), qpoint(shape.points[1]));
                }
                break;
            case Shape::Kind::Polygon: {
                setPenAndBrush(painter, shape, palette);
                QPolygonF corners;
                for (const PointF& point : shape.points) {
                    corners << qpoint(point);
                }
                painter.drawPolygon(corners);
                break;
            }
            case Shape::Kind::Polyline: {
                setPenAndBrush(painter, shape, palette);
                painter.setBrush(Qt::NoBrush);
                QPolygonF points;
                for (const PointF& point : shape.points) {
                    points << qpoint(point);
                }
                painter.drawPolyline(points);
                break;
            }
            case Shape::Kind::Sector:
                setPenAndBrush(painter, shape, palette);
                painter.drawPath(sectorPath(shape));
                break;
            case Shape::Kind::Circle:
                setPenAndBrush(painter, shape, palette);
                painter.drawEllipse(qpoint(shape.points.front()), shape.radius, shape.radius);
                break;
            case Shape::Kind::Text:
                paintText(painter, shape, font, palette, cache);
                break;
        }
    }
}

}  // namespace win
