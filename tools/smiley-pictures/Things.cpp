/*
 * Draws the smileys that are objects rather than faces, each as a free function laid out for an
 * 18x18 cell. Most ignore the canvas size; beers and the lettered badges read it, because their
 * cells can be wider. Shared helpers (drawFigure, mug, badge, roundBadge) take the varying parts
 * as arguments. kThings binds each smiley index to its function, and things() hands the table out
 * as a span.
 */
#include "Things.h"

#include "Pens.h"

#include <cmath>
#include <numbers>

namespace {

// Stem and leaf go first, then the bloom over them. The three arcs on the bloom centre widen by
// 1.2 px each and rise 1.4 times their half-width, nesting like petal edges.
void rose(QPainter& p, QSizeF) {
    stroke(p, curve(QPointF(3.0, 17.0), QPointF(6.0, 11.0), QPointF(10.0, 8.0)), kLeafGreen, 1.2);
    fillOutlined(p, ellipse(QPointF(5.2, 11.6), 2.2, 1.1), kLeafGreen, QColor(0x1E, 0x5A, 0x18), 0.4);
    fillOutlined(p, ellipse(QPointF(11.4, 6.0), 4.8, 4.6), QColor(0xD8, 0x10, 0x30), QColor(0x70, 0x00, 0x10),
                 0.6);
    for (const qreal r : {1.2, 2.4, 3.6})
        stroke(p, curve(QPointF(11.4 - r, 6.0), QPointF(11.4, 6.0 - r * 1.4), QPointF(11.4 + r, 6.0)),
               QColor(0x80, 0x00, 0x18), 0.6);
}

void clover(QPainter& p, QSizeF) {
    stroke(p, curve(QPointF(9.0, 9.0), QPointF(10.0, 14.0), QPointF(13.0, 17.0)), kLeafGreen, 1.2);
    // Four heart leaves, rotated about (9, 8) by 45, 135, 225 and 315 degrees. save and restore
    // stop each rotation from adding to the next.
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(9.0, 8.0);
        p.rotate(45 + 90 * k);
        fillOutlined(p, heart(QPointF(0, -3.6), 6.0), QColor(0x4C, 0xB8, 0x3A), QColor(0x1E, 0x5A, 0x18),
                     0.5);
        p.restore();
    }
}

void pumpkin(QPainter& p, QSizeF) {
    // The stalk is painted before the body, so the body covers its lower end.
    p.fillRect(QRectF(8.2, 1.5, 1.8, 3.5), QColor(0x3A, 0x6B, 0x1E));
    // Three ellipses on one centre, widest first, so each narrower one's outline shows as a rib
    // across the earlier fill.
    for (const qreal rx : {7.8, 5.0, 2.2})
        fillOutlined(p, ellipse(QPointF(9, 10.5), rx, 6.5), QColor(0xFF, 0x8A, 0x10),
                     QColor(0xA0, 0x48, 0x00), 0.6);
    p.fillPath(polygon({{5.0, 9.8}, {7.4, 9.8}, {6.2, 7.6}}), kInk);
    p.fillPath(polygon({{10.6, 9.8}, {13.0, 9.8}, {11.8, 7.6}}), kInk);
}

void coffee(QPainter& p, QSizeF) {
    // Order matters. The saucer comes first, then the handle ring, then the cup over the ring's
    // inner half, and finally the coffee surface and steam on top.
    fillOutlined(p, ellipse(QPointF(9, 15.6), 7.6, 1.6), Qt::white, kOutline);
    QPainterPath cup(QPointF(3.6, 7.6));
    cup.lineTo(13.4, 7.6);
    cup.cubicTo(13.4, 13.0, 11.6, 15.0, 8.5, 15.0);
    cup.cubicTo(5.4, 15.0, 3.6, 13.0, 3.6, 7.6);
    stroke(p, ellipse(QPointF(14.2, 10.0), 1.8, 1.8), kOutline, 1.6);
    fillOutlined(p, cup, Qt::white, kOutline);
    p.fillPath(ellipse(QPointF(8.5, 7.9), 4.6, 1.0), QColor(0x6B, 0x3A, 0x1A));
    for (const qreal x : {6.4, 9.4})
        stroke(p, curve(QPointF(x, 5.8), QPointF(x + 1.8, 3.6), QPointF(x, 1.2)), QColor(0x90, 0x90, 0x90),
               0.7);
}

