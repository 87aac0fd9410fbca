// The Windows font names the windows ask for draw with their installed
// stand-ins, and the screen's font list offers those names.
#include "platform/ScreenFonts.h"

#include "fixtures/QtPrinters.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(ScreenFonts, EachNamedFontDrawsWithItsStandIn) {
    for (const FontStandIn& font : kFontStandIns) {
        const QString named = QString::fromLatin1(font.named);
        const QString installed = QString::fromLatin1(font.installed);
        if (!QFontDatabase::hasFamily(installed) || QFontDatabase::hasFamily(named))
            continue; // nothing to stand in for, or nothing to stand in with
        EXPECT_EQ(QFontInfo(QFont(named)).family(), installed) << font.named;
        QFont bold(named);
        bold.setBold(true);
        EXPECT_EQ(QFontInfo(bold).family(), installed) << font.named << " bold";
        EXPECT_TRUE(screenFontNames().contains(named)) << font.named;
    }
}

TEST(ScreenFonts, TheListNamesEachFontOnce) {
    const QStringList names = screenFontNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(names.contains(family)) << qPrintable(family);
}

} // namespace
