// The faces of xpButton: a gradient with a rounded rim, and a ring for the
// hovered and focused looks.
#include "widgets/xpButtonFaces.h"

#include "platform/Twips.h"
#include "support/PictureRatio.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <map>
#include <utility>

namespace {

// Small, big and long buttons: 73 x 21, 78 x 28 and 138 x 28 pixels on a 96-DPI screen.
constexpr std::array<ButtonTwips, 3> kButtonSizes{{{1095, 315}, {1170, 420}, {2070, 420}}};

// One look: the face's gradient from top to bottom, its rim and an inner ring.
struct Look {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor ring; // invalid: none
};

const Look kNormalLook{QColor(255, 255, 255), QColor(200, 216, 244), QColor(40, 80, 160), QColor()};
const Look kHoverLook{QColor(255, 255, 255), QColor(226, 236, 252), QColor(40, 80, 160),
                      QColor(248, 179, 48)};
const Look kDownLook{QColor(176, 198, 236), QColor(236, 242, 252), QColor(20, 50, 120), QColor()};
const Look kDisabledLook{QColor(238, 238, 234), QColor(238, 238, 234), QColor(190, 190, 184), QColor()};
const Look kFocusLook{QColor(255, 255, 255), QColor(200, 216, 244), QColor(40, 80, 160),
                      QColor(105, 130, 238)};

QPixmap drawFace(QSize size, const Look& look) {
    constexpr qreal kCorner = 3.0;
    QPixmap face = blankPicture(size);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    painter.setPen(QPen(look.rim, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(outer, kCorner, kCorner);
    if (look.ring.isValid()) {
        painter.setPen(QPen(look.ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), kCorner - 1, kCorner - 1);
    }
    return face;
}

ButtonFaces drawFaces(QSize size) {
    return {drawFace(size, kNormalLook), drawFace(size, kHoverLook), drawFace(size, kDownLook),
            drawFace(size, kDisabledLook), drawFace(size, kFocusLook)};
}

} // namespace

ButtonTwips buttonSizeTwips(int size) {
    return kButtonSizes[static_cast<std::size_t>(size)];
}

QSize buttonFaceSize(int size) {
    const ButtonTwips twips = buttonSizeTwips(size);
    return twipsToPixels(TwipsRect{0, 0, twips.width, twips.height}).size();
}

// Kept by pixel size, so a button drawn on a screen of another density gets faces of its own size.
const ButtonFaces& buttonFacesOf(int size) {
    static std::map<std::pair<int, int>, ButtonFaces> drawn;
    const QSize pixels = buttonFaceSize(size);
    const auto key = std::make_pair(pixels.width(), pixels.height());
    auto faces = drawn.find(key);
    if (faces == drawn.end())
        faces = drawn.emplace(key, drawFaces(pixels)).first;
    return faces->second;
}
