#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <span>

// A smiley face: a skin, eyes, a mouth and extras, drawn in a design grid of
// its own and placed in its picture. Each part is drawn in a file of its own.

enum class Skin { Yellow, Red, Purple, Green, Alien, Pink, Brown, White };

enum class Eyes {
    Dots,
    Wink,
    Happy,
    Lashes,
    Hearts,
    Shut,
    RollingUp,
    Wide,
    Crazy,
    Spirals,
    Dollars,
    Shades,
    Glasses,
    Angry,
    Worried,
    RaisedBrow,
    Tired,
    Side,
    Alien,
};

enum class Mouth {
    Smile,
    Grin,
    Laugh,
    Sad,
    Crying,
    Flat,
    Slant,
    Wavy,
    Open,
    SmallO,
    Tongue,
    Kiss,
    Smirk,
    Teeth,
    Zip,
    Yawn,
    Beak,
};

// Additions to a face; a few need room above it or beside it.
enum Extra : quint64 {
    Plain = 0,
    Tears = 1ull << 0,
    Blush = 1ull << 1,
    Horns = 1ull << 2,
    CowHorns = 1ull << 3,
    Halo = 1ull << 4,
    Sweat = 1ull << 5,
    Zzz = 1ull << 6,
    RedNose = 1ull << 7,
    LongNose = 1ull << 8,
    CowboyHat = 1ull << 9,
    PartyHat = 1ull << 10,
    Drool = 1ull << 11,
    Notes = 1ull << 12,
    Hand = 1ull << 13,
    Question = 1ull << 14,
    ForeheadHand = 1ull << 15,
    Clap = 1ull << 16,
    Prayer = 1ull << 17,
    Peace = 1ull << 18,
    Finger = 1ull << 19,
    Sigh = 1ull << 20,
    Watch = 1ull << 21,
    LoserL = 1ull << 22,
    Comb = 1ull << 23,
    Snout = 1ull << 24,
    Muzzle = 1ull << 25,
    Ears = 1ull << 26,
    Spots = 1ull << 27,
    Hair = 1ull << 28,
    Antennae = 1ull << 29,
    OpenArms = 1ull << 30,
    RaisedArms = 1ull << 31,
    SpeechBubble = 1ull << 32,
    Rolling = 1ull << 33,
};

constexpr quint64 kNeedsHeadroom =
    Horns | CowHorns | Halo | Zzz | CowboyHat | PartyHat | Question | Comb | Hair | Antennae | RaisedArms;

struct Face {
    int index;
    Skin skin;
    Eyes eyes;
    Mouth mouth;
    quint64 extras;
};

// The face's design grid is 16x16 with the centre at (8, 8), whatever size the
// face is drawn at.
constexpr qreal kGrid = 16;
constexpr QPointF kLeftEye(5.3, 6.2);
constexpr QPointF kRightEye(10.7, 6.2);

struct SkinColours {
    QColor light;
    QColor base;
};

// Where a face sits in its picture and how it is turned.
struct Layout {
    QSizeF canvas;
    QRectF face;
    qreal tilt;
    SkinColours skin;
};

enum class Layer { Behind, Under, Front };

// An extra, the layer it is drawn in and how it is drawn.
struct ExtraDrawing {
    quint64 extra;
    Layer layer;
    void (*draw)(QPainter&, const Layout&);
};

void drawEyes(QPainter& p, Eyes eyes);    // in the face's grid
void drawMouth(QPainter& p, Mouth mouth); // in the face's grid
// The extras drawn in the face's grid, and those drawn in the picture around
// it, each in the order they are drawn within a layer.
std::span<const ExtraDrawing> gridExtras();
std::span<const ExtraDrawing> pictureExtras();

void drawFace(QPainter& p, const Face& face, QSizeF canvas);
// The faces, by their smiley index.
std::span<const Face> faces();
