// The extras drawn in the face's design grid.
#include "Face.h"

#include "Pens.h"

namespace {

// Draws two mirrored horns. The at lambda flips x about the grid centre 8 by side, so at(5.4, 3.6)
// is (13.4, 3.6) on the right and (2.6, 3.6) on the left. Each horn runs from its base on the head
// to a tip at y -2.6, above the grid's top, and is closed before fill and outline.
void hornPair(QPainter& p, const QColor& fill, const QColor& outline) {
    for (const qreal side : {-1.0, 1.0}) {
        const auto at = [side](qreal x, qreal y) { return QPointF(8 + side * x, y); };
        QPainterPath horn(at(5.4, 3.6));
        horn.quadTo(at(7.6, 0.2), at(6.4, -2.6));
        horn.quadTo(at(4.4, 0.2), at(2.2, 1.6));
        horn.closeSubpath();
        fillOutlined(p, horn, fill, outline, 0.6);
    }
}

// devilHorns and cowHorns share one shape and differ only in colours.
void devilHorns(QPainter& p, const Layout&) {
    hornPair(p, QColor(0xD6, 0x28, 0x28), QColor(0x70, 0x10, 0x10));
}
void cowHorns(QPainter& p, const Layout&) {
    hornPair(p, QColor(0xF5, 0xEB, 0xD0), kOutline);
}

// The ears use the skin's base colour so they match the disc. They are listed as Behind, so the
// disc covers their inner parts.
void ears(QPainter& p, const Layout& layout) {
    for (const QPointF at : {QPointF(1.4, 4.0), QPointF(14.6, 4.0)})
        fillOutlined(p, ellipse(at, 2.4, 2.4), layout.skin.base, kOutline);
}

// Each stalk runs from the top of the head to a ball at y -2.6, above the grid.
void antennae(QPainter& p, const Layout&) {
    for (const qreal side : {-1.0, 1.0}) {
        stroke(p, line(QPointF(8 + side * 3, 1.5), QPointF(8 + side * 5, -2.6)), kInk, 0.7);
        p.fillPath(ellipse(QPointF(8 + side * 5, -2.6), 1.1, 1.1), QColor(0x3F, 0xBF, 0x3F));
    }
}

// One drop under each eye. The drops hang from their tips at y 8.2.
void tears(QPainter& p, const Layout&) {
    p.fillPath(drop(QPointF(4.4, 8.2), 1.4), kTearBlue);
    p.fillPath(drop(QPointF(11.6, 8.2), 1.4), kTearBlue);
}

// Alpha 150 lets the skin show through. In the Under layer, the eyes and mouth are painted over
// the blush.
void blush(QPainter& p, const Layout&) {
    const QColor pink(0xFF, 0x70, 0x8C, 150);
    p.fillPath(ellipse(QPointF(3.4, 9.6), 1.5, 0.9), pink);
    p.fillPath(ellipse(QPointF(12.6, 9.6), 1.5, 0.9), pink);
}

// Strokes the same ring twice, 1.8 wide in dark gold and then 1.0 wide in gold. This leaves a dark
// rim (1.8 - 1.0) / 2 = 0.4 wide on each side.
void halo(QPainter& p, const Layout&) {
    const QPainterPath ring = ellipse(QPointF(8, -1.4), 5.2, 1.6);
    stroke(p, ring, QColor(0xB0, 0x80, 0x00), 1.8);
    stroke(p, ring, kGold, 1.0);
}

void sweat(QPainter& p, const Layout&) {
    fillOutlined(p, drop(QPointF(13.2, 1.6), 1.8), kTearBlue, QColor(0x20, 0x60, 0xB0), 0.4);
}

// Draws a Z from its top-left corner: across the top, diagonally back to the bottom left, then
// across the bottom.
void zee(QPainter& p, QPointF at, qreal size) {
    QPainterPath path(at);
    path.lineTo(at + QPointF(size, 0));
    path.lineTo(at + QPointF(0, size));
    path.lineTo(at + QPointF(size, size));
    stroke(p, path, QColor(0x30, 0x50, 0xC0), 0.8);
}

// The second, smaller Z starts at y -4.4, well above the grid's top.
void sleeping(QPainter& p, const Layout&) {
    zee(p, QPointF(11.0, -1.0), 2.4);
    zee(p, QPointF(14.4, -4.4), 1.8);
}

void redNose(QPainter& p, const Layout&) {
    p.fillPath(ellipse(QPointF(8, 9.0), 1.6, 1.6), QColor(0xE0, 0x10, 0x10));
    p.fillPath(ellipse(QPointF(7.5, 8.5), 0.5, 0.5), Qt::white);
}

// The nose starts at the grid centre and reaches x = 16.6, past the grid's right edge. It is
// filled with the skin's base colour so it reads as part of the face.
void longNose(QPainter& p, const Layout& layout) {
    QPainterPath nose;
    nose.addRoundedRect(QRectF(8, 8.0, 8.6, 1.6), 0.8, 0.8);
    fillOutlined(p, nose, layout.skin.base, kOutline, 0.5);
}

// The brim is drawn after the crown and covers the crown's lower edge. The dark band is filled
// last, over both.
void cowboyHat(QPainter& p, const Layout&) {
    const QColor leather(0x8B, 0x5A, 0x2B);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(4.0, -3.6, 8.0, 5.0), 1.6, 1.6);
    fillOutlined(p, crown, leather, kInk, 0.6);
    fillOutlined(p, ellipse(QPointF(8, 1.4), 8.4, 1.5), leather, kInk, 0.6);
    p.fillRect(QRectF(4.1, -0.4, 7.8, 0.9), kInk);
}

