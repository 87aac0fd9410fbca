/*
 * Drives the room window through its real socket. The constructor listens on a free localhost
 * port, points the room at it, clicks connect and pumps events until both sides are connected,
 * then registers and joins. run sends lines plus a unique PING and pumps events until the PONG
 * arrives. server() builds the one instance on first use; settle and statusKiB support the
 * measurements.
 */
#include "RoomLoad.h"

#include "chatroom/Channel.h"
#include "platform/Waits.h"
#include "support/Globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <cstdio>

LoopbackServer::LoopbackServer() {
    m_server.listen(QHostAddress::LocalHost, 0);
    Channel& room = Channel::form();
    G().ServerHost = QStringLiteral("127.0.0.1");
    room.Text1->setText(QString::number(m_server.serverPort()));
    room.mnu_File_Connect_Click();
    while (!m_server.hasPendingConnections())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_peer.reset(m_server.nextPendingConnection());
    // Polls every 10 ms until the socket is connected and the Disconnect menu item is enabled, so
    // the window counts itself connected before any line is sent.
    while (room.sock.State() != Winsock::sckConnected || !room.mnu_File_Disconnect->isEnabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Goes through run, so the constructor returns only after the welcome and JOIN are handled.
    run({":irc.bench 001 me :Welcome", ":me!u@h JOIN :#bench"});
}

void LoopbackServer::run(const QList<QByteArray>& lines) {
    QByteArray stream;
    for (const QByteArray& line : lines)
        stream += line + "\r\n";
    // A fresh token each round keeps a late PONG from an earlier run from ending this one.
    const QByteArray token = "done" + QByteArray::number(++m_round);
    stream += "PING :" + token + "\r\n";
    m_received.clear();
    int waits = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&Waits::instance(), &Waits::began, [&waits] { ++waits; });
    m_peer->write(stream);
    // The search runs over everything read so far, so a PONG split across reads is still found.
    while (!m_received.contains("PONG :" + token)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_received += m_peer->readAll();
    }
    QObject::disconnect(counting);
    // A PING behind a handler that waits is answered out of turn: its PONG then
    // comes before the lines ahead of it are handled, and the time means nothing.
    if (waits > 0)
        std::fprintf(stderr, "a handler waited during a run: its time is not valid\n");
}

LoopbackServer& server() {
    static LoopbackServer instance;
    return instance;
}

QList<QByteArray> roomLines(int count) {
    static const char* texts[] = {
        "hello everyone, how are you today? :)",
        "\x03"
        "4red \x03"
        "12blue \x02"
        "bold\x02 and \x1funder\x1f text :D",
        "nothing special here, just a line of chat of ordinary length",
        "\x03"
        "7,1orange on black\x03 with a wink ;) and a grin :))",
    };
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int k = 0; k < count; ++k)
        lines.append(":user" + QByteArray::number(k % 500) + "!u@host PRIVMSG #bench :" + texts[k % 4]);
    return lines;
}

QByteArray namesLine(int count) {
    QByteArray line = ":irc.bench 353 me = #bench :";
    static const char* prefixes[] = {"@", "%", "+", "", ""};
    for (int k = 0; k < count; ++k)
        line += QByteArray(prefixes[k % 5]) + "member" + QByteArray::number(k) + (k + 1 < count ? " " : "");
    return line;
}

// processEvents leaves pending deleteLater deletions undone; the DeferredDelete send runs them.
void settle() {
    for (int k = 0; k < 50; ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A line such as "VmRSS:   1234 kB" gives 1234. Matching on field plus ':' keeps one field name
// from matching a longer one.
long statusKiB(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}
