#include "BenchClient.h"

#include "Workloads.h"
#include "account/Login.h"
#include "chatroom/Channel.h"
#include "chatroom/RegisterWindows.h"
#include "platform/ListBoxView.h"
#include "platform/Waits.h"
#include "support/Globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A figure of /proc/self/status in MiB: "VmHWM" (peak resident), "VmRSS".
double statusMiB(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 figureOf(const QByteArray& figures, const QByteArray& name) {
    for (const QByteArray& pair : figures.split(' '))
        if (pair.startsWith(name + '='))
            return pair.mid(name.size() + 1).toLongLong();
    return 0;
}

// When each handler that waited (a pause, a box) began: a PING behind one is
// answered out of turn, so a PONG during the timed span would not mean that the
// lines before it were handled.
std::vector<qint64>& waitsBegun() {
    static std::vector<qint64> times;
    return times;
}

int waitsWithin(qint64 startNs, qint64 endNs) {
    return static_cast<int>(std::count_if(waitsBegun().begin(), waitsBegun().end(),
                                          [&](qint64 t) { return t >= startNs && t <= endNs; }));
}

// The nick list's view knows every row: its scroll range ends at the last page.
bool viewWhole(const Channel& room) {
    const QScrollBar* bar = room.lstNicks->verticalScrollBar();
    const int rows = room.lstNicks->model()->rowCount();
    return bar->maximum() == std::max(0, rows - bar->pageStep());
}

// Connects the room window to the server and waits, with Qt's events turning,
// until the server has played the workload and sent its figures.
QByteArray playedFigures(const ServerProcess& server) {
    QObject::connect(&Waits::instance(), &Waits::began, [] { waitsBegun().push_back(steadyNs()); });
    registerWindows();
    Login::form().Text1->setText(QString::fromLatin1(kBenchNick));
    Channel& room = Channel::form();
    room.show();
    G().ServerHost = QStringLiteral("127.0.0.1");
    room.Text1->setText(QString::number(server.port));
    room.mnu_File_Connect_Click();
    QByteArray figures;
    QSocketNotifier notifier(server.figuresFd, QSocketNotifier::Read);
    QEventLoop loop;
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        char buffer[512];
        const ssize_t n = ::read(server.figuresFd, buffer, sizeof buffer);
        if (n > 0)
            figures.append(buffer, n);
        if (n <= 0 || figures.endsWith('\n'))
            loop.quit();
    });
    loop.exec();
    return figures.trimmed();
}

// What one right click on the nick list asks, for the nicks that are the most
// work to find: the last of many spellings of one nick, and one not there.
double lookupMicroseconds() {
    const Channel& room = Channel::form();
    const QStringList nicks{"CASEVARIANTNICK", "casevariantNICK", "member19999", "nobody"};
    constexpr int kRounds = 2000;
    QElapsedTimer clock;
    clock.start();
    int found = 0;
    for (int k = 0; k < kRounds; ++k) {
        const QString& nick = nicks[k % nicks.size()];
        found += room.isOp(nick) + room.isVoice(nick) + room.isHalfOp(nick);
    }
    std::fprintf(stderr, "flags found: %d\n", found);
    return static_cast<double>(clock.nsecsElapsed()) / 1e3 / kRounds;
}

} // namespace

int runWorkloadHere(const QString& name, const ServerProcess& server) {
    const QByteArray figures = playedFigures(server);
    const double lookupUs = name == QLatin1String("lookups") ? lookupMicroseconds() : 0;
    Channel& room = Channel::form();
    const int waits = waitsWithin(figureOf(figures, "start_ns"), figureOf(figures, "end_ns"));
    std::printf(
        "RESULT %s lookup_us=%.3f peak_mib=%.1f rss_mib=%.1f members=%d count=%s view_whole=%d waits=%d\n",
        figures.constData(), lookupUs, statusMiB("VmHWM"), statusMiB("VmRSS"), room.NickCount(),
        qPrintable(room.cmdCount->text().simplified().remove(' ')), viewWhole(room), waits);
    std::fflush(stdout);
    room.sock.Close(); // the server ends when the connection does
    ::waitpid(server.pid, nullptr, 0);
    const bool timed = !figures.contains("total_ms=0.000") || lookupUs > 0;
    return timed && waits == 0 ? 0 : 1;
}

int runClientProcess(int argc, char** argv, const QString& name, const ServerProcess& server) {
    if (server.pid < 0)
        return 1;
    QTemporaryDir settings; // the benchmark never touches the user's settings
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TazmirKorvuBench"));
    return runWorkloadHere(name, server);
}
