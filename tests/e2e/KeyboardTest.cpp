// Signing in and chatting with the keyboard alone, as a person does: every key
// goes to the control that has the focus, never to a control named by the test.
#include "account/Login.h"
#include "chatroom/Channel.h"
#include "fixtures/ClientFixture.h"
#include "fixtures/IrcPeer.h"
#include "fixtures/IrcTestServer.h"
#include "fixtures/NamedRows.h"
#include "fixtures/OnTestServer.h"
#include "fixtures/Wait.h"
#include "platform/RichTextBox.h"
#include "support/QueryWindow.h"
#include "support/Settings.h"
#include "support/WindowTables.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Types text where the focus is, then presses Return there.
void typeAndEnter(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

bool activeWithFocusIn(const QWidget& window, const QWidget* control) {
    return window.isActiveWindow() && QApplication::focusWidget() == control;
}

// The peer opens the room, so the server makes it operator.
class KeyboardTest : public ClientTest, protected OnTestServer {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        ASSERT_TRUE(peer.connectAndRegister(server, IrcTestServer::uniqueNick("op")));
        peer.send("JOIN " + roomName);
        peer.send("TOPIC " + roomName + " :Be nice");
        peer.waitForLine(QRegularExpression(" TOPIC "));
        WriteSetting("connect", "autojoin", roomName);
    }

    Login& showSignIn() {
        Login& login = Login::form();
        login.show();
        login.activateWindow();
        return login;
    }

    // The nick typed into the sign-in window and Return, until the room pane
    // shows outcome: by default, the room entered.
    void signInByKeyboard(const QString& outcome = QStringLiteral("Topic set by")) {
        Login& login = showSignIn();
        ASSERT_TRUE(waitUntil([&] { return activeWithFocusIn(login, login.Text1); }));
        pointAt(server);
        login.Text1->clear();
        typeAndEnter(me);
        ASSERT_TRUE(waitForPane(outcome, 10000)) << paneText().toStdString();
    }
};

TEST_F(KeyboardTest, TheFirstLineTypedAfterSignInGoesToTheRoom) {
    signInByKeyboard();
    ASSERT_TRUE(waitUntil([&] { return room().isActiveWindow(); }));
    typeAndEnter("hello all");
    const QString line =
        peer.waitForLine(relayedFrom(me, "(PRIVMSG|TOPIC) " + QRegularExpression::escape(roomName)));
    EXPECT_TRUE(line.contains(" PRIVMSG ") && line.endsWith("hello all")) << line.toStdString();
    EXPECT_EQ(room().rtbTopic->Text(), "Be nice\n");
}

// Hidden to the tray and shown again from its menu, the room window has the
// focus in the input line again; a topic that arrived meanwhile shows.
TEST_F(KeyboardTest, TheRoomWindowComesBackWithTheFocusInTheInputLine) {
    signInByKeyboard();
    room().rtbTopic->setFocus();
    answers.push_back({Dialogs::Answer::Yes, QString()});
    room().close();
    ASSERT_TRUE(waitUntil([] { return Login::form().isActiveWindow(); }));
    peer.send("TOPIC " + roomName + " :Be very nice");
    ASSERT_TRUE(waitForPane("Topic changed by"));
    room().mnu_chatroom->trigger();
    EXPECT_TRUE(waitUntil([&] { return activeWithFocusIn(room(), room().DataOut); }));
    EXPECT_EQ(room().rtbTopic->Text(), "Be very nice\n");
}

TEST_F(KeyboardTest, AConversationStartsWithTheFocusInItsInputLine) {
    signInByKeyboard();
    peer.send("PRIVMSG " + me + " :psst");
    ASSERT_TRUE(waitUntil([] { return queryAt(1) != nullptr; }));
    auto* conversation = dynamic_cast<QWidget*>(queryAt(1));
    ASSERT_NE(conversation, nullptr);
    conversation->show();
    conversation->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return conversation->isActiveWindow(); }));
    typeAndEnter("over here");
    EXPECT_TRUE(peer.waitForLine(relayedFrom(me, "PRIVMSG \\S+ :")).endsWith("over here"));
}

// Wherever the sign-in window comes back after the server ended the stay, the
// nick box has the focus, so Return signs in again.
struct Refusal {
    const char* name;
    QString roomMode; // set before signing in; empty: kicked once inside
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class SignInAgainTest : public KeyboardTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SignInAgainTest, ReturnInTheNickBoxSignsInAgain) {
    const Refusal& refusal = GetParam();
    if (refusal.roomMode.isEmpty()) {
        signInByKeyboard();
        peer.send("KICK " + roomName + " " + me + " :out");
        ASSERT_TRUE(waitForPane("You were kicked from"));
    } else {
        peer.send("MODE " + roomName + " " + refusal.roomMode);
        peer.waitForLine(QRegularExpression(" MODE "));
        signInByKeyboard("You cannot join " + roomName);
    }
    Login& login = Login::form();
    ASSERT_TRUE(waitUntil([&] { return activeWithFocusIn(login, login.Text1); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(login.mnu_Sign->text(), "Sign Out"); // a sign-in is under way
    EXPECT_TRUE(login.Timer1.isActive());
}

INSTANTIATE_TEST_SUITE_P(KeyboardTest, SignInAgainTest,
                         testing::Values(Refusal{"Kicked", QString()}, Refusal{"Banned", "+b *!*@*"},
                                         Refusal{"Keyed", "+k secret"}),
                         RowName());

} // namespace
