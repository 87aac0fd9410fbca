// The program's pictures at the screen's pixel ratio: each picture drawn again
// at twice its pixels, loaded as such on a screen of twice the density; the
// icon at the theme's sizes; the button faces drawn at the ratio.
#include "fixtures/SharpPictures.h"
#include "fixtures/ClientFixture.h"
#include "widgets/About.h"
#include "widgets/Author.h"
#include "widgets/ProgramPictures.h"
#include "widgets/xpButtonFaces.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

// The pictures are compiled into the windows' library.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {

// The pictures by name, without ".png"; their @2x twins left out.
QStringList pictureNames() {
    registerPictures();
    QStringList names;
    for (const QString& file : QDir(":/pictures").entryList({"*.png"}))
        if (!file.endsWith("@2x.png"))
            names << file.chopped(4);
    return names;
}

QSize onePixelSize(const QString& name) {
    return QImage(":/pictures/" + name + ".png").size();
}

TEST(SharpPicturesTest, TheScreenHasTheRatioTheRunAskedFor) {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(screenRatio(), asked.isEmpty() ? 1.0 : asked.toDouble());
}

TEST(SharpPicturesTest, EveryPictureHasATwinOfTwiceItsPixels) {
    const QStringList names = pictureNames();
    ASSERT_GE(names.size(), 7);
    for (const QString& name : names) {
        const QImage twin(":/pictures/" + name + "@2x.png");
        EXPECT_EQ(twin.size(), onePixelSize(name) * 2) << name.toStdString();
    }
}

TEST(SharpPicturesTest, PicturesComeAtTheScreenRatioAndTheirOwnSize) {
    const qreal ratio = screenRatio() > 1 ? 2 : 1;
    for (const QString& name : pictureNames()) {
        const QPixmap picture = programPicture(name);
        EXPECT_EQ(picture.devicePixelRatio(), ratio) << name.toStdString();
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(onePixelSize(name))) << name.toStdString();
    }
}

TEST(SharpPicturesTest, TheIconHasTheThemeSizesAndFitsTheScreen) {
    const QIcon icon = programIcon();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
    // The sign-in and credits windows show it at 64 x 64.
    const QPixmap logo = icon.pixmap(64, 64);
    EXPECT_EQ(logo.devicePixelRatio(), screenRatio());
    EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(64, 64));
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

class SharpPicturesWindowTest : public ClientTest {};

TEST_F(SharpPicturesWindowTest, CreditsWindowsShowTheirPicturesAtTheScreenRatio) {
    expectPicturesAtScreenRatio(About::form());
    expectPicturesAtScreenRatio(Author::form());
}

} // namespace
