// The faces' eyes (and brows and glasses), drawn in the face's grid.
#include "Face.h"

#include "Pens.h"

#include <cmath>

namespace {

// Fills a solid ink oval 1.0 wide by 1.5 tall in grid units at the eye point. Dot eyes are the
// base of the lashes look, and every set of brows is drawn over them.
void dotEye(QPainter& p, QPointF at) {
    p.fillPath(ellipse(at, 1.0, 1.5), kInk);
}

// Fills and outlines the white first, then fills a pupil of radius 0.9 at pupilOffset from the
// centre, so the pupil lies on top. An empty offset centres the pupil.
void whiteEye(QPainter& p, QPointF at, qreal rx, qreal ry, QPointF pupilOffset) {
    fillOutlined(p, ellipse(at, rx, ry), Qt::white, kInk, 0.6);
    p.fillPath(ellipse(at + pupilOffset, 0.9, 0.9), kInk);
}

// Strokes a quadratic arc from 1.4 left to 1.4 right of the eye, with both ends 0.4 below its
// centre. The control point sits bend above that line, so a positive bend arches up and a negative
// one sags. For example, bend 2.2 puts the control at y + 0.4 - 2.2 = y - 1.8.
void arcEye(QPainter& p, QPointF at, qreal bend) {
    stroke(p, curve(at + QPointF(-1.4, 0.4), at + QPointF(0, 0.4 - bend), at + QPointF(1.4, 0.4)), kInk, 1.0);
}

// The two brows mirror each other about the grid's centre x of 8: 3.6 pairs with 12.4 and 6.6 with
// 9.4. innerY is the height by the nose and outerY by the temple. Since a larger y is lower,
// innerY greater than outerY slopes the brows down toward the middle, as in angryBrows.
void brows(QPainter& p, qreal innerY, qreal outerY) {
    stroke(p, line(QPointF(3.6, outerY), QPointF(6.6, innerY)), kInk, 0.9);
    stroke(p, line(QPointF(12.4, outerY), QPointF(9.4, innerY)), kInk, 0.9);
}

void lashes(QPainter& p, QPointF at) {
    dotEye(p, at);
    // Each lash starts at dx * 0.7 and ends at dx, so the outer two lean outward while the middle
    // one stands straight.
    for (const qreal dx : {-1.2, 0.0, 1.2})
        stroke(p, line(at + QPointF(dx * 0.7, -1.6), at + QPointF(dx, -2.8)), kInk, 0.6);
}

// Builds an outward spiral of 12 straight segments from the eye point. Each step turns a further
// 0.9 radians and grows by 0.17, ending at radius 2.04 after 10.8 radians, just under two turns.
void spiral(QPainter& p, QPointF at) {
    QPainterPath path(at);
    for (int step = 1; step <= 12; ++step) {
        const qreal angle = step * 0.9;
        const qreal radius = step * 0.17;
        path.lineTo(at + QPointF(std::cos(angle) * radius, std::sin(angle) * radius));
    }
    stroke(p, path, kInk, 0.6);
}

// Ignores the eye points and draws one shape across both eyes: two near-black lenses, a bridge
// from the left lens's right edge at 2.4 + 5.0 = 7.4 to the right lens's left edge at 8.6, and a
// short white glint on the left lens.
void shades(QPainter& p) {
    QPainterPath lenses;
    lenses.addRoundedRect(QRectF(2.4, 4.6, 5.0, 3.2), 1.2, 1.2);
    lenses.addRoundedRect(QRectF(8.6, 4.6, 5.0, 3.2), 1.2, 1.2);
    p.fillPath(lenses, QColor(0x10, 0x10, 0x10));
    stroke(p, line(QPointF(7.4, 5.4), QPointF(8.6, 5.4)), kInk, 0.8);
    stroke(p, line(QPointF(3.2, 5.4), QPointF(4.6, 5.4)), Qt::white, 0.5);
}

// Each lens is filled white at alpha 170, so the skin shows through, and gets a pupil on top. The
// bridge spans the lenses' inner edges: 5.3 + 2.3 = 7.6 and 10.7 - 2.3 = 8.4.
void glasses(QPainter& p) {
    for (const QPointF at : {kLeftEye, kRightEye}) {
        fillOutlined(p, ellipse(at, 2.3, 2.3), QColor(255, 255, 255, 170), kInk, 0.7);
        p.fillPath(ellipse(at, 0.8, 0.8), kInk);
    }
    stroke(p, line(QPointF(7.6, 6.0), QPointF(8.4, 6.0)), kInk, 0.7);
}

// save and restore keep the move and turn local. The eye is drawn about the origin after shifting
// 0.6 below the eye point and turning by angle degrees, so the white highlight tilts with it.
void alienEye(QPainter& p, QPointF at, qreal angle) {
    p.save();
    p.translate(at + QPointF(0, 0.6));
    p.rotate(angle);
    p.fillPath(ellipse(QPointF(0, 0), 1.6, 2.6), QColor(0x10, 0x10, 0x10));
    p.fillPath(ellipse(QPointF(-0.4, -0.9), 0.45, 0.6), Qt::white);
    p.restore();
}

void winkEye(QPainter& p, QPointF at) {
    arcEye(p, at, 1.8);
}
void happyEye(QPainter& p, QPointF at) {
    arcEye(p, at, 2.2);
}
void shutEye(QPainter& p, QPointF at) {
    arcEye(p, at, -1.4);
}
void heartEye(QPainter& p, QPointF at) {
    p.fillPath(heart(at, 3.0), kHeartRed);
}
void rollingEye(QPainter& p, QPointF at) {
    whiteEye(p, at, 1.6, 2.0, QPointF(0, -1.0));
}
void wideEye(QPainter& p, QPointF at) {
    whiteEye(p, at, 1.8, 2.2, {});
}
void bigCrazyEye(QPainter& p, QPointF at) {
    whiteEye(p, at, 2.2, 2.4, QPointF(0.6, 0.4));
}
void smallCrazyEye(QPainter& p, QPointF at) {
    whiteEye(p, at, 1.2, 1.3, {});
}
void sideEye(QPainter& p, QPointF at) {
    whiteEye(p, at, 1.6, 2.0, QPointF(-0.7, 0.2));
}
// The two sides turn by 25 and -25 degrees, which mirrors them.
void leftAlienEye(QPainter& p, QPointF at) {
    alienEye(p, at, 25);
}
void rightAlienEye(QPainter& p, QPointF at) {
    alienEye(p, at, -25);
}

// Centres a green "$" in a 5 by 6 box around the eye point. Through letters, this leaves the
// painter's pen and font changed.
void dollarEye(QPainter& p, QPointF at) {
    letters(p, QRectF(at - QPointF(2.5, 3), QSizeF(5, 6)), QStringLiteral("$"), QColor(0x1E, 0x8C, 0x2E), 6);
}

// Fills a small oval 0.7 below the eye point and strokes a flat lid line across the eye's centre.
void tiredEye(QPainter& p, QPointF at) {
    p.fillPath(ellipse(at + QPointF(0, 0.7), 1.0, 0.8), kInk);
    stroke(p, line(at + QPointF(-1.5, 0), at + QPointF(1.5, 0)), kInk, 0.8);
}

void angryBrows(QPainter& p) {
    brows(p, 4.8, 3.4);
}
void worriedBrows(QPainter& p) {
    brows(p, 3.4, 4.6);
}

// Draws only an arched left brow and a flat right one, with no mirroring.
void raisedBrow(QPainter& p) {
    stroke(p, curve(QPointF(3.6, 3.6), QPointF(5.3, 1.8), QPointF(7.0, 3.4)), kInk, 0.9);
    stroke(p, line(QPointF(9.4, 4.2), QPointF(12.0, 4.2)), kInk, 0.9);
}

// Each eye on its own, and what goes across or above both.
struct EyeDrawing {
    Eyes eyes;
    // Drawn at kLeftEye; null draws nothing on that side.
    void (*left)(QPainter&, QPointF);
    void (*right)(QPainter&, QPointF);
    // Called once with no eye point after both eyes; null where nothing spans them.
    void (*across)(QPainter&);
};

// drawEyes scans this table in full. An Eyes value with no row draws no eyes, and a value listed
// twice would be drawn twice. Wink, Crazy and Alien are the rows whose left and right eyes differ.
const EyeDrawing kEyeDrawings[] = {
    {Eyes::Dots, dotEye, dotEye, nullptr},
    {Eyes::Wink, dotEye, winkEye, nullptr},
    {Eyes::Happy, happyEye, happyEye, nullptr},
    {Eyes::Lashes, lashes, lashes, nullptr},
    {Eyes::Hearts, heartEye, heartEye, nullptr},
    {Eyes::Shut, shutEye, shutEye, nullptr},
    {Eyes::RollingUp, rollingEye, rollingEye, nullptr},
    {Eyes::Wide, wideEye, wideEye, nullptr},
    {Eyes::Crazy, bigCrazyEye, smallCrazyEye, nullptr},
    {Eyes::Spirals, spiral, spiral, nullptr},
    {Eyes::Dollars, dollarEye, dollarEye, nullptr},
    {Eyes::Shades, nullptr, nullptr, shades},
    {Eyes::Glasses, nullptr, nullptr, glasses},
    {Eyes::Angry, dotEye, dotEye, angryBrows},
    {Eyes::Worried, dotEye, dotEye, worriedBrows},
    {Eyes::RaisedBrow, dotEye, dotEye, raisedBrow},
    {Eyes::Tired, tiredEye, tiredEye, nullptr},
    {Eyes::Side, sideEye, sideEye, nullptr},
    {Eyes::Alien, leftAlienEye, rightAlienEye, nullptr},
};

} // namespace

// For each matching row, draws the left eye, then the right eye, then the across drawing, so brows
// and lenses paint over the eyes. The painter must already be in the face's grid; drawFace sets
// this up with a FaceGrid.
void drawEyes(QPainter& p, Eyes eyes) {
    for (const EyeDrawing& drawing : kEyeDrawings) {
        if (drawing.eyes != eyes)
            continue;
        if (drawing.left)
            drawing.left(p, kLeftEye);
        if (drawing.right)
            drawing.right(p, kRightEye);
        if (drawing.across)
            drawing.across(p);
    }
}
