// The faces' mouths, drawn in the face's grid.
#include "Face.h"

#include "Pens.h"

namespace {

// A quadratic from (4.3, 10.0) to (11.7, 10.0) with its control at y 13.8. Its lowest point is
// 0.25 * 10 + 0.5 * 13.8 + 0.25 * 10 = 11.9. smile and tongue both use it.
QPainterPath smileLine() {
    return curve(QPointF(4.3, 10.0), QPointF(8, 13.8), QPointF(11.7, 10.0));
}

// All open mouths share one red fill and a 0.7 ink outline.
void openMouth(QPainter& p, const QPainterPath& shape) {
    fillOutlined(p, shape, kMouthRed, kInk, 0.7);
}

// The mouth has a flat top at 9.6 and rounds down to 14 with two quadratics. The white strip of
// teeth is filled afterward, just under the top edge.
void grin(QPainter& p) {
    QPainterPath mouth(QPointF(4, 9.6));
    mouth.lineTo(12, 9.6);
    mouth.quadTo(12, 14, 8, 14);
    mouth.quadTo(4, 14, 4, 9.6);
    openMouth(p, mouth);
    p.fillRect(QRectF(4.8, 9.9, 6.4, 1.2), Qt::white);
}

// Draws in this order: mouth, then tongue, then the teeth strip, so the teeth cover the mouth's
// top edge.
void laugh(QPainter& p) {
    QPainterPath mouth(QPointF(3.4, 9.0));
    mouth.lineTo(12.6, 9.0);
    mouth.cubicTo(12.6, 15.6, 3.4, 15.6, 3.4, 9.0);
    openMouth(p, mouth);
    p.fillPath(ellipse(QPointF(8, 13.0), 2.4, 1.1), kTonguePink);
    p.fillRect(QRectF(4.2, 9.3, 7.6, 1.1), Qt::white);
}

// The tongue is drawn first so the smile line crosses over its top.
void tongue(QPainter& p) {
    fillOutlined(p, ellipse(QPointF(9.4, 12.6), 1.5, 1.8), kTonguePink, kMouthRed, 0.6);
    stroke(p, line(QPointF(9.4, 11.6), QPointF(9.4, 13.4)), kMouthRed, 0.5);
    stroke(p, smileLine(), kInk, 1.1);
}

// Inside a white rounded box, one line splits the upper and lower teeth and three lines mark the
// gaps between them.
void teeth(QPainter& p) {
    QPainterPath mouth;
    mouth.addRoundedRect(QRectF(4.4, 9.8, 7.2, 3.0), 1.0, 1.0);
    fillOutlined(p, mouth, Qt::white, kInk, 0.7);
    stroke(p, line(QPointF(4.6, 11.3), QPointF(11.4, 11.3)), kInk, 0.4);
    for (const qreal x : {6.2, 8.0, 9.8})
        stroke(p, line(QPointF(x, 9.9), QPointF(x, 12.7)), kInk, 0.4);
}

// The zip's teeth fall every 1.1 from x 5.2 while x stays under 11, giving six marks. The grey
// pull tab at x 11 is filled last, over the line's end.
void zip(QPainter& p) {
    stroke(p, line(QPointF(4.6, 11.4), QPointF(11.4, 11.4)), kInk, 0.9);
    for (qreal x = 5.2; x < 11; x += 1.1)
        stroke(p, line(QPointF(x, 10.7), QPointF(x, 12.1)), kInk, 0.5);
    p.fillRect(QRectF(11.0, 10.6, 1.4, 2.2), QColor(0x90, 0x90, 0x90));
}

// Each loop step adds a half wave 2.5 wide and flips the sign of bend, so the wave alternates
// above and below y 11.5.
void wavy(QPainter& p) {
    QPainterPath path(QPointF(4.4, 11.5));
    qreal bend = -1.6;
    for (qreal x = 4.4; x < 12; x += 2.5, bend = -bend)
        path.quadTo(x + 1.25, 11.5 + bend, x + 2.5, 11.5);
    stroke(p, path, kInk, 1.0);
}

void beak(QPainter& p) {
    fillOutlined(p, polygon({{5.6, 9.8}, {10.4, 9.8}, {8, 13.6}}), QColor(0xFF, 0x8C, 0x00),
                 QColor(0xA0, 0x50, 0x00));
    stroke(p, line(QPointF(5.9, 10.9), QPointF(10.1, 10.9)), QColor(0xA0, 0x50, 0x00), 0.5);
}

void smile(QPainter& p) {
    stroke(p, smileLine(), kInk, 1.1);
}
void sad(QPainter& p) {
    stroke(p, curve(QPointF(4.8, 12.8), QPointF(8, 9.6), QPointF(11.2, 12.8)), kInk, 1.1);
}
void flat(QPainter& p) {
    stroke(p, line(QPointF(5, 11.4), QPointF(11, 11.4)), kInk, 1.1);
}
void slant(QPainter& p) {
    stroke(p, line(QPointF(5, 12.2), QPointF(11, 10.4)), kInk, 1.1);
}
void gape(QPainter& p) {
    openMouth(p, ellipse(QPointF(8, 11.6), 2.0, 2.4));
}
void smallO(QPainter& p) {
    p.fillPath(ellipse(QPointF(8, 11.6), 1.0, 1.2), kInk);
}
void kiss(QPainter& p) {
    p.fillPath(heart(QPointF(8.6, 11.6), 3.0), kHeartRed);
}
void smirk(QPainter& p) {
    stroke(p, curve(QPointF(6, 11.8), QPointF(9.4, 12.6), QPointF(11.6, 9.8)), kInk, 1.1);
}
void yawn(QPainter& p) {
    openMouth(p, ellipse(QPointF(8, 11.8), 2.6, 3.0));
}

// Closing the arch joins its two ends with a straight edge at y 13.2, so the open mouth is flat
// along the bottom.
void crying(QPainter& p) {
    QPainterPath shape = curve(QPointF(5, 13.2), QPointF(8, 8.4), QPointF(11, 13.2));
    shape.closeSubpath();
    openMouth(p, shape);
}

struct MouthDrawing {
    Mouth mouth;
    void (*draw)(QPainter&);
};

const MouthDrawing kMouthDrawings[] = {
    {Mouth::Smile, smile},   {Mouth::Grin, grin},     {Mouth::Laugh, laugh},   {Mouth::Sad, sad},
    {Mouth::Crying, crying}, {Mouth::Flat, flat},     {Mouth::Slant, slant},   {Mouth::Wavy, wavy},
    {Mouth::Open, gape},     {Mouth::SmallO, smallO}, {Mouth::Tongue, tongue}, {Mouth::Kiss, kiss},
    {Mouth::Smirk, smirk},   {Mouth::Teeth, teeth},   {Mouth::Zip, zip},       {Mouth::Yawn, yawn},
    {Mouth::Beak, beak},
};

} // namespace

// Scans the whole table, so a Mouth with no row draws nothing.
void drawMouth(QPainter& p, Mouth mouth) {
    for (const MouthDrawing& drawing : kMouthDrawings)
        if (drawing.mouth == mouth)
            drawing.draw(p);
}