void skull(QPainter& p, QSizeF) {
    QPainterPath head;
    head.addEllipse(QPointF(9, 7.6), 6.6, 6.2);
    head.addRoundedRect(QRectF(5.4, 10.6, 7.2, 5.6), 1.4, 1.4);
    // The union of a round cranium and a jaw rectangle. simplified() removes the seam where they
    // overlap, so only the outer edge is outlined.
    fillOutlined(p, head.simplified(), QColor(0xF4, 0xF0, 0xE6), kInk, 0.8);
    p.fillPath(ellipse(QPointF(6.4, 7.6), 1.8, 2.0), kInk);
    p.fillPath(ellipse(QPointF(11.6, 7.6), 1.8, 2.0), kInk);
    p.fillPath(polygon({{9.0, 10.0}, {8.1, 11.8}, {9.9, 11.8}}), kInk);
    for (const qreal x : {7.2, 9.0, 10.8})
        stroke(p, line(QPointF(x, 13.4), QPointF(x, 16.0)), kInk, 0.5);
}

// A person in a shirt of their colour; a dress or a cape tells them apart.
struct Figure {
    QColor clothes;
    bool dress;
    bool cape;
};

// Painting order: the cape behind everything, then legs and arms, the body over their upper ends,
// then the head and eyes. dress swaps the rounded shirt for a flared trapezium.
void drawFigure(QPainter& p, const Figure& figure) {
    if (figure.cape)
        p.fillPath(polygon({{6.2, 6.6}, {11.8, 6.6}, {14.4, 15.4}, {3.6, 15.4}}), QColor(0xC0, 0x20, 0x20));
    for (const qreal x : {7.6, 10.4})
        stroke(p, line(QPointF(x, 12.0), QPointF(x, 17.0)), kInk, 1.2);
    stroke(p, line(QPointF(5.0, 12.0), QPointF(6.6, 7.6)), kHandSkin, 1.2);
    stroke(p, line(QPointF(13.0, 12.0), QPointF(11.4, 7.6)), kHandSkin, 1.2);
    QPainterPath body;
    if (figure.dress)
        body = polygon({{7.2, 6.8}, {10.8, 6.8}, {13.0, 14.0}, {5.0, 14.0}});
    else
        body.addRoundedRect(QRectF(6.4, 6.8, 5.2, 6.4), 1.2, 1.2);
    fillOutlined(p, body, figure.clothes, kInk, 0.5);
    fillOutlined(p, ellipse(QPointF(9, 4.0), 2.8, 2.8), kHandSkin, kOutline, 0.5);
    p.fillPath(ellipse(QPointF(8.0, 3.8), 0.4, 0.5), kInk);
    p.fillPath(ellipse(QPointF(10.0, 3.8), 0.4, 0.5), kInk);
}

void boy(QPainter& p, QSizeF) {
    drawFigure(p, {QColor(0x28, 0x6C, 0xE0), false, false});
}
void hero(QPainter& p, QSizeF) {
    drawFigure(p, {QColor(0x2E, 0xA0, 0x40), false, true});
}
void girl(QPainter& p, QSizeF) {
    drawFigure(p, {QColor(0xF0, 0x60, 0xA8), true, false});
}

