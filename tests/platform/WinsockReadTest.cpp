// The control reads what the network holds beyond what it has read already when
// asked, without events running (so a receive loop can take a run of lines
// whole); asked when nothing is there, it says so and raises no error.
#include "WinsockPair.h"

#include <QCoreApplication>

namespace {

using WinsockReadTest = WinsockPair;

TEST_F(WinsockReadTest, ReadsWhatTheNetworkHoldsWithoutEvents) {
    const QByteArray sent(128 * 1024, 'x'); // more than the control reads at once
    peer->write(sent);
    peer->flush();
    ASSERT_EQ(peer->bytesToWrite(), 0) << "the network did not take it all";
    ASSERT_TRUE(waitUntil([this] { return sock.bytesAvailable() > 0; }));
    QByteArray received = sock.GetData();
    ASSERT_LT(received.size(), sent.size());
    while (received.size() < sent.size() && sock.readArrived())
        received += sock.GetData();
    EXPECT_EQ(received.size(), sent.size());

    EXPECT_FALSE(sock.readArrived()) << "nothing is left";
    for (int k = 0; k < 10; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(sock.State(), Winsock::sckConnected);
}

} // namespace
