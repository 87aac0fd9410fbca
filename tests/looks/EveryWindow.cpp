/*
 * Opens each window of the program in a fixed, still state for the looks tests and lists them all
 * in one table. Each opener loads its window through its form() accessor, stops any timer that
 * would change it, puts fixed texts in place, and then shows it and pumps events so it is drawn.
 * The room and the conversation are filled by feeding raw server lines to the room's interpret, so
 * the room form is loaded before them, as it is for the nickname dialogs. The table is built once
 * and returned by reference.
 */
#include "looks/EveryWindow.h"

#include "account/Login.h"
#include "account/frmPassword.h"
#include "account/frmSplash.h"
#include "account/frmchange.h"
#include "account/frmregister.h"
#include "account/usenick.h"
#include "chatroom/BuddyList.h"
#include "chatroom/Channel.h"
#include "chatroom/ChannelInfo.h"
#include "chatroom/DebugWin.h"
#include "chatroom/IgnoreList.h"
#include "chatroom/RoomDesign.h"
#include "platform/EventPump.h"
#include "platform/RichTextBox.h"
#include "support/ColouredText.h"
#include "support/Globals.h"
#include "support/QueryWindow.h"
#include "support/TextCodes.h"
#include "support/WindowTables.h"
#include "widgets/About.h"
#include "widgets/Author.h"
#include "widgets/FontOption.h"
#include "widgets/frmPopup.h"
#include "widgets/frmSmileys.h"
#include "widgets/frmcolor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QWidget& shown(QWidget& window) {
    window.show();
    // Several passes of the event pump let the layout and painting queued by show() be handled
    // before the window is handed back to be grabbed.
    for (int k = 0; k < 5; ++k)
        DoEvents();
    return window;
}

void feed(const QString& line) {
    // A copy is passed, so whatever interpret does to its argument leaves the caller's line alone.
    QString copy = line;
    Channel::form().interpret(copy);
}

// Text in every colour a pane shows without a colour code of its own, and in one with it.
void fillPane(RichTextBox& pane) {
    // Clearing first means a pane filled twice holds only this one line.
    pane.setText(QString());
    PutColouredText(pane, QStringLiteral("plain text, ") + Colour("4") + QStringLiteral("red text"));
}

QWidget& openSplash() {
    frmSplash& splash = frmSplash::form();
    // With the timer stopped, the splash stays as shown instead of moving on to the sign-in
    // window.
    splash.Timer1.stop();
    return shown(splash);
}

QWidget& openLogin() {
    Login& login = Login::form();
    login.Timer2.stop();
    login.Label5->setText(QStringLiteral("Time: 12:34:56"));
    login.Text1->setText(QStringLiteral("tazmir"));
    return shown(login);
}

QWidget& openRoom() {
    G().MyNick = QStringLiteral("tazmir");
    Channel& room = Channel::form();
    // The JOIN names the room, and the 353 names reply gives it a list with an operator, a voiced
    // user and the own nick.
    feed(QStringLiteral(":tazmir!t@h JOIN :#Korvu"));
    feed(QStringLiteral(":irc.local 353 tazmir = #Korvu :@alice +carol tazmir"));
    fillPane(*room.DataIn);
    fillPane(*room.rtbTopic);
    room.DataOut->setText(QStringLiteral("typing"));
    shown(room);
    // The room is shown once, then shrunk to the smallest size the room design allows and shown
    // again so it is drawn at that size.
    room.setOuterSize(RoomDesign::kMinWidth, RoomDesign::kMinHeight);
    return shown(room);
}

QWidget& openConversation() {
    G().MyNick = QStringLiteral("tazmir");
    Channel::form();
    feed(QStringLiteral(":alice!alice@host.example PRIVMSG tazmir :hi"));
    // The private message from alice opens a conversation, and its slot is found by her nick.
    QueryWindow* conversation = queryAt(FindQueryIndex(QStringLiteral("alice")));
    fillPane(conversation->DataInPane());
    return shown(*qobject_cast<QWidget*>(conversation->object()));
}

// The nickname dialogs lock the room window, which must be there.
template <typename Dialog> QWidget& openNickDialog() {
    Channel::form();
    return shown(Dialog::form());
}

// Captioned by the room's menu for a password change, with a long nick.
QWidget& openPasswordChange() {
    G().MyNick = QStringLiteral("AVeryLongNicknameIndeed");
    Channel::form();
    frmPassword& dialog = frmPassword::form();
    shown(dialog);
    dialog.Frame1->setTitle(QStringLiteral("This service is for registered users"));
    dialog.Label1->setText(QStringLiteral("Enter your New Password for ") + G().MyNick +
                           QStringLiteral(" .Otherwise, Click on New Nick and Change your nickname."));
    return shown(dialog);
}

QWidget& openNotice() {
    frmPopup& notice = frmPopup::form();
    shown(notice);
    // The rise is stepped by hand until it ends, so the notice rests in its final place without
    // waiting for the timer.
    while (notice.rising())
        notice.Timer1_Timer();
    notice.Timer1.stop();
    return shown(notice);
}

QWidget& openFontDialog() {
    G().FontName = QStringLiteral("Arial");
    return shown(FontOption::form());
}

template <typename Window> QWidget& openPlain() {
    return shown(Window::form());
}

} // namespace

const std::vector<WindowRow>& everyWindow() {
    // The same vector is returned on every call, and the traffic log is the only row marked as
    // following the desktop, so the colour test skips it.
    static const std::vector<WindowRow> rows{
        {"Splash", openSplash},
        {"SignIn", openLogin},
        {"Room", openRoom},
        {"Conversation", openConversation},
        {"NickInUse", openNickDialog<usenick>},
        {"NickPassword", openNickDialog<frmPassword>},
        {"PasswordChange", openPasswordChange},
        {"NickRegistration", openNickDialog<frmregister>},
        {"NickChange", openNickDialog<frmchange>},
        {"BanList", openPlain<ChannelInfo>},
        {"BuddyList", openPlain<BuddyList>},
        {"BlockList", openPlain<IgnoreList>},
        {"Traffic", openPlain<DebugWin>, false},
        {"Notice", openNotice},
        {"Smileys", openPlain<frmSmileys>},
        {"Colours", openPlain<frmcolor>},
        {"FontDialog", openFontDialog},
        {"About", openPlain<About>},
        {"Author", openPlain<Author>},
    };
    return rows;
}
