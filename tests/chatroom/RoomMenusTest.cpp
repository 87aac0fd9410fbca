// The room's menus against a real server, read from another user's side: the
// nick-list pop-up and its commands, the status items and the social actions.
#include "account/frmPassword.h"
#include "account/frmregister.h"
#include "chatroom/Channel.h"
#include "chatroom/ChannelInfo.h"
#include "chatroom/IgnoreList.h"
#include "fixtures/ClientFixture.h"
#include "fixtures/IrcPeer.h"
#include "fixtures/IrcTestServer.h"
#include "fixtures/NamedRows.h"
#include "fixtures/OnTestServer.h"
#include "fixtures/Wait.h"
#include "platform/WebBrowser.h"
#include "support/ColouredText.h"
#include "support/Globals.h"
#include "support/IrcText.h"
#include "support/WebAddresses.h"
#include "support/WindowTables.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds a pattern for the end of a line carrying an action: ":", Chr1, "ACTION ", the text and
// Chr1. It is escaped so the text's characters match literally, then anchored with "$".
QString action(const QString& text) {
    return QRegularExpression::escape(":" + Chr1 + "ACTION " + text + Chr1) + "$";
}

// The client opens its own room, so the server makes it operator; another user
// joins it.
class RoomMenusTest : public ClientTest, protected OnTestServer {
protected:
    // A fresh nick for the peer, so it does not meet a nick already on the server.
    const QString other = IrcTestServer::uniqueNick("peer");

    void SetUp() override {
        ClientTest::SetUp();
        // Connects the client into its own room; each failing step prints the pane, which shows
        // how far the connection got.
        ASSERT_TRUE(connectInto(server, me, roomName)) << paneText().toStdString();
        // The client must hold operator before the peer joins, since the rank, kick and ban tests
        // send operator commands.
        ASSERT_TRUE(waitUntil([this] { return room().isOp(me); })) << paneText().toStdString();
        ASSERT_TRUE(peer.connectAndRegister(server, other));
        peer.send("JOIN " + roomName);
        // Waiting until the room lists the peer lets select find its entry.
        ASSERT_TRUE(waitUntil([this] { return room().InChannel(other); }));
    }

    // Selects the entry of nick with the left button, as the user does.
    void select(const QString& nick) {
        QListView* list = room().lstNicks;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            QString text = list->model()->index(row, 0).data().toString();
            // Rows are compared after StripNickModes, so an entry that shows mode marks still
            // matches the bare nick. The click lands in the centre of the row's rectangle.
            if (StripNickModes(text) == nick) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(row, 0)).center());
                return;
            }
        }
        // Reached only when no row matched; FAIL ends this helper, not the calling test.
        FAIL() << "no entry for " << nick.toStdString();
    }
    // The right button on the list: the pop-up shows with its captions set.
    void popUp() {
        // A right click at (5, 5) of the viewport, which selects nothing. The pop-up is hidden
        // again so it does not take the following clicks.
        QTest::mouseClick(room().lstNicks->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(room().mnu_nicks->isVisible());
        room().mnu_nicks->hide();
    }
    // What the peer's WHOIS of the client says about being away, "" when not.
    QString awayText() {
        peer.send("WHOIS " + me);
        const QRegularExpression reply(" (301|318) ");
        QString away;
        // Reads WHOIS replies numbered 301 or 318. Each 301 line's text after " :" is the away
        // message, and the first line that is not a 301, normally the 318, stops the loop. With no
        // 301 the result stays empty.
        for (QString line = peer.waitForLine(reply); line.contains(" 301 "); line = peer.waitForLine(reply))
            away = line.section(" :", 1);
        return away;
    }
};

// The mode commands of the pop-up, each given and taken back.
struct Rank {
    const char* name;
    // item is the pop-up action; held asks whether the nick holds the rank.
    QAction* Channel::*item;
    const char* plusCaption;
    const char* minusCaption;
    // The mode letter that is added or removed in MODE.
    const char* letter;
    bool (Channel::*held)(const QString&) const;
};

const Rank kRanks[] = {
    {"Op", &Channel::mnu_nicks_op, "&Op", "De&Op", "o", &Channel::isOp},
    {"HalfOp", &Channel::mnu_nicks_halfop, "&HalfOp", "De&HalfOp", "h", &Channel::isHalfOp},
    {"Voice", &Channel::mnu_nicks_voice, "&Voice", "De&Voice", "v", &Channel::isVoice},
};

class RankTest : public RoomMenusTest, public testing::WithParamInterface<Rank> {};

// The fixed status items: each marks the client away and tells the room.
struct StatusItem {
    const char* name;
    QAction* Channel::*item;
    // away is the WHOIS away text expected; said is the action text the room gets.
    const char* away;
    const char* said;
};

