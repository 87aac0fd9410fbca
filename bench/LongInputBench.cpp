// Single lines of up to a megabyte with no break opportunity, as a hostile server
// or member sends them: one long word in a room message, a long topic on entering
// the room (332), and a long topic changing a long topic (TOPIC). A loopback
// server writes each line to the room window's socket (the window shown, under
// Xvfb and offscreen) with a PING right behind it, then PINGs one after the other
// while the client may still lay out and paint the line. It times the first
// answer from the first byte of the line and keeps the longest wait of the
// others, and reads the client's CPU time (its GUI thread) from before the line
// until the client has gone quiet again, painting and background layout included.
//
//   bench_long_input [--shapes word,topic,change] [--sizes 100000,300000,1000000]
//                    [--platforms xvfb,offscreen] [--runs 3]
//   bench_long_input --child SHAPE --bytes N      one run in this process
//
// The table gives, per size, the median and the spread (least to most) of the
// runs; the last row of each shape how many times the CPU time of the smallest
// size the largest costs.
#include "BenchClient.h"
#include "BenchDriver.h"
#include "LoopbackServer.h"
#include "ServerProcess.h"
#include "Workloads.h"
#include "XvfbDisplay.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

namespace {

struct Shape {
    QString name;
    QString title;
    QByteArray (*before)(int bytes); // untimed: what the room holds already
    QByteArray (*line)(int bytes);   // timed
};

QByteArray longWord(char letter, int bytes) {
    return QByteArray(bytes, letter);
}

QByteArray nothing(int) {
    return {};
}

QByteArray roomMessage(int bytes) {
    return ":someone!u@host PRIVMSG " + kBenchRoom + " :" + longWord('B', bytes);
}

QByteArray topicReply(int bytes) {
    return ":irc.bench 332 " + kBenchNick + " " + kBenchRoom + " :" + longWord('V', bytes);
}

QByteArray topicChange(int bytes) {
    return ":someone!u@host TOPIC " + kBenchRoom + " :" + longWord('W', bytes);
}

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> table{
        {"word", "one long word (PRIVMSG)", nothing, roomMessage},
        {"topic", "long topic (332)", nothing, topicReply},
        {"change", "long topic replaced (332, then TOPIC timed)", topicReply, topicChange},
    };
    return table;
}

const Shape* shapeNamed(const QString& name) {
    for (const Shape& shape : shapes())
        if (shape.name == name)
            return &shape;
    return nullptr;
}

// The client's CPU time once it has stopped working: painting and the layout
// left for the background come after the PONG. eachWindow runs at the start of
// every window in which the client's CPU time is read.
qint64 quietCpuNs(pid_t client, const std::function<void()>& eachWindow = {}) {
    constexpr auto kWindow = std::chrono::milliseconds(300);
    constexpr qint64 kIdleNs = 3'000'000;
    qint64 last = clientCpuNs(client);
    for (;;) {
        if (eachWindow)
            eachWindow();
        std::this_thread::sleep_for(kWindow);
        const qint64 now = clientCpuNs(client);
        if (now - std::exchange(last, now) < kIdleNs)
            return now;
    }
}

QByteArray playShape(LoopbackServer& server, const Shape& shape, int bytes, pid_t client) {
    QByteArray before = ownJoin() + "\r\n";
    if (const QByteArray line = shape.before(bytes); !line.isEmpty())
        before += line + "\r\n";
    if (!playUntimed(server, before))
        return "total_ms=0.000";
    // The client's connect handler pauses for a second after connecting.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const qint64 cpuBefore = quietCpuNs(client);
    const std::vector<qint64> behind = server.play(shape.line(bytes) + "\r\n" + ping("behind"), {"behind"});
    if (behind.size() != 1)
        return "total_ms=0.000";
    // The answer to the PING behind the line may leave before the line is laid
    // out and painted (or while a handler pauses): PINGs keep coming, one after
    // the other is answered, until the client is quiet again.
    qint64 longestNs = 0;
    int asked = 0;
    const qint64 cpuAfter = quietCpuNs(client, [&] {
        const QByteArray token = "during" + QByteArray::number(++asked);
        const std::vector<qint64> answered = server.play(ping(token), {token});
        longestNs =
            std::max(longestNs, answered.empty() ? std::numeric_limits<qint64>::max() : answered.front());
    });
    return QStringLiteral("total_ms=%1 during_ms=%2 cpu_ms=%3")
        .arg(static_cast<double>(behind.front()) / 1e6, 0, 'f', 3)
        .arg(static_cast<double>(longestNs) / 1e6, 0, 'f', 3)
        .arg(static_cast<double>(cpuAfter - cpuBefore) / 1e6, 0, 'f', 3)
        .toLatin1();
}

