// The sign-in window and the splash at the screen's pixel ratio: their
// pictures are not scaled up, and the band the banner runs along has no seam
// where its two halves meet.
#include "fixtures/SharpPictures.h"
#include "account/Login.h"
#include "account/frmSplash.h"
#include "fixtures/ClientFixture.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

// Apart by more than rounding.
int colourDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class SharpPicturesTest : public ClientTest {};

TEST_F(SharpPicturesTest, SignInWindowAndSplashShowTheirPicturesAtTheScreenRatio) {
    expectPicturesAtScreenRatio(Login::form());
    expectPicturesAtScreenRatio(frmSplash::form());
    const QBrush band = Login::form().Frame2->palette().brush(QPalette::Window);
    EXPECT_EQ(band.texture().devicePixelRatio(), screenRatio());
}

// The left half of the band is a frame with the band as its background, the
// right half a stretched picture reaching a little above and below it: down a
// column of each, away from the logo, every row looks the same.
TEST_F(SharpPicturesTest, TheBandsHalvesMeetWithoutASeam) {
    Login& login = Login::form();
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    const QImage shot = login.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QPoint client = login.Frame2->parentWidget()->mapTo(&login, QPoint());
    const int left = qRound((client.x() + 4) * ratio);
    const int right = qRound((client.x() + login.width() - 8) * ratio);
    ASSERT_LT(login.Image1->geometry().right() + 4, login.width() - 8); // both columns clear of the logo
    const QRect image2 = login.Image2->geometry().translated(client);
    for (int y = qRound((image2.top() - 2) * ratio); y < qRound((image2.bottom() + 3) * ratio); ++y)
        EXPECT_LE(colourDistance(shot.pixel(left, y), shot.pixel(right, y)), 2) << "row " << y;
}

// A screen denser than the design's (a logical DPI of 144) makes the frame
// taller in pixels: its picture grows with it rather than repeating down it.
TEST_F(SharpPicturesTest, TheBandFillsItsFrameDownOnce) {
    const QPixmap band = Login::form().Frame2->palette().brush(QPalette::Window).texture();
    const qreal bandHeight = band.height() / band.devicePixelRatio();
    EXPECT_NEAR(bandHeight, Login::form().Frame2->height(), 1.0);
}

} // namespace
