/*
 * Works out where a face sits in its picture and paints it in a fixed order. The order is Behind
 * extras, the shaded disc, Under extras, the eyes and mouth, then Front extras. Grid parts are
 * drawn inside a FaceGrid, which maps the 16-unit design grid onto the face's square. Picture
 * extras get the untransformed painter and the Layout. faces() exposes the table of defined faces.
 */
#include "Face.h"

#include "Pens.h"

#include <QRadialGradient>

namespace {

// Returns the gradient's light centre colour and its base rim colour. Yellow breaks out of the
// switch and takes the pair after it.
SkinColours skinColours(Skin skin) {
    switch (skin) {
    case Skin::Red:
        return {QColor(0xFF, 0xA0, 0x80), QColor(0xE8, 0x44, 0x2C)};
    case Skin::Purple:
        return {QColor(0xD9, 0x9B, 0xFF), QColor(0x8E, 0x3C, 0xD0)};
    case Skin::Green:
        return {QColor(0xDD, 0xF5, 0x9A), QColor(0x8C, 0xC2, 0x42)};
    case Skin::Alien:
        return {QColor(0xC6, 0xFF, 0xB0), QColor(0x3F, 0xBF, 0x3F)};
    case Skin::Pink:
        return {QColor(0xFF, 0xE0, 0xE8), QColor(0xFF, 0x94, 0xB4)};
    case Skin::Brown:
        return {QColor(0xE3, 0xB0, 0x78), QColor(0x8B, 0x5A, 0x2B)};
    case Skin::White:
        return {QColor(0xFF, 0xFF, 0xFF), QColor(0xD0, 0xD0, 0xD0)};
    case Skin::Yellow:
        break;
    }
    return {QColor(0xFF, 0xF2, 0x7A), QColor(0xFF, 0xC4, 0x10)};
}

// For a 20 by 20 canvas, a plain face is 16 wide at x = y = 2. A face with any headroom extra is
// 13 wide, at x = 3.5 and y = 20 - 13 - 0.5 = 6.5, which leaves room above. SpeechBubble moves the
// face to x = 1. Rolling, checked last so it wins over SpeechBubble, moves it to 1 from the right
// edge and tilts it by -30 degrees.
Layout layoutFor(const Face& face, QSizeF canvas) {
    const qreal side = face.extras & kNeedsHeadroom ? 13 : 16;
    qreal x = (canvas.width() - side) / 2;
    if (face.extras & SpeechBubble)
        x = 1;
    if (face.extras & Rolling)
        x = canvas.width() - side - 1;
    const qreal y =
        face.extras & kNeedsHeadroom ? canvas.height() - side - 0.5 : (canvas.height() - side) / 2;
    return {canvas, QRectF(x, y, side, side), face.extras & Rolling ? -30.0 : 0.0, skinColours(face.skin)};
}

// Draws in the face's design grid for as long as it lives.
class FaceGrid {
public:
    // The order matters. Moving to the face centre before rotating turns the face about its own
    // centre. Scaling then sizes the grid, for example 13 / 16 = 0.8125, and the last shift puts
    // grid point (8, 8) on that centre.
    FaceGrid(QPainter& p, const Layout& layout) : m_p(p) {
        p.save();
        p.translate(layout.face.center());
        p.rotate(layout.tilt);
        p.scale(layout.face.width() / kGrid, layout.face.height() / kGrid);
        p.translate(-kGrid / 2, -kGrid / 2);
    }
    // restore pairs with the constructor's save and undoes any painter state changed in the scope.
    // Copying is deleted so one save can never be restored twice.
    ~FaceGrid() { m_p.restore(); }
    FaceGrid(const FaceGrid&) = delete;
    FaceGrid& operator=(const FaceGrid&) = delete;

private:
    QPainter& m_p;
};

void drawDisc(QPainter& p, const Layout& layout) {
    // The gradient is centred up and left of the disc centre at (6, 5) with radius 11, so the
    // light colour sits top left and the base colour reaches the rim. A radius of 7.5 leaves half
    // a unit inside the grid for the 0.9-wide outline.
    QRadialGradient shading(QPointF(6, 5), 11);
    shading.setColorAt(0, layout.skin.light);
    shading.setColorAt(1, layout.skin.base);
    const QPainterPath disc = ellipse(QPointF(8, 8), 7.5, 7.5);
    p.fillPath(disc, shading);
    p.strokePath(disc, pen(kOutline, 0.9));
}

bool drawnIn(const ExtraDrawing& drawing, const Face& face, Layer layer) {
    // True when any of the drawing's bits is set in the face's extras and the drawing belongs to
    // this layer.
    return (face.extras & drawing.extra) && drawing.layer == layer;
}

// Each grid extra gets its own FaceGrid. Whatever pen, font or transform it leaves behind is
// therefore undone before the next one draws. Within a layer, grid extras come before picture
// extras.
void drawExtras(QPainter& p, const Face& face, const Layout& layout, Layer layer) {
    for (const ExtraDrawing& drawing : gridExtras()) {
        if (!drawnIn(drawing, face, layer))
            continue;
        FaceGrid grid(p, layout);
        drawing.draw(p, layout);
    }
    for (const ExtraDrawing& drawing : pictureExtras())
        if (drawnIn(drawing, face, layer))
            drawing.draw(p, layout);
}

using S = Skin;
using E = Eyes;
using M = Mouth;

// Extras are bit masks OR'd together, as in Snout | Ears. The first field is the smiley index, not
// the array position, because numbers such as 16 and 17 are absent.
const Face kFaces[] = {
    {0, S::Yellow, E::Happy, M::Laugh, Plain},
    {1, S::Yellow, E::Worried, M::Crying, Tears},
    {2, S::Yellow, E::Wink, M::Smile, Plain},
    {3, S::Yellow, E::Dots, M::Grin, Plain},
    {4, S::Yellow, E::Lashes, M::Smile, Blush},
    {5, S::Yellow, E::Dots, M::Slant, Plain},
    {6, S::Yellow, E::Hearts, M::Smile, Plain},
    {7, S::Yellow, E::Happy, M::Smile, Blush},
    {8, S::Yellow, E::Dots, M::Tongue, Plain},
    {9, S::Yellow, E::Shut, M::Kiss, Plain},
    {10, S::Yellow, E::Wide, M::Open, Plain},
    {11, S::Red, E::Angry, M::Sad, Plain},
    {12, S::Yellow, E::Dots, M::Smirk, Plain},
    {13, S::Yellow, E::Shades, M::Smile, Plain},
    {14, S::Yellow, E::Worried, M::Wavy, Plain},
    {15, S::Purple, E::Angry, M::Grin, Horns},
    {18, S::Yellow, E::Dots, M::Flat, Plain},
    {19, S::Yellow, E::RaisedBrow, M::Smile, Plain},
    {20, S::Yellow, E::Glasses, M::Teeth, Plain},
    {21, S::Yellow, E::Happy, M::Smile, Halo},
    {22, S::Yellow, E::Shut, M::Flat, Hand},
    {23, S::Yellow, E::Shut, M::SmallO, Zzz},
    {24, S::Yellow, E::RollingUp, M::Flat, Plain},
    {25, S::Green, E::Tired, M::Wavy, Sweat},
    {26, S::Yellow, E::Dots, M::Zip, Plain},
    {27, S::Yellow, E::Side, M::Sad, Plain},
    {28, S::Yellow, E::Dots, M::Smile, RedNose},
    {29, S::Yellow, E::Crazy, M::Tongue, Plain},
    {30, S::Yellow, E::Tired, M::Yawn, Plain},
    {31, S::Yellow, E::Dots, M::Tongue, Drool},
    {32, S::Yellow, E::Side, M::Flat, Question},
    {33, S::Yellow, E::Shut, M::Open, ForeheadHand},
    {34, S::Yellow, E::Happy, M::Grin, Clap},
    {35, S::Pink, E::Dots, M::Smile, Snout | Ears},
    {36, S::White, E::Dots, M::Open, Spots | CowHorns},
    {37, S::Brown, E::Dots, M::Smile, Muzzle | Ears},
    {38, S::Yellow, E::Dots, M::Beak, Comb},
    {44, S::Yellow, E::Dots, M::Smile, Hair},
    {46, S::Alien, E::Alien, M::Flat, Antennae},
    {47, S::Yellow, E::Angry, M::Teeth, Plain},
    {48, S::Yellow, E::Dots, M::Smile, CowboyHat},
    {49, S::Yellow, E::Shut, M::SmallO, Prayer},
    {50, S::Yellow, E::Spirals, M::Wavy, Plain},
    {51, S::Yellow, E::Dollars, M::Grin, Plain},
    {52, S::Yellow, E::Side, M::SmallO, Notes},
    {53, S::Yellow, E::Side, M::Smirk, LongNose},
    {54, S::Yellow, E::Shades, M::Sad, Plain},
    {55, S::Yellow, E::Dots, M::Smile, Peace},
    {56, S::Yellow, E::Angry, M::Flat, Finger},
    {57, S::Yellow, E::Happy, M::Grin, RaisedArms},
    {58, S::Yellow, E::Happy, M::Grin, OpenArms},
    {65, S::Yellow, E::Happy, M::Laugh, Rolling | Tears},
    {66, S::Yellow, E::Dots, M::Flat, LoserL},
    {67, S::Yellow, E::Worried, M::Teeth, Sweat},
    {68, S::Yellow, E::Dots, M::Tongue, PartyHat},
    {69, S::Yellow, E::Angry, M::Slant, Plain},
    {70, S::Yellow, E::Wink, M::Laugh, Plain},
    {71, S::Yellow, E::Side, M::Flat, Watch},
    {72, S::Yellow, E::Worried, M::Sad, Sigh},
    {73, S::Yellow, E::Angry, M::Tongue, Plain},
    {75, S::Yellow, E::Shut, M::Wavy, Sweat},
    {76, S::White, E::Dots, M::Beak, Plain},
    {78, S::Yellow, E::Dots, M::Open, SpeechBubble},
    {79, S::Yellow, E::RaisedBrow, M::Smirk, Plain},
    {80, S::Yellow, E::Shut, M::Smile, RaisedArms},
    {86, S::Yellow, E::Dots, M::Smile, Plain},
    {87, S::Yellow, E::Dots, M::Sad, Plain},
};

} // namespace

// The Layout is worked out once and shared by every layer. The disc and the eyes with mouth each
// get a scoped FaceGrid, so extras never inherit the grid transform.
void drawFace(QPainter& p, const Face& face, QSizeF canvas) {
    const Layout layout = layoutFor(face, canvas);
    drawExtras(p, face, layout, Layer::Behind);
    {
        FaceGrid grid(p, layout);
        drawDisc(p, layout);
    }
    drawExtras(p, face, layout, Layer::Under);
    {
        FaceGrid grid(p, layout);
        drawEyes(p, face.eyes);
        drawMouth(p, face.mouth);
    }
    drawExtras(p, face, layout, Layer::Front);
}

// Converts the static array to a span, which stays valid for the whole program.
std::span<const Face> faces() {
    return kFaces;
}