// The blue cone's apex and the red pompom share the point (8, -5.2).
void partyHat(QPainter& p, const Layout&) {
    fillOutlined(p, polygon({{4.6, 1.8}, {11.4, 1.8}, {8, -5.2}}), QColor(0x30, 0x7B, 0xE8), kInk, 0.5);
    stroke(p, line(QPointF(6.0, -1.0), QPointF(10.2, -0.2)), kGold, 0.9);
    p.fillPath(ellipse(QPointF(8, -5.2), 1.1, 1.1), QColor(0xE8, 0x30, 0x30));
}

void drool(QPainter& p, const Layout&) {
    p.fillPath(drop(QPointF(10.6, 13.2), 1.5), kTearBlue);
}

// Draws a stem, a flag curving off its top, and a note head at its foot.
void notes(QPainter& p, const Layout&) {
    stroke(p, line(QPointF(15.2, 2.4), QPointF(15.2, 7.8)), kInk, 0.7);
    stroke(p, curve(QPointF(15.2, 2.4), QPointF(16.6, 3.4), QPointF(16.4, 5.0)), kInk, 0.7);
    p.fillPath(ellipse(QPointF(14.2, 8.0), 1.3, 0.9), kInk);
}

void palm(QPainter& p, QPointF wrist, int fingers) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(wrist.x() - 2.6, wrist.y() - 4.2, 5.2, 4.6), 1.4, 1.4);
    for (int k = 0; k < fingers; ++k)
        hand.addRoundedRect(QRectF(wrist.x() - 2.6 + k * 1.35, wrist.y() - 7.4, 1.2, 3.8), 0.6, 0.6);
    fillOutlined(p, hand.simplified(), kHandSkin, kOutline, 0.5);
}

// The wrist sits on the grid's bottom edge at y 16.
void talkToTheHand(QPainter& p, const Layout&) {
    palm(p, QPointF(12.2, 16.0), 4);
}

void question(QPainter& p, const Layout&) {
    letters(p, QRectF(10.0, -6.0, 7.0, 8.0), QStringLiteral("?"), QColor(0x20, 0x50, 0xD0), 8);
}

