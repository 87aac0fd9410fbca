// A socket control connected to a peer of our own on loopback.
#pragma once

#include "fixtures/Wait.h"
#include "platform/Winsock.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

// Fixture whose tests begin with the control connected to a peer socket that a loopback server
// accepted; a failed assertion in SetUp ends the test before its body runs.
class WinsockPair : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        sock.RemoteHost = QStringLiteral("127.0.0.1");
        sock.RemotePort = server.serverPort();
        bool connected = false;
        // Both handlers are attached before Connect, so neither the connect event nor an early
        // error can be missed.
        QObject::connect(&sock, &Winsock::ConnectEvent, [&connected] { connected = true; });
        QObject::connect(&sock, &Winsock::Error, [this](int, const QString&) { ++errors; });
        sock.Connect();
        ASSERT_TRUE(waitUntil([&] { return connected && server.hasPendingConnections(); }));
        peer.reset(server.nextPendingConnection());
    }

    QTcpServer server;
    Winsock sock;
    std::unique_ptr<QTcpSocket> peer;
    int errors = 0; // Error events raised so far
};
