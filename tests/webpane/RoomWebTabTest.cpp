// The room window on a real X server: the first switch to a web tab brings the
// browser engine, and the window stays the one it was: same native window, so
// it never turns black while it is made anew.
#include "chatroom/Channel.h"
#include "fixtures/FreshProcess.h"
#include "fixtures/Wait.h"
#include "fixtures/XvfbServer.h"
#include "platform/WebBrowser.h"
#include "support/WebAddresses.h"
#include "webpane/PaneWaits.h"

#include <QTabBar>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets a variable; returns its former value, none when it was not set.
std::optional<QByteArray> setVariable(const char* name, const QByteArray& value) {
    std::optional<QByteArray> former;
    if (qEnvironmentVariableIsSet(name))
        former = qgetenv(name);
    qputenv(name, value);
    return former;
}

void restoreVariable(const char* name, const std::optional<QByteArray>& former) {
    if (former)
        qputenv(name, *former);
    else
        qunsetenv(name);
}

void roomKeepsItsNativeWindow() {
    Channel& room = Channel::form();
    room.Home->Navigate(WebAddresses::Home);
    room.show();
    if (!waitUntil([&] { return room.isVisible(); }))
        endFreshProcess("the room window did not show");
    const WId before = room.winId();
    room.TBar->setCurrentIndex(0); // Home
    if (!showsPage(*room.Home, WebAddresses::Home, QStringLiteral("Tazmir Korvu - Home")))
        endFreshProcess("the Home tab shows no page");
    endFreshProcess(room.winId() == before ? nullptr : "the room window's native window was made anew");
}

// The check runs on its own X server, where Qt draws through OpenGL as on a
// desktop; the offscreen platform of the other tests has none.
TEST(RoomWebTab, TheFirstSwitchToHomeKeepsTheRoomWindowsNativeWindow) {
    XvfbServer server;
    ASSERT_TRUE(server.start()) << server.output().toStdString();
    const std::optional<QByteArray> display = setVariable("DISPLAY", server.display().toLocal8Bit());
    const std::optional<QByteArray> platform = setVariable("QT_QPA_PLATFORM", "xcb");
    inFreshProcess(roomKeepsItsNativeWindow);
    restoreVariable("DISPLAY", display);
    restoreVariable("QT_QPA_PLATFORM", platform);
}

} // namespace
