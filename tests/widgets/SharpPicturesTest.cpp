// The program's pictures at the screen's pixel ratio: the button faces drawn
// at the ratio.
#include "fixtures/SharpPictures.h"
#include "widgets/xpButtonFaces.h"

#include <gtest/gtest.h>

namespace {

TEST(SharpPicturesTest, TheScreenHasTheRatioTheRunAskedFor) {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(screenRatio(), asked.isEmpty() ? 1.0 : asked.toDouble());
}

TEST(SharpPicturesTest, ButtonFacesAreDrawnAtTheScreenRatio) {
    for (const int size : {0, 1, 2}) {
        const ButtonFaces& faces = buttonFacesOf(size);
        for (const QPixmap* face : {&faces.empty, &faces.hover, &faces.down, &faces.disabled, &faces.focus}) {
            EXPECT_EQ(face->devicePixelRatio(), screenRatio()) << size;
            EXPECT_EQ(face->deviceIndependentSize(), QSizeF(buttonFaceSize(size))) << size;
        }
    }
}

} // namespace
