#include "platform/ProgramNames.h"
#include "fixtures/QtPrinters.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// A window's title as the desktop shows it is its caption alone: the program
// has no display name that Qt would append to it.
TEST(ProgramNames, NoDisplayNameGoesIntoWindowTitles) {
    const QString testName = QGuiApplication::applicationName();
    nameProgram();
    EXPECT_EQ(QGuiApplication::applicationName(), "TazmirKorvu");
    // Without a display name of its own, the display name is the name.
    QGuiApplication::setApplicationName(QStringLiteral("another name"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "another name");
    QGuiApplication::setApplicationName(testName);
}

} // namespace
