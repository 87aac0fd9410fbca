// The processor time the whole program takes while every one of its windows
// is open and nobody touches it, as CPU seconds per minute: first with the
// pointer resting away from the windows, then resting on a skinned button.
// The goal for the first is under 0.3 s per minute. The splash and the
// sliding notice are left out: each closes itself within seconds.
//
// Run it under Xvfb, as a desktop session has the windows:
//   xvfb-run -a ./build/bench/bench_idle_windows [samples]
// KORVU_BENCH_IDLE_S sets the length of one sample (10 s).
#include "account/Login.h"
#include "account/frmPassword.h"
#include "account/frmchange.h"
#include "account/frmregister.h"
#include "account/usenick.h"
#include "chatroom/BuddyList.h"
#include "chatroom/Channel.h"
#include "chatroom/ChannelInfo.h"
#include "chatroom/DebugWin.h"
#include "chatroom/IgnoreList.h"
#include "chatroom/RegisterWindows.h"
#include "support/Globals.h"
#include "support/QueryWindow.h"
#include "support/WindowTables.h"
#include "widgets/About.h"
#include "widgets/Author.h"
#include "widgets/FontOption.h"
#include "widgets/frmSmileys.h"
#include "widgets/frmcolor.h"
#include "widgets/xpButton.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A private line opens the conversation window as it does in a session.
Form* openConversation(Channel& room) {
    QString line = QStringLiteral(":alice!a@host.example PRIVMSG bench :hello");
    room.interpret(line);
    QueryWindow* window = queryAt(FindQueryIndex(QStringLiteral("alice")));
    return window ? qobject_cast<Form*>(window->object()) : nullptr;
}

std::vector<Form*> everyWindow() {
    G().MyNick = QStringLiteral("bench");
    Channel& room = Channel::form();
    std::vector<Form*> windows{&Login::form(),       &room,
                               &ChannelInfo::form(), &BuddyList::form(),
                               &IgnoreList::form(),  &DebugWin::form(),
                               &usenick::form(),     &frmPassword::form(),
                               &frmregister::form(), &frmchange::form(),
                               &FontOption::form(),  &frmSmileys::form(),
                               &frmcolor::form(),    &About::form(),
                               &Author::form()};
    if (Form* conversation = openConversation(room))
        windows.push_back(conversation);
    return windows;
}

// Cascaded from the top left, so the screen's bottom right corner stays clear
// for the pointer.
void showAll(const std::vector<Form*>& windows) {
    int step = 0;
    for (Form* window : windows) {
        window->move(10 + 30 * step, 10 + 20 * step);
        window->show();
        ++step;
    }
}

struct Spread {
    double median;
    double low;
    double high;
};

// CPU seconds per minute over samples of the given length.
Spread measure(int samples, int seconds) {
    std::vector<double> perMinute;
    for (int k = 0; k < samples; ++k) {
        const double before = cpuSeconds();
        runFor(seconds * 1000);
        perMinute.push_back((cpuSeconds() - before) * 60.0 / seconds);
    }
    std::sort(perMinute.begin(), perMinute.end());
    return {perMinute[perMinute.size() / 2], perMinute.front(), perMinute.back()};
}

void report(const char* what, const Spread& s, int samples, int seconds) {
    std::printf("%-34s median %.3f s/min (min %.3f, max %.3f; %d samples of %d s)\n", what, s.median, s.low,
                s.high, samples, seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8()); // never mistaken for a running program
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TazmirKorvuBench"));
    registerWindows();
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int asked = qEnvironmentVariableIntValue("KORVU_BENCH_IDLE_S");
    const int seconds = asked > 0 ? asked : 10;

    const std::vector<Form*> windows = everyWindow();
    showAll(windows);
    std::printf("platform: %s, %zu windows open\n", qPrintable(QGuiApplication::platformName()),
                windows.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight() - QPoint(2, 2));
    runFor(2000); // first paints, layouts and fonts
    report("every window, pointer away:", measure(samples, seconds), samples, seconds);

    xpButton& button = *Login::form().cmdSignIn;
    Login::form().raise();
    QCursor::setPos(button.mapToGlobal(button.rect().center()));
    runFor(500);
    report("every window, pointer on a button:", measure(samples, seconds), samples, seconds);
    return 0;
}