const StatusItem kStatusItems[] = {
    {"BeRightBack", &Channel::mnu_status_brb, "I will be back later.",
     "has changed status: I will be right back."},
    {"Lunch", &Channel::mnu_status_lunch, "I am having my lunch", "has changed status: I'm having my lunch."},
    {"Phone", &Channel::mnu_status_phone, "I am on the phone", "has changed status: I'm on the phone."},
    {"Busy", &Channel::mnu_status_busy, "I am busy", "has changed status: I'm busy right now."},
    {"AwayFromKeyboard", &Channel::mnu_status_afk, "I am away from the keyboard",
     "has changed status: I'm away from the keyboard."},
};

class StatusItemTest : public RoomMenusTest, public testing::WithParamInterface<StatusItem> {};

// The social actions on the selected nick, and what each says of it.
struct SocialAction {
    const char* name;
    QAction* Channel::*item;
    QString (*said)(const QString& nick);
};

const SocialAction kSocialActions[] = {
    {"Slap", &Channel::mnu_slap,
     [](const QString& nick) {
         // The nick is set between colour codes, so the expected text must carry them too.
         return "slaps " + Chr3 + "4" + nick + Chr3 + "6 around a bit with a large trout.";
     }},
    {"Hi", &Channel::mnu_hi, [](const QString& nick) { return "Says Hi To " + nick; }},
    {"Welcome", &Channel::mnu_welcome,
     [](const QString& nick) { return "Welcomes " + nick + " To Korvu ChatRoom"; }},
    {"Hugs", &Channel::mnu_hugs, [](const QString& nick) { return "Hugs " + nick + " tightly and warmly."; }},
    {"Handshake", &Channel::mnu_handshake, [](const QString& nick) { return "Handshakes with " + nick; }},
};

class SocialActionTest : public RoomMenusTest, public testing::WithParamInterface<SocialAction> {};

} // namespace

TEST_P(RankTest, GoesBothWaysAsThePopUpCaptionsSay) {
    Channel& c = room();
    const Rank& rank = GetParam();
    // Gives the rank, then takes it back. The pop-up must show the plus caption before the first
    // click and the De caption before the second, when the peer holds the rank.
    for (const bool giving : {true, false}) {
        select(other);
        popUp();
        const QString caption = giving ? rank.plusCaption : rank.minusCaption;
        EXPECT_EQ((c.*rank.item)->text(), caption) << rank.name;
        (c.*rank.item)->trigger();
        // The plus is escaped because relayedFrom's argument is matched as a pattern, as the
        // escaped masks elsewhere show.
        const QString sign = giving ? "\\+" : "-";
        EXPECT_FALSE(
            peer.waitForLine(relayedFrom(me, "MODE " + roomName + " " + sign + rank.letter + " " + other))
                .isEmpty())
            << rank.name;
        // The client's own view of the peer's rank must follow the server's mode change.
        EXPECT_TRUE(waitUntil([&] { return (c.*rank.held)(other) == giving; })) << rank.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, RankTest, testing::ValuesIn(kRanks), RowName());

TEST_F(RoomMenusTest, PopUpWithNothingSelected) {
    // The right button neither selects nor needs a selection.
    popUp();
    // With nothing selected, the captions stay in their giving form.
    EXPECT_EQ(room().lstNicksText(), "");
    EXPECT_EQ(room().mnu_nicks_op->text(), "&Op");
    EXPECT_EQ(room().mnu_nicks_voice->text(), "&Voice");
    EXPECT_EQ(room().mnu_nicks_halfop->text(), "&HalfOp");
    // A left button elsewhere than the right one does not pop it up.
    room().lstNicks_MouseDown(1, 0, 0, 0);
    EXPECT_FALSE(room().mnu_nicks->isVisible());
    // No conversation without someone to talk to.
    room().mnu_nicks_pm->trigger();
    // Nothing is selected, so no conversation window opens.
    EXPECT_EQ(G().QueryCount, 0);
}

TEST_F(RoomMenusTest, KickAsksWhyAndCancellingKicksNobody) {
    select(other);
    // The No answer cancels the reason box.
    answers = {{Dialogs::Answer::No, QString()}};
    room().mnu_nicks_kick->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].input);
    EXPECT_EQ(boxes[0].prompt, "Why would you like to kick the user '" + other + "' from " + roomName + "?");
    EXPECT_EQ(boxes[0].title, "Kick User");
    // A line is sent after the cancel. Once the peer has it, any KICK sent earlier would already
    // have arrived, so its absence shows none was sent.
    room().SendData("PRIVMSG " + roomName + " :still here");
    peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " :still here"));
    EXPECT_FALSE(peer.receivedLines().join('\n').contains(" KICK "));

    // An Ok with "flooding" sends the kick with that reason.
    answers = {{Dialogs::Answer::Ok, "flooding"}};
    room().mnu_nicks_kick->trigger();
    EXPECT_FALSE(
        peer.waitForLine(relayedFrom(me, "KICK " + roomName + " " + other + " :flooding$")).isEmpty());
}

