// The program on a Wayland desktop that has XWayland, started as the desktop
// starts it (no platform chosen): it goes through the X server, so its windows
// sit where it puts them, the sign-in window in the middle of the screen.
#include "fixtures/Wait.h"
#include "fixtures/WestonSession.h"
#include "fixtures/XWindows.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/prctl.h>

namespace {

// Room for the frame the window manager draws around the window: the program
// centres the frame, so the client area sits this much right and down at most.
constexpr int kFrameAllowance = 48;

class WaylandDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.start()) << desktop.output().toStdString();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop.waylandDisplay());
        environment.insert(QStringLiteral("DISPLAY"), desktop.xDisplay());
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.folder());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home.path()).filePath("config"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        // A test that dies takes the program with it.
        program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        program.start(QStringLiteral(KORVU_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();
    }
    void TearDown() override {
        program.kill();
        program.waitForFinished();
    }

    // The program's window with this title once the X server shows it.
    std::optional<XWindow> shownWindow(const XWindows& server, const QString& title) {
        for (const XWindow& window : server.ofClass("TazmirKorvu"))
            if (window.viewable && window.title == title)
                return window;
        return std::nullopt;
    }

    WestonSession desktop;
    QTemporaryDir home;
    QProcess program;
};

// The window manager places the window once it is mapped: the test waits
// until it rests in the middle.
TEST_F(WaylandDesktopTest, TheSignInWindowIsCentredOnTheScreenOfTheXServer) {
    XWindows server(desktop.xDisplay());
    ASSERT_TRUE(server.connected());
    const QPoint middle = QRect(QPoint(), server.screenSize()).center();
    std::optional<XWindow> signIn;
    const bool centred = waitUntil(
        [&] {
            signIn = shownWindow(server, QStringLiteral("TazmirKorvu Messenger"));
            const QPoint off = signIn ? signIn->geometry.center() - middle : QPoint();
            return signIn && off.x() >= 0 && off.y() >= 0 && off.x() <= kFrameAllowance &&
                   off.y() <= kFrameAllowance;
        },
        15000);
    ASSERT_TRUE(signIn.has_value()) << "no sign-in window on the X server: "
                                    << QString::fromUtf8(program.readAll()).toStdString();
    EXPECT_TRUE(centred) << "the sign-in window's client area is at " << signIn->geometry.x() << ","
                         << signIn->geometry.y() << " " << signIn->geometry.width() << "x"
                         << signIn->geometry.height() << " on a screen of " << server.screenSize().width()
                         << "x" << server.screenSize().height();
}

} // namespace