void yinYang(QPainter& p, QSizeF) {
    const QPointF c(9, 9);
    const qreal r = 7.8;
    QPainterPath dark(c + QPointF(0, -r));
    // The path traces the left half of the disc from top to bottom. It then takes the lower small
    // semicircle back to the centre and the upper small one up to the top, giving the S-shaped
    // boundary.
    dark.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, 180);
    dark.arcTo(QRectF(c.x() - r / 2, c.y(), r, r), 270, -180);
    dark.arcTo(QRectF(c.x() - r / 2, c.y() - r, r, r), 270, 180);
    fillOutlined(p, ellipse(c, r, r), Qt::white, kInk, 0.7);
    p.fillPath(dark, kInk);
    // The white dot sits in the upper dark bulge and the dark dot in the lower white one.
    p.fillPath(ellipse(c + QPointF(0, -r / 2), 1.1, 1.1), Qt::white);
    p.fillPath(ellipse(c + QPointF(0, r / 2), 1.1, 1.1), kInk);
}

void star(QPainter& p, QSizeF) {
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        // Ten points, 36 degrees apart, starting straight up and alternating between radius 8.2
        // and 3.4. k = 0 gives the top tip at (9, 1.4).
        const qreal angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const qreal radius = k % 2 == 0 ? 8.2 : 3.4;
        points << QPointF(9 + radius * std::cos(angle), 9.6 + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    fillOutlined(p, path, kGold, QColor(0xB0, 0x70, 0x00), 0.7);
}

void brokenHeart(QPainter& p, QSizeF) {
    const QPainterPath whole = heart(QPointF(9, 8.6), 15.0);
    const QPainterPath crack = polygon({{9.0, 4.0},
                                        {7.4, 7.2},
                                        {10.2, 9.6},
                                        {7.8, 12.4},
                                        {9.0, 16.4},
                                        {10.0, 16.4},
                                        {8.8, 12.4},
                                        {11.2, 9.6},
                                        {8.4, 7.2},
                                        {10.0, 4.0}});
    fillOutlined(p, whole, kHeartRed, QColor(0x70, 0x00, 0x10), 0.7);
    // The crack is a zig-zag band about 1 px wide from y 4 to 16.4, filled white after the heart
    // so it cuts through it.
    p.fillPath(crack, Qt::white);
}

void lips(QPainter& p, QSizeF) {
    // The upper lip is two humps meeting at the dip (9, 6.6). One curve under them closes the
    // lower lip back to the left corner, and the stroked curve marks where the lips meet.
    QPainterPath mouth(QPointF(1.6, 9.0));
    mouth.cubicTo(4.0, 4.4, 7.4, 5.0, 9.0, 6.6);
    mouth.cubicTo(10.6, 5.0, 14.0, 4.4, 16.4, 9.0);
    mouth.cubicTo(13.4, 15.0, 4.6, 15.0, 1.6, 9.0);
    fillOutlined(p, mouth, QColor(0xE0, 0x14, 0x3C), QColor(0x80, 0x00, 0x18), 0.7);
    stroke(p, curve(QPointF(2.4, 9.0), QPointF(9.0, 10.6), QPointF(15.6, 9.0)), QColor(0x80, 0x00, 0x18),
           0.6);
}

// base is the mug's bottom centre. Drawing happens in a frame moved there and turned by angle
// degrees, so the glass spans y -10.4 to 0. side puts the handle ring 5.6 px to the chosen side,
// and the glass painted after it hides the ring's inner half.
void mug(QPainter& p, QPointF base, qreal angle, bool handleLeft) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    const qreal side = handleLeft ? -1 : 1;
    stroke(p, ellipse(QPointF(side * 5.6, -5.6), 2.2, 2.8), QColor(0xC8, 0xA0, 0x40), 1.4);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(-4.6, -10.4, 9.2, 10.4), 1.2, 1.2);
    fillOutlined(p, glass, QColor(0xF5, 0xA8, 0x20), QColor(0x90, 0x58, 0x00), 0.7);
    QPainterPath foam;
    for (const qreal x : {-3.2, -0.6, 2.2, 3.6})
        foam.addEllipse(QPointF(x, -10.6), 1.9, 1.6);
    // The overlapping foam ellipses are merged first, so they fill as one shape.
    p.fillPath(foam.simplified(), QColor(0xFF, 0xFB, 0xF0));
    for (const QPointF bubble : {QPointF(-2.0, -4.0), QPointF(1.4, -6.4), QPointF(0.2, -2.4)})
        p.fillPath(ellipse(bubble, 0.5, 0.5), QColor(0xFF, 0xE8, 0xA0));
    p.restore();
}

