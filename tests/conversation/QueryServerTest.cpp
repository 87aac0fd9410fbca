// The conversation window against a real server: what it sends reaches the
// correspondent, and a double-clicked room is joined only when not open.
#include "QueryFixture.h"

#include "chatroom/Channel.h"
#include "chatroom/DebugWin.h"
#include "fixtures/IrcPeer.h"
#include "fixtures/IrcTestServer.h"
#include "fixtures/OnTestServer.h"
#include "fixtures/Wait.h"
#include "support/ColouredText.h"

#include <QTest>

namespace {

// The peer registers first, then the client connects and joins roomName. MyNick is set so the
// conversation uses this run's nick.
class QueryServerTest : public QueryTest, protected OnTestServer {
protected:
    const QString peerNick = IrcTestServer::uniqueNick("peer");

    void SetUp() override {
        QueryTest::SetUp();
        ASSERT_TRUE(peer.connectAndRegister(server, peerNick));
        ASSERT_TRUE(connectInto(server, me, roomName)) << paneText().toStdString();
        G().MyNick = me;
        DebugWin::form().show(); // logs every line sent from here on
    }
    // The lines sent since the traffic window opened, without their marker.
    static QStringList sentLines() {
        // Keeps only the outgoing lines, which are marked "<< ", and strips the marker and any
        // carriage returns. For example, "<< JOIN #x\r" becomes "JOIN #x".
        QStringList sent;
        for (const QString& line : traffic().split('\n'))
            if (line.startsWith("<< "))
                sent << line.mid(3).remove('\r');
        return sent;
    }
    // rest is escaped so that the control codes and "#" match literally, and "$" ties the match to
    // the end of the relayed line.
    QRegularExpression fromMe(const QString& rest) const {
        return relayedFrom(me, QRegularExpression::escape(rest) + "$");
    }
};

} // namespace

TEST_F(QueryServerTest, TypedLineReachesTheCorrespondentWithTheRoomsCodes) {
    Query& q = open(peerNick);
    // The room's bold and colour codes lead the message (Chr2, then Chr3 and "4 "). The empty
    // underline code adds nothing.
    room().BoldCode = Chr2;
    room().UnderlineCode = "";
    room().ColourCode = "4";
    QTest::keyClicks(q.DataOut, "hello world");
    QTest::keyClick(q.DataOut, Qt::Key_Return);
    EXPECT_FALSE(
        peer.waitForLine(fromMe("PRIVMSG " + peerNick + " :" + Chr2 + Chr3 + "4 hello world")).isEmpty());
    EXPECT_EQ(lastShownLine(*q.DataIn), " <" + me + ">  hello world");
}

TEST_F(QueryServerTest, VersionRequestIsAnsweredNotShown) {
    Query& q = open(peerNick);
    const int shown = static_cast<int>(shownLines(*q.DataIn).size());
    q.PutText(peerNick, Chr1 + "VERSION" + Chr1);
    EXPECT_EQ(q.UnreadFlag, 1); // until the window, shown, is activated
    // The reply goes back to the sender as a NOTICE wrapped in Chr1.
    EXPECT_FALSE(peer.waitForLine(fromMe("NOTICE " + peerNick + " :" + Chr1 +
                                         "VERSION Zendrin Messenger for Windows9x" + Chr1))
                     .isEmpty());
    EXPECT_EQ(shownLines(*q.DataIn).size(), shown);
}

TEST_F(QueryServerTest, DoubleClickedRoomIsJoinedOnlyWhileNotOpen) {
    // The lobby name is unique, and the peer waits for reply 366, which closes the names list, so
    // the room exists before the client clicks it.
    const QString lobby = "#" + IrcTestServer::uniqueNick("lobby");
    peer.send("JOIN " + lobby);
    peer.waitForLine(QRegularExpression(" 366 "));
    Query& q = open(peerNick);
    PutColouredText(*q.DataIn, "come to " + roomName + " or " + lobby + " now");
    for (const QString& name : {roomName, lobby}) {
        // For each name, MouseUp is given a point inside the name just before DblClick, the same
        // order in which a real double-click ends.
        const QPoint at = twipsInside(*q.DataIn, name);
        q.DataIn_MouseUp(1, 0, at.x(), at.y());
        q.DataIn_DblClick();
    }
    const QRegularExpression joined = relayedFrom(me, "JOIN :?" + QRegularExpression::escape(lobby) + "$");
    EXPECT_FALSE(peer.waitForLine(joined).isEmpty());
    // Exactly one JOIN was sent, for the lobby. roomName was already open, so clicking it sent
    // nothing.
    EXPECT_EQ(sentLines().filter(QRegularExpression("^JOIN ")), QStringList{"JOIN " + lobby});
}
