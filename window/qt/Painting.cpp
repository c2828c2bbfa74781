// Drawings on Qt: each shape through QPainter, smoothed, on a canvas or onto an image.
#include <QPainter>
#include <QPainterPath>

#include "window/qt/Platform.h"

namespace win {
namespace {

QPointF qpoint(PointF point) {
    return {point.x, point.y};
}

// The shape's outline and fill, either perhaps none.
void setPenAndBrush(QPainter& painter, const Shape& shape) {
    const QPalette& palette = QGuiApplication::palette();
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

void paintText(QPainter& painter, const Shape& shape) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(shape.textSize + 0.5)));
    font.setBold(shape.bold);
    painter.setFont(font);
    painter.setPen(toQt(shape.fill.value_or(kBlack), QGuiApplication::palette()));
    // A box wide enough for any line, placed so that the anchor is its left end, middle or
    // right end, and its vertical middle.
    const double wide = 4096.0;
    const double high = 4 * shape.textSize;
    const QPointF at = qpoint(shape.points.front());
    const double left = shape.align == Align::Left     ? at.x()
                        : shape.align == Align::Center ? at.x() - wide / 2
                                                       : at.x() - wide;
    const Qt::Alignment horizontal = shape.align == Align::Left     ? Qt::AlignLeft
                                     : shape.align == Align::Center ? Qt::AlignHCenter
                                                                    : Qt::AlignRight;
    painter.drawText(QRectF(left, at.y() - high / 2, wide, high),
                     static_cast<int>(horizontal | Qt::AlignVCenter), toQt(shape.text));
}

}  // namespace

void paint(QPainter& painter, const Drawing& drawing) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(0, 0, drawing.size.width, drawing.size.height),
                     toQt(drawing.background, QGuiApplication::palette()));
    for (const Shape& shape : drawing.shapes) {
        if (shape.points.empty()) {
            continue;
        }
        switch (shape.kind) {
            case Shape::Kind::Rectangle:
                setPenAndBrush(painter, shape);
                if (shape.points.size() >= 2) {
                    painter.drawRect(
                        QRectF(qpoint(shape.points[0]), qpoint(shape.points[1])).normalized());
                }
                break;
            case Shape::Kind::Line:
                setPenAndBrush(painter, shape);
                if (shape.points.size() >= 2) {
                    painter.drawLine(qpoint(shape.points[0]), qpoint(shape.points[1]));
                }
                break;
            case Shape::Kind::Polygon: {
                setPenAndBrush(painter, shape);
                QPolygonF corners;
                for (const PointF& point : shape.points) {
                    corners << qpoint(point);
                }
                painter.drawPolygon(corners);
                break;
            }
            case Shape::Kind::Sector:
                setPenAndBrush(painter, shape);
                painter.drawPath(sectorPath(shape));
                break;
            case Shape::Kind::Circle:
                setPenAndBrush(painter, shape);
                painter.drawEllipse(qpoint(shape.points.front()), shape.radius, shape.radius);
                break;
            case Shape::Kind::Text:
                paintText(painter, shape);
                break;
        }
    }
}

}  // namespace win