int runOneHere(int argc, char** argv, const QString& name, int bytes) {
    const Shape* shape = shapeNamed(name);
    if (!shape || bytes <= 0)
        return 2;
    const ServerProcess server = ServerProcess::start([shape, bytes](LoopbackServer& loopback, pid_t client) {
        return playShape(loopback, *shape, bytes, client);
    });
    return runClientProcess(argc, argv, name, server);
}

struct Options {
    QStringList shapes{"word", "topic", "change"};
    QList<int> sizes{100000, 300000, 1000000};
    QStringList platforms{"xvfb", "offscreen"};
    int runs = 3;
};

QString seconds(double ms) {
    return QString::number(ms / 1000, 'f', 3);
}

std::vector<double> valuesOf(const std::vector<Result>& runs, const QString& key) {
    std::vector<double> values;
    for (const Result& run : runs)
        values.push_back(run.value(key));
    return values;
}

// "median (least-most)" of one figure over the runs, in seconds.
QString spread(const std::vector<Result>& runs, const QString& key) {
    const std::vector<double> values = valuesOf(runs, key);
    if (values.empty())
        return QStringLiteral("failed");
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 (%2-%3)").arg(seconds(median(values)), seconds(*least), seconds(*most));
}

// Rows of one shape on one platform; false when a run failed.
bool shapeRows(const Shape& shape, const Options& options, const QString& platform, const QString& display,
               QString& rows) {
    bool allRan = true;
    std::vector<double> cpuBySize;
    for (const int bytes : options.sizes) {
        std::vector<Result> runs;
        for (int k = 0; k < options.runs; ++k) {
            Result result;
            const QStringList arguments{"--child", shape.name, "--bytes", QString::number(bytes)};
            if (runChild(arguments, platform, display, result))
                runs.push_back(result);
            else
                allRan = false;
        }
        cpuBySize.push_back(median(valuesOf(runs, "cpu_ms")));
        rows += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                    .arg(shape.title, QString::number(bytes), spread(runs, "cpu_ms"),
                         spread(runs, "total_ms"), spread(runs, "during_ms"));
    }
    if (cpuBySize.size() > 1 && cpuBySize.front() > 0)
        rows += QStringLiteral("| %1 | largest / smallest | %2x | | |\n")
                    .arg(shape.title, QString::number(cpuBySize.back() / cpuBySize.front(), 'f', 1));
    return allRan;
}

int runDriver(const Options& options) {
    std::unique_ptr<XvfbDisplay> xvfb;
    if (!startDisplayFor(options.platforms, xvfb))
        return 1;
    bool allRan = true;
    QString tables;
    for (const QString& platform : options.platforms) {
        tables += QStringLiteral("\n%1, medians of %2 runs (least-most)\n\n").arg(platform).arg(options.runs);
        tables += "| line | bytes | client CPU, s | PING behind the line answered after, s "
                  "| longest wait of a PING sent during the work, s |\n|---|---|---|---|---|\n";
        for (const QString& name : options.shapes)
            if (const Shape* shape = shapeNamed(name))
                allRan =
                    shapeRows(*shape, options, platform, xvfb ? xvfb->name() : QString(), tables) && allRan;
    }
    QTextStream(stdout) << tables;
    return allRan ? 0 : 1;
}

QStringList listOption(const QStringList& args, const QString& option, const QStringList& fallback) {
    return args.contains(option) ? optionValue(args, option, QString()).split(',', Qt::SkipEmptyParts)
                                 : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int k = 1; k < argc; ++k)
        args << QString::fromLocal8Bit(argv[k]);
    if (args.contains("--child"))
        return runOneHere(argc, argv, optionValue(args, "--child", QString()),
                          optionValue(args, "--bytes", "0").toInt());

    QCoreApplication app(argc, argv);
    Options options;
    options.shapes = listOption(args, "--shapes", options.shapes);
    options.platforms = listOption(args, "--platforms", options.platforms);
    if (args.contains("--sizes")) {
        options.sizes.clear();
        for (const QString& size : listOption(args, "--sizes", {}))
            options.sizes << size.toInt();
    }
    options.runs = std::max(1, optionValue(args, "--runs", "3").toInt());
    return runDriver(options);
}
