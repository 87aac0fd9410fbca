/*
 * Small helpers that build QPainterPath shapes in whatever coordinates the painter currently uses.
 * They paint those shapes with solid pens that have round caps and joins. Except for letters, the
 * helpers leave the painter's pen and font untouched.
 */
#include "Pens.h"

#include <algorithm>

namespace {

// The clamp keeps the font's pixel size at 1 or more for a zero or negative request.
QFont letteringFont(int pixels) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(pixels, 1));
    return font;
}

} // namespace

QPen pen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width) {
    p.strokePath(path, pen(colour, width));
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
                  qreal width) {
    // Filling before stroking keeps the outline visible. Half the stroke's width falls outside the
    // path.
    p.fillPath(path, fill);
    p.strokePath(path, pen(outline, width));
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath curve(QPointF from, QPointF control, QPointF to) {
    QPainterPath path(from);
    path.quadTo(control, to);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    // Draws a thin ink line straight down the bulb's centre.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The heart starts at its bottom point, s below the centre, and two mirrored cubics meet at the
// top notch, 0.6 s above it. For size 3, s = 1.5, so the point is 1.5 below the centre and the
// notch 0.9 above.
QPainterPath heart(QPointF centre, qreal size) {
    const qreal s = size / 2;
    QPainterPath path(centre + QPointF(0, s));
    path.cubicTo(centre + QPointF(-2.2 * s, -0.2 * s), centre + QPointF(-0.9 * s, -1.6 * s),
                 centre + QPointF(0, -0.6 * s));
    path.cubicTo(centre + QPointF(0.9 * s, -1.6 * s), centre + QPointF(2.2 * s, -0.2 * s),
                 centre + QPointF(0, s));
    return path;
}

// Runs from the tip down to 1.5 * size below it and back. For size 1.4, the drop is 2.1 long.
QPainterPath drop(QPointF tip, qreal size) {
    QPainterPath path(tip);
    path.quadTo(tip + QPointF(size * 0.8, size * 1.1), tip + QPointF(0, size * 1.5));
    path.quadTo(tip + QPointF(-size * 0.8, size * 1.1), tip);
    return path;
}

// Sets the painter's font and pen and leaves them set.
void letters(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int pixels) {
    p.setFont(letteringFont(pixels));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}
