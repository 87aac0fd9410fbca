// The conversation window's pictures at the screen's pixel ratio: drawn at it,
// in their own size, so none is scaled up; the send button's round face sits
// in the middle of its picture at every ratio.
#include "fixtures/SharpPictures.h"
#include "QueryFixture.h"
#include "conversation/QueryPictures.h"

namespace {

using SharpPicturesTest = QueryTest;

TEST_F(SharpPicturesTest, TheWindowShowsItsPicturesAtTheScreenRatio) {
    expectPicturesAtScreenRatio(open("bob"));
}

// The rows and columns with anything drawn in them.
QRect drawnArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST_F(SharpPicturesTest, TheSendButtonsFaceIsCentredInItsPicture) {
    const QSize size(40, 36);
    const QPixmap send = QueryPictures::sendButton(size);
    EXPECT_EQ(send.devicePixelRatio(), screenRatio());
    EXPECT_EQ(send.deviceIndependentSize(), QSizeF(size));
    const QImage image = send.toImage();
    const QRect face = drawnArea(image);
    EXPECT_NEAR(face.left(), image.width() - 1 - face.right(), 1);
    EXPECT_NEAR(face.top(), image.height() - 1 - face.bottom(), 1);
    EXPECT_GT(face.width(), image.width() * 0.8);
}

} // namespace
