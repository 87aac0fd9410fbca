// The extras drawn in the picture around the face.
#include "Face.h"

#include "Pens.h"

#include <algorithm>

namespace {

// The 3.0 outline stroke goes down first, so 0.6 of it shows on each side of the 1.8 skin stroke
// laid over it. A round hand of radius 1.6 then caps the end.
void arm(QPainter& p, QPointF shoulder, QPointF bend, QPointF hand) {
    const QPainterPath path = curve(shoulder, bend, hand);
    stroke(p, path, kOutline, 3.0);
    stroke(p, path, kHandSkin, 1.8);
    fillOutlined(p, ellipse(hand, 1.6, 1.6), kHandSkin, kOutline, 0.5);
}

// Shoulders sit 2 px inside the face edges and 2 px below its centre. The hands reach to 2.5 px
// from each canvas edge, 3.5 px below the face top.
void openArms(QPainter& p, const Layout& layout) {
    const QRectF& f = layout.face;
    const qreal y = f.center().y() + 2;
    arm(p, QPointF(f.left() + 2, y), QPointF(f.left() - 5, y + 3), QPointF(2.5, f.top() + 3.5));
    arm(p, QPointF(f.right() - 2, y), QPointF(f.right() + 5, y + 3),
        QPointF(layout.canvas.width() - 2.5, f.top() + 3.5));
}

void raisedArms(QPainter& p, const Layout& layout) {
    const QRectF& f = layout.face;
    const qreal y = f.center().y();
    // Keeps the upright forearm at least 2 px from the canvas edge. With a face starting at x 4,
    // f.left() - 4 is 0, so reach becomes 2.0. The right arm mirrors it from the canvas width.
    const qreal reach = std::max<qreal>(2.0, f.left() - 4);
    arm(p, QPointF(f.left() + 2, y), QPointF(reach, y), QPointF(reach, 2.2));
    arm(p, QPointF(f.right() - 2, y), QPointF(layout.canvas.width() - reach, y),
        QPointF(layout.canvas.width() - reach, 2.2));
}

void motionLines(QPainter& p, const Layout& layout) {
    const QRectF& f = layout.face;
    for (int k = 0; k < 3; ++k) {
        // For k = 0..2 the arcs stand 2, 5 and 8 px left of the face, each bowing 2.4 px further
        // left at mid-height.
        const qreal x = f.left() - 2.0 - k * 3.0;
        stroke(p,
               curve(QPointF(x, f.top() + 3), QPointF(x - 2.4, f.center().y()), QPointF(x, f.bottom() - 3)),
               QColor(0x80, 0x80, 0x80), 0.8);
    }
}

void speechBubble(QPainter& p, const Layout& layout) {
    // Fills the strip from 1.5 px right of the face to 1 px before the canvas edge, 10 px tall
    // from y 1.
    const QRectF box(layout.face.right() + 1.5, 1.0, layout.canvas.width() - layout.face.right() - 2.5, 10.0);
    QPainterPath bubble;
    bubble.addRoundedRect(box, 3, 3);
    bubble.addPolygon(QPolygonF({box.bottomLeft() + QPointF(2, -1), box.bottomLeft() + QPointF(-2.5, 4.5),
                                 box.bottomLeft() + QPointF(5, -1)}));
    // simplified() merges the tail triangle with the rounded box, so the outline runs round their
    // union and not across the join.
    fillOutlined(p, bubble.simplified(), Qt::white, kInk, 0.7);
    for (int row = 0; row < 3; ++row) {
        const qreal y = box.top() + 2.8 + row * 2.2;
        // Each line is 2 px shorter than the one above and sits 2.2 px lower.
        stroke(p, line(QPointF(box.left() + 2, y), QPointF(box.right() - 2 - row * 2, y)), kInk, 0.8);
    }
}

// Every entry here is drawn in the Behind layer.
const ExtraDrawing kPictureExtras[] = {
    {OpenArms, Layer::Behind, openArms},
    {RaisedArms, Layer::Behind, raisedArms},
    {Rolling, Layer::Behind, motionLines},
    {SpeechBubble, Layer::Behind, speechBubble},
};

} // namespace

std::span<const ExtraDrawing> pictureExtras() {
    return kPictureExtras;
}
