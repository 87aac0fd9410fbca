// The program's icon as `cmake --install` puts it into the hicolor theme: at
// the theme's usual sizes, each picture of its folder's size, and as a
// scalable picture, so trays and launchers find one that fits.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(IconInstallTest, TheIconGoesIntoTheThemeAtEverySizeAndScalable) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KORVU_CMAKE), {"--install", QStringLiteral(KORVU_BUILD_DIR), "--prefix",
                                                prefix.path(), "--component", "icon"});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QDir theme(prefix.filePath("share/icons/hicolor"));
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = theme.filePath(QStringLiteral("%1x%1/apps/tazmir-korvu.png").arg(side));
        EXPECT_EQ(QImage(path).size(), QSize(side, side)) << path.toStdString();
    }
    QFile scalable(theme.filePath("scalable/apps/tazmir-korvu.svg"));
    ASSERT_TRUE(scalable.open(QIODevice::ReadOnly)) << scalable.fileName().toStdString();
    EXPECT_TRUE(scalable.readAll().startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
}

} // namespace