TEST_F(RoomMenusTest, BanAndWhoisOfTheSelectedNick) {
    select(other);
    room().mnu_nicks_ban->trigger();
    // The ban mask is nick!*@*, escaped since it holds pattern characters.
    EXPECT_FALSE(peer.waitForLine(relayedFrom(me, "MODE " + roomName + " \\+b " +
                                                      QRegularExpression::escape(other + "!*@*")))
                     .isEmpty());
    room().mnu_nicks_whois->trigger();
    EXPECT_TRUE(waitForPane(other + " is on: ")) << paneText().toStdString();
}

TEST_P(StatusItemTest, MarksAwayAndTellsTheRoom) {
    const StatusItem& status = GetParam();
    (room().*status.item)->trigger();
    EXPECT_FALSE(
        peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action(status.said))).isEmpty());
    // awayText has the peer send a WHOIS, so the away state is read as the server holds it.
    EXPECT_EQ(awayText(), QString(status.away));
    // Once a status is set, the away item's caption turns to Online, and no box is shown.
    EXPECT_EQ(room().mnu_status_away->text(), "&..:Online:..");
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(, StatusItemTest, testing::ValuesIn(kStatusItems), RowName());

TEST_F(RoomMenusTest, AfterAStatusItemTheAwayItemGoesBackOnline) {
    // The last row, AwayFromKeyboard, stands for every status item here.
    const StatusItem& last = kStatusItems[std::size(kStatusItems) - 1];
    (room().*last.item)->trigger();
    ASSERT_FALSE(
        peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action(last.said))).isEmpty());
    ASSERT_EQ(awayText(), QString(last.away));
    room().mnu_away_dinner->trigger(); // does nothing
    room().mnu_status_away->trigger(); // back online: the away state is cleared
    EXPECT_FALSE(
        peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action("is online now: I'm Online.")))
            .isEmpty());
    // Back online, WHOIS shows no away text and the caption returns to its own-reason form.
    // Nothing about dinner reached the peer.
    EXPECT_EQ(awayText(), "");
    EXPECT_EQ(room().mnu_status_away->text(), "&..:Away [Own Reason]:..");
    EXPECT_FALSE(peer.receivedLines().join('\n').contains("Dinner"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RoomMenusTest, OwnAwayReasonToggles) {
    // Two answers, used in order: a reason for the first trigger and an empty reason for the
    // third. The second trigger asks nothing.
    answers = {{Dialogs::Answer::Ok, "gone fishing"}, {Dialogs::Answer::Ok, ""}};
    room().mnu_status_away->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Type Your Away Message");
    EXPECT_EQ(boxes[0].title, "Away Message");
    EXPECT_FALSE(peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " +
                                                      action("has changed status: gone fishing")))
                     .isEmpty());
    EXPECT_EQ(awayText(), "gone fishing");
    EXPECT_EQ(room().mnu_status_away->text(), "&..:Online:..");

    room().mnu_status_away->trigger();
    EXPECT_EQ(boxes.size(), 1u); // going back online asks nothing
    peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action("is online now: I'm Online.")));
    EXPECT_EQ(awayText(), "");

    // An empty reason clears the away state too, and still tells the room.
    room().mnu_status_away->trigger();
    // With an empty reason the room is still told, with nothing after "has changed status: ". The
    // caption shows Online although WHOIS shows no away text.
    EXPECT_FALSE(
        peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action("has changed status: ")))
            .isEmpty());
    EXPECT_EQ(awayText(), "");
    EXPECT_EQ(room().mnu_status_away->text(), "&..:Online:..");
}

TEST_P(SocialActionTest, IsSaidOfTheSelectedNick) {
    // The expected text is built from the peer's nick.
    const QString said = GetParam().said(other);
    select(other);
    (room().*GetParam().item)->trigger();
    EXPECT_FALSE(peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action(said))).isEmpty())
        << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, SocialActionTest, testing::ValuesIn(kSocialActions), RowName());

TEST_F(RoomMenusTest, TheOwnPaneShowsTheSocialAction) {
    select(other);
    room().mnu_hugs->trigger();
    peer.waitForLine(
        relayedFrom(me, "PRIVMSG " + roomName + " " + action("Hugs " + other + " tightly and warmly.")));
    // The client shows its own action in its pane, with its own nick in front.
    EXPECT_TRUE(paneText().contains(me + " Hugs " + other + " tightly and warmly."));
}