// The hand is drawn about a point on the forehead and turned -20 degrees. The three finger creases
// are stroked in the same turned frame before restore.
void foreheadHand(QPainter& p, const Layout&) {
    p.save();
    p.translate(10.0, 2.6);
    p.rotate(-20);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-4.8, -1.6, 9.6, 3.4), 1.6, 1.6);
    fillOutlined(p, hand, kHandSkin, kOutline, 0.5);
    for (const qreal x : {-2.4, -0.6, 1.2})
        stroke(p, line(QPointF(x, -1.2), QPointF(x + 0.3, 1.4)), kOutline, 0.4);
    p.restore();
}

// Draws an oval hand turned by angle degrees about its own centre.
void handAt(QPainter& p, QPointF at, qreal angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    fillOutlined(p, ellipse(QPointF(0, 0), 1.8, 2.8), kHandSkin, kOutline, 0.5);
    p.restore();
}

// The two hands tilt toward each other by 25 degrees. Three gold lines above them spread out: the
// middle one runs from (8, 10.4) to (8, 9.6), and the outer ones run from x 8 ± 2.24 at y 9.92 to
// x 8 ± 2.88 at y 9.6.
void clap(QPainter& p, const Layout&) {
    handAt(p, QPointF(6.2, 14.0), 25);
    handAt(p, QPointF(9.8, 14.0), -25);
    for (const qreal dx : {-1.6, 0.0, 1.6})
        stroke(p, line(QPointF(8 + dx * 1.4, 10.4 - std::abs(dx) * 0.3), QPointF(8 + dx * 1.8, 9.6)), kGold,
               0.6);
}

void prayer(QPainter& p, const Layout&) {
    handAt(p, QPointF(7.0, 14.2), 10);
    handAt(p, QPointF(9.0, 14.2), -10);
}

void peace(QPainter& p, const Layout&) {
    for (const QPointF tip : {QPointF(12.4, 9.4), QPointF(15.6, 10.2)}) {
        stroke(p, line(QPointF(13.4, 14.4), tip), kOutline, 1.7);
        stroke(p, line(QPointF(13.4, 14.4), tip), kHandSkin, 1.0);
    }
    fillOutlined(p, ellipse(QPointF(13.4, 14.8), 1.9, 1.6), kHandSkin, kOutline, 0.5);
}

// Uses the same two-stroke trick for the raised finger. The small curve beside it is a separate
// ink mark.
void wagFinger(QPainter& p, const Layout&) {
    stroke(p, line(QPointF(14.0, 14.0), QPointF(14.4, 8.6)), kOutline, 1.7);
    stroke(p, line(QPointF(14.0, 14.0), QPointF(14.4, 8.6)), kHandSkin, 1.0);
    fillOutlined(p, ellipse(QPointF(14.0, 14.6), 1.9, 1.7), kHandSkin, kOutline, 0.5);
    stroke(p, curve(QPointF(12.2, 8.6), QPointF(11.6, 9.8), QPointF(12.0, 11.0)), kInk, 0.5);
}

// Two white puffs outlined in grey, the second smaller and higher to the right.
void sigh(QPainter& p, const Layout&) {
    fillOutlined(p, ellipse(QPointF(13.0, 13.6), 1.3, 1.1), Qt::white, QColor(0x80, 0x80, 0x80), 0.5);
    fillOutlined(p, ellipse(QPointF(15.0, 12.4), 0.9, 0.8), Qt::white, QColor(0x80, 0x80, 0x80), 0.5);
}

// A white dial outlined in ink, with two hands from its centre.
void watch(QPainter& p, const Layout&) {
    fillOutlined(p, ellipse(QPointF(13.0, 13.0), 2.8, 2.8), Qt::white, kInk, 0.7);
    stroke(p, line(QPointF(13.0, 13.0), QPointF(13.0, 11.0)), kInk, 0.6);
    stroke(p, line(QPointF(13.0, 13.0), QPointF(14.4, 13.6)), kInk, 0.6);
}