void beers(QPainter& p, QSizeF canvas) {
    // The mugs stand 7.5 px either side of the middle, tilted 14 degrees toward each other with
    // handles outward. In the 57x15 cell the bases land at x 21 and 36, y 14.2.
    const qreal middle = canvas.width() / 2;
    mug(p, QPointF(middle - 7.5, canvas.height() - 0.8), 14, true);
    mug(p, QPointF(middle + 7.5, canvas.height() - 0.8), -14, false);
    for (const QPointF splash :
         {QPointF(middle - 1.6, 1.8), QPointF(middle + 1.4, 1.2), QPointF(middle, 3.4)})
        p.fillPath(ellipse(splash, 0.8, 0.8), QColor(0xFF, 0xF4, 0xD0));
}

void badge(QPainter& p, QSizeF canvas, const QString& text, const QColor& colour) {
    QPainterPath shape;
    // The rectangle is inset half a pixel all round, with corners rounded to a third of the
    // height.
    shape.addRoundedRect(QRectF(QPointF(0.5, 0.5), canvas - QSizeF(1, 1)), canvas.height() / 3,
                         canvas.height() / 3);
    fillOutlined(p, shape, colour, colour.darker(160), 0.8);
    // Text of three or more characters is set at half the height, shorter text at 0.7 of it. "ps2"
    // in its 69x16 cell gets 8 px letters; "brb" in an 18x18 cell gets 9.
    letters(p, QRectF(QPointF(0, 0), canvas), text, Qt::white,
            int(canvas.height() * (text.size() > 2 ? 0.5 : 0.7)));
}

void roundBadge(QPainter& p, QSizeF canvas, const QString& text, const QColor& colour) {
    // The disc is fixed at radius 8.2 around (9, 9) to fit the 18x18 cell. The letter is always 12
    // px high, centred across the whole canvas.
    fillOutlined(p, ellipse(QPointF(9, 9), 8.2, 8.2), colour, colour.darker(160), 0.8);
    letters(p, QRectF(QPointF(0, 0), canvas), text, Qt::white, 12);
}

void ps2(QPainter& p, QSizeF canvas) {
    badge(p, canvas, QStringLiteral("ps2"), QColor(0x20, 0x40, 0xA0));
}
void brb(QPainter& p, QSizeF canvas) {
    badge(p, canvas, QStringLiteral("brb"), QColor(0xE0, 0x70, 0x10));
}
void letterC(QPainter& p, QSizeF canvas) {
    roundBadge(p, canvas, QStringLiteral("c"), QColor(0x80, 0x50, 0x30));
}
void letterB(QPainter& p, QSizeF canvas) {
    roundBadge(p, canvas, QStringLiteral("b"), QColor(0x20, 0x90, 0x80));
}
void questionMark(QPainter& p, QSizeF canvas) {
    roundBadge(p, canvas, QStringLiteral("?"), QColor(0x30, 0x60, 0xD0));
}

// An index also listed in faces() never reaches this table, since faces are tried first. Within
// the table the first match wins.
const Thing kThings[] = {
    {16, ps2},         {39, rose},    {40, clover},  {42, pumpkin}, {43, coffee},       {45, skull},
    {59, boy},         {60, hero},    {61, girl},    {62, yinYang}, {64, beers},        {74, star},
    {77, brokenHeart}, {81, letterC}, {82, letterB}, {83, brb},     {88, questionMark}, {89, lips},
};

} // namespace

std::span<const Thing> things() {
    return kThings;
}
