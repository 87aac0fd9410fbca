#include "ServerProcess.h"

#include "LoopbackServer.h"
#include "Workloads.h"

#include <QFile>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

QByteArray joined(const std::vector<QByteArray>& lines) {
    QByteArray stream;
    for (const QByteArray& line : lines)
        stream += line + "\r\n";
    return stream;
}

struct Figures {
    int lines = 0;
    double totalMs = 0;
    double cpuMs = 0;
    double firstTenthRate = 0;
    double lastTenthRate = 0;
    qint64 startNs = 0; // the timed span on the steady clock, which the client shares
    qint64 endNs = 0;
};

// The lead lines, then the body (in tenths where it is long enough), a PING
// after each part and one at the end.
Figures playTimed(LoopbackServer& server, const Workload& work, pid_t client) {
    QByteArray stream = joined(work.lead) + ping("lead");
    QList<QByteArray> tokens{"lead"};
    const std::size_t part = work.body.size() >= kMinLinesForTenths
                                 ? work.body.size() / 10
                                 : std::max<std::size_t>(1, work.body.size());
    std::vector<std::size_t> partSizes;
    for (std::size_t at = 0; at < work.body.size(); at += part) {
        const std::size_t end = std::min(work.body.size(), at + part);
        for (std::size_t k = at; k < end; ++k)
            stream += work.body[k] + "\r\n";
        partSizes.push_back(end - at);
        tokens.append("part" + QByteArray::number(static_cast<qsizetype>(partSizes.size())));
        stream += ping(tokens.last());
    }
    tokens.append("end");
    stream += ping("end");
    const qint64 cpuBefore = clientCpuNs(client);
    const std::vector<qint64> times = server.play(stream, tokens);
    Figures figures;
    figures.cpuMs = static_cast<double>(clientCpuNs(client) - cpuBefore) / 1e6;
    figures.lines = static_cast<int>(work.lead.size() + work.body.size());
    figures.startNs = server.startedAt();
    if (times.size() != static_cast<std::size_t>(tokens.size()))
        return figures; // the connection broke
    figures.totalMs = static_cast<double>(times.back()) / 1e6;
    figures.endNs = figures.startNs + times.back();
    const auto rateOfPart = [&](std::size_t k) {
        return static_cast<double>(partSizes[k]) * 1e9 / static_cast<double>(times[k + 1] - times[k]);
    };
    if (partSizes.size() > 1) {
        figures.firstTenthRate = rateOfPart(0);
        figures.lastTenthRate = rateOfPart(partSizes.size() - 1);
    }
    return figures;
}

QByteArray playWorkload(LoopbackServer& server, const QString& name, double scale, pid_t client) {
    Figures figures;
    const Workload work = makeWorkload(name, scale);
    if (work.untimed.empty() || playUntimed(server, joined(work.untimed))) {
        // The client's connect handler pauses for a second after connecting
        // (the web panes are told their pages in between), and what the set-up
        // left behind (painting, deferred deletes) ends too, before the timing.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        figures = playTimed(server, work, client);
    }
    return QStringLiteral("lines=%1 total_ms=%2 cpu_ms=%3 first_rate=%4 last_rate=%5 start_ns=%6 end_ns=%7")
        .arg(figures.lines)
        .arg(figures.totalMs, 0, 'f', 3)
        .arg(figures.cpuMs, 0, 'f', 3)
        .arg(figures.firstTenthRate, 0, 'f', 1)
        .arg(figures.lastTenthRate, 0, 'f', 1)
        .arg(figures.startNs)
        .arg(figures.endNs)
        .toLatin1();
}

// The client registers; what it joins, and when, is the play's (a workload's
// own JOIN may be part of what it times).
[[noreturn]] void serve(LoopbackServer& server, const ServerProcess::Play& play, pid_t client, int out) {
    const QByteArray welcome = ":irc.bench 001 " + kBenchNick + " :Welcome\r\n";
    QByteArray figures = "total_ms=0.000"; // what a client that never registered tells
    if (server.accept() && playUntimed(server, welcome))
        figures = play(server, client);
    figures += '\n';
    [[maybe_unused]] const ssize_t written =
        ::write(out, figures.constData(), static_cast<std::size_t>(figures.size()));
    server.waitForClose();
    _exit(0);
}

} // namespace

bool playUntimed(LoopbackServer& server, const QByteArray& stream) {
    return server.play(stream + ping("untimed"), {"untimed"}).size() == 1;
}

QByteArray ping(const QByteArray& token) {
    return "PING :" + token + "\r\n";
}

qint64 clientCpuNs(pid_t client) {
    QFile stat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(client));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').first().toLongLong();
}

ServerProcess ServerProcess::start(const QString& workload, double scale) {
    return start([workload, scale](LoopbackServer& server, pid_t client) {
        return playWorkload(server, workload, scale, client);
    });
}

ServerProcess ServerProcess::start(const Play& play) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    auto* server = new LoopbackServer; // listening before the fork, so the client finds it
    const pid_t client = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        serve(*server, play, client, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    ServerProcess process{pid, server->port(), pipeFds[0]};
    delete server; // the client's copy of the listener
    return process;
}