// The own action, from the menu and from the label, asks for its text.
TEST_F(RoomMenusTest, TheOwnActionAsksForItsText) {
    select(other);
    // One answer for the menu item and one for the label click, used in that order.
    answers = {{Dialogs::Answer::Ok, "dances"}, {Dialogs::Answer::Ok, "sings"}};
    room().mnu_ownaction->trigger();
    // Clicking Label1 asks for an own action, as the menu item does.
    QTest::mouseClick(room().Label1, Qt::LeftButton);
    EXPECT_FALSE(peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action("dances"))).isEmpty());
    EXPECT_FALSE(peer.waitForLine(relayedFrom(me, "PRIVMSG " + roomName + " " + action("sings"))).isEmpty());
    // Both boxes were shown; the second, from the label, is checked for its prompt and title.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].prompt, "Type Your Own Action Message");
    EXPECT_EQ(boxes[1].title, "Action Message");
}

TEST_F(RoomMenusTest, ConversationFromTheListAndTheMenu) {
    select(other);
    const QModelIndex item = room().lstNicks->currentIndex();
    // A double click on the selected entry opens a conversation with the peer.
    QTest::mouseDClick(room().lstNicks->viewport(), Qt::LeftButton, {},
                       room().lstNicks->visualRect(item).center());
    ASSERT_TRUE(QueryExists(other));
    // After it is unloaded, the pop-up item opens it again.
    queryAt(FindQueryIndex(other))->unloadWindow();
    room().mnu_nicks_pm->trigger();
    EXPECT_TRUE(QueryExists(other));
}

TEST_F(RoomMenusTest, BlockedPeerIsToldAndItsPrivateLinesOpenNothing) {
    select(other);
    room().mnu_blocked->trigger();
    // Blocking tells the peer privately, with colour codes, that it is ignored.
    EXPECT_FALSE(peer.waitForLine(relayedFrom(me, "PRIVMSG " + other + " :" +
                                                      QRegularExpression::escape(
                                                          Chr3 + "4" + Chr2 + "You've been ignored by " + me +
                                                          " [Tazmir Korvu Messenger]") +
                                                      "$"))
                     .isEmpty());
    // The peer's private line goes before a room line on the same connection. Once the room line
    // shows, the private one has been handled, and it must have opened no conversation.
    peer.send("PRIVMSG " + me + " :hello?");
    peer.send("PRIVMSG " + roomName + " :marker");
    ASSERT_TRUE(waitForPane("marker"));
    EXPECT_FALSE(QueryExists(other));
    EXPECT_EQ(G().QueryCount, 0);
}

TEST_F(RoomMenusTest, BanListFromTheMenu) {
    // A ban set by the client, seen in the pane before the list is asked for.
    room().SendData("MODE " + roomName + " +b troll!*@*");
    ASSERT_TRUE(waitForPane("+b troll!*@*"));
    room().mnu_chan_ban->trigger();
    ChannelInfo* bans = ChannelInfo::loaded();
    ASSERT_NE(bans, nullptr);
    EXPECT_EQ(bans->windowTitle(), "Channel Ban List For " + roomName);
    EXPECT_EQ(bans->strChannel, roomName);
    // The list is read only after ListRequestFlag falls back to 0.
    ASSERT_TRUE(waitUntil([&] { return G().ListRequestFlag == 0; })); // the end of the list came
    ASSERT_EQ(bans->lvBans->topLevelItemCount(), 1);
    EXPECT_EQ(bans->lvBans->topLevelItem(0)->text(0), "troll!*@*");
    // The entry's second column begins with the nick of whoever set the ban, the client itself,
    // before the "!".
    EXPECT_EQ(bans->lvBans->topLevelItem(0)->text(1).section('!', 0, 0), me);
}

TEST_F(RoomMenusTest, ConnectedFrame) {
    // Once connected, the Misc browser loads its address and Home shows the home address.
    EXPECT_TRUE(waitUntil([this] { return room().Misc->locationUrl() == WebAddresses::Misc; }));
    EXPECT_EQ(room().Home->locationUrl(), WebAddresses::Home);

    room().mnu_File_changepass->trigger();
    frmPassword* dialog = frmPassword::loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Change Your Password For " + G().MyNick);
    EXPECT_EQ(dialog->Frame1->title(), "This service is for registered users");
    EXPECT_EQ(dialog->Label1->text(), "Enter your New Password for " + G().MyNick +
                                          " .Otherwise, Click on New Nick and Change your nickname.");
    // The password dialog opens in change mode, with captions naming the client's nick.
    EXPECT_TRUE(dialog->isChangeMode());

    room().mnu_register_nickname->trigger();
    ASSERT_NE(frmregister::loaded(), nullptr);
    EXPECT_TRUE(frmregister::loaded()->isVisible());
    // With a connection, registering opens its form and shows no box.
    EXPECT_TRUE(boxes.empty());
}
