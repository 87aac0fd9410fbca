#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

class LoopbackServer;

// The server side of one benchmark run, in a process of its own forked before
// the client starts, so that the client's memory and CPU are the client's alone:
// it builds the workload, plays it to the client over loopback as fast as the
// connection takes, times each PONG, reads the client's CPU time, and writes
// its figures as one line to a pipe.
struct ServerProcess {
    pid_t pid = -1;
    int port = 0;
    int figuresFd = -1; // the line comes here once the workload is played

    // What the server plays once the client has registered (joining the room is
    // the play's, before or within what it times);
    // returns the figures, as "name=value" pairs separated by blanks.
    using Play = std::function<QByteArray(LoopbackServer& server, pid_t client)>;

    // Forks the server; call before the client's application object exists.
    static ServerProcess start(const QString& workload, double scale);
    static ServerProcess start(const Play& play);
};

// Writes stream with a PING after it; true once its PONG came.
bool playUntimed(LoopbackServer& server, const QByteArray& stream);
// The PING line (with its line end) a server asks an answer with.
QByteArray ping(const QByteArray& token);
// Nanoseconds the client's main thread (its only GUI thread) has run.
qint64 clientCpuNs(pid_t client);