void loserL(QPainter& p, const Layout&) {
    QPainterPath mark(QPointF(6.8, 0.8));
    mark.lineTo(6.8, 4.4);
    mark.lineTo(9.8, 4.4);
    stroke(p, mark, QColor(0x20, 0xA0, 0x30), 1.3);
}

// Three overlapping circles are merged by simplified() into one crest outline before filling.
void comb(QPainter& p, const Layout&) {
    QPainterPath crest;
    for (const QPointF at : {QPointF(6.0, 0.6), QPointF(8.0, -0.6), QPointF(10.0, 0.6)})
        crest.addEllipse(at, 1.5, 1.5);
    fillOutlined(p, crest.simplified(), QColor(0xE0, 0x20, 0x20), QColor(0x80, 0x10, 0x10), 0.5);
}

void snout(QPainter& p, const Layout&) {
    fillOutlined(p, ellipse(QPointF(8, 9.6), 2.6, 1.7), QColor(0xFF, 0xB0, 0xC8), QColor(0xC0, 0x50, 0x70),
                 0.5);
    p.fillPath(ellipse(QPointF(7.1, 9.6), 0.45, 0.7), QColor(0x80, 0x20, 0x40));
    p.fillPath(ellipse(QPointF(8.9, 9.6), 0.45, 0.7), QColor(0x80, 0x20, 0x40));
}

// Muzzle is in the Under layer, so the eyes and mouth lie on top of it.
void muzzle(QPainter& p, const Layout&) {
    p.fillPath(ellipse(QPointF(8, 10.8), 4.8, 3.8), QColor(0xF1, 0xD2, 0xA8));
}

void spots(QPainter& p, const Layout&) {
    p.fillPath(ellipse(QPointF(4.2, 3.8), 2.2, 1.6), kInk);
    p.fillPath(ellipse(QPointF(12.8, 11.4), 1.6, 1.3), kInk);
}

// A closed zigzag rising to spikes at y -1.8 and y -2.6, above the grid's top.
void hair(QPainter& p, const Layout&) {
    p.fillPath(
        polygon({{4.0, 2.4}, {5.0, -1.8}, {6.8, 1.2}, {8.0, -2.6}, {9.2, 1.2}, {11.0, -1.8}, {12.0, 2.4}}),
        kInk);
}

// drawExtras walks this table once per layer. Within a layer, later rows paint over earlier ones.
// Each bit is matched on its own, so a face with several extras gets every matching row.
const ExtraDrawing kGridExtras[] = {
    {Horns, Layer::Behind, devilHorns}, {CowHorns, Layer::Behind, cowHorns},
    {Ears, Layer::Behind, ears},        {Antennae, Layer::Behind, antennae},
    {Muzzle, Layer::Under, muzzle},     {Spots, Layer::Under, spots},
    {Blush, Layer::Under, blush},       {Tears, Layer::Front, tears},
    {Halo, Layer::Front, halo},         {Sweat, Layer::Front, sweat},
    {Zzz, Layer::Front, sleeping},      {RedNose, Layer::Front, redNose},
    {LongNose, Layer::Front, longNose}, {CowboyHat, Layer::Front, cowboyHat},
    {PartyHat, Layer::Front, partyHat}, {Drool, Layer::Front, drool},
    {Notes, Layer::Front, notes},       {Hand, Layer::Front, talkToTheHand},
    {Question, Layer::Front, question}, {ForeheadHand, Layer::Front, foreheadHand},
    {Clap, Layer::Front, clap},         {Prayer, Layer::Front, prayer},
    {Peace, Layer::Front, peace},       {Finger, Layer::Front, wagFinger},
    {Sigh, Layer::Front, sigh},         {Watch, Layer::Front, watch},
    {LoserL, Layer::Front, loserL},     {Comb, Layer::Front, comb},
    {Snout, Layer::Front, snout},       {Hair, Layer::Front, hair},
};

} // namespace

std::span<const ExtraDrawing> gridExtras() {
    return kGridExtras;
}
