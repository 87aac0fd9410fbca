// The room pane, the input line with its history and style choices, the topic
// box's keys and the smiley pictures of the pane.
#include "chatroom/Channel.h"

#include "platform/KeyCodes.h"
#include "platform/RichTextBox.h"
#include "support/ColouredText.h"
#include "support/Globals.h"
#include "support/IncomingText.h"
#include "support/Smileys.h"
#include "widgets/frmcolor.h"

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The input line's own colours for the colour codes (not the IRC colour table).
QColor inputColour(const QString& code) {
    // Keys are the unpadded codes "1" to "15" plus "rainbow", and lookup is by exact string, so
    // "04" or "16" falls back to black, as "rainbow" also maps to black. The table is built once,
    // on the first call.
    static const QHash<QString, QColor> colours{
        {"1", QColor(0, 0, 0)},       {"2", QColor(0, 0, 99)},     {"3", QColor(0, 99, 0)},
        {"4", QColor(255, 0, 0)},     {"5", QColor(99, 0, 0)},     {"6", QColor(99, 0, 99)},
        {"7", QColor(255, 160, 0)},   {"8", QColor(255, 255, 0)},  {"9", QColor(0, 255, 60)},
        {"10", QColor(0, 99, 99)},    {"11", QColor(0, 255, 255)}, {"12", QColor(0, 0, 255)},
        {"13", QColor(230, 0, 255)},  {"14", QColor(99, 99, 99)},  {"15", QColor(165, 165, 165)},
        {"rainbow", QColor(0, 0, 0)},
    };
    return colours.value(code, QColor(0, 0, 0));
}

// Room text from a user: its nick in colour 12, then two blanks before the text.
QString roomTextLine(const QString& nick, const QString& text) {
    // trimBlanks runs on the whole line, so blanks at the end of text are dropped while the two
    // blanks after the closing Chr3 stay. For nick "ann" and text "hi " the result is the
    // colour-12 prefix, "<ann>", Chr3, two blanks, then "hi".
    return trimBlanks(Colour("12") + QStringLiteral("<") + nick + QStringLiteral(">") + Chr3 +
                      QStringLiteral(" ") + QStringLiteral(" ") + text);
}

const QString kRoomVersionReply = QStringLiteral("VERSION Tazmir Korvu Messengr for Windows OS");

} // namespace

void Channel::PutText(const QString& nick, const QString& text) {
    // putIncomingText gets roomTextLine to format the line and a callback that answers with the
    // version reply. The callback captures nick by reference, so it is only good while this call
    // runs.
    putIncomingText(*DataIn, nick, text, roomTextLine, [&] { CTCPReply(nick, kRoomVersionReply); });
}

// Runs on every key. Family and size are reset from the globals on a copy of the current font, so
// the bold and underline set by the style boxes survive.
void Channel::DataOut_KeyPress(int& keyAscii) {
    QFont font = DataOut->font();
    font.setPointSize(G().FontSize);
    font.setFamily(G().FontName);
    DataOut->setFont(font);
    // Any other key, and Enter on a line of only blanks, keep keyAscii, so the key goes on to the
    // input line.
    if (keyAscii != kKeyEnter)
        return;
    if (trimBlanks(DataOut->text()).isEmpty())
        return;
    // Zeroing keyAscii swallows the Enter before the line is sent.
    keyAscii = 0;
    sendTypedLine();
}

// A typed line goes out as a room message; "!" lines without the style codes and
// without history, "IRC " lines as raw lines.
void Channel::sendTypedLine() {
    const QString t = DataOut->text();
    const QString s = trimBlanks(t);
    const QString style = outgoingStyle();
    // The test looks at the trimmed text, but the sent line uses t with its leading blanks.
    if (s.startsWith(QLatin1Char('!'))) {
        SendData(QStringLiteral("PRIVMSG ") + RoomName() + QStringLiteral(" :") + t);
        showInMain(Colour("04") + QStringLiteral("<") + G().MyNick + QStringLiteral("> ") + style + t);
    } else if (s.left(4) == QLatin1String("IRC ")) {
        // Raw line: "  IRC JOIN #a" trims to "IRC JOIN #a" and sends "JOIN #a", with no echo and
        // no history.
        SendData(s.mid(4));
    } else {
        SendData(QStringLiteral("PRIVMSG ") + RoomName() + QStringLiteral(" :") + style + t);
        showInMain(Colour("04") + QStringLiteral("<") + G().MyNick + Chr2 + Chr2 + QStringLiteral(">") +
                   style + t);
        // DoHistory reads DataOut->text(), so it must run before the clear below.
        DoHistory();
    }
    DataOut->clear();
}

QString Channel::outgoingStyle() const {
    // With bold on, colour "4" and underline off, this gives Chr2, Chr3, "4" and a blank. With
    // both boxes off, only Chr3, the colour code and the blank remain.
    return BoldCode + Chr3 + ColourCode + QLatin1Char(' ') + UnderlineCode;
}

void Channel::DoHistory() {
    // add keeps the history to G().MaxTextHistory as its limit.
    m_inputHistory.add(DataOut->text(), G().MaxTextHistory);
}

void Channel::DataOut_KeyDown(int& keyCode) {
    m_inputHistory.keyDown(keyCode, *DataOut);
}

void Channel::selectcolor(const QString& code) {
    ColourCode = code;
    // The picker is hidden only if one is loaded. The chosen colour then shows as check2's
    // background and as the input line's text colour.
    if (frmcolor* picker = frmcolor::loaded())
        picker->hide();
    const QColor colour = inputColour(code);
    check2->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    QPalette palette = DataOut->palette();
    palette.setColor(QPalette::Text, colour);
    DataOut->setPalette(palette);
}

void Channel::CheckRTF(RichTextBox& rtb, int position, int added) {
    // Only the span just added, starting at position and running for added characters, is searched
    // for smiley codes.
    replaceSmileyCodes(rtb, position, added);
}

void Channel::mnu_options_clear_Click() {
    // The two notices are written after the clear, so the pane is never left empty.
    DataIn->setText(QString());
    showInMain(Colour("14") + QStringLiteral("- Cleared Chat Screen"));
    showInMain(Colour("14") +
               QStringLiteral("- You've cleared your chat screen, all previous public messages "
                              "cleared."));
}

// What a person types in the room goes to the input line: in the topic box the
// first line would go out as the room's topic.
void Channel::focusInputLine() {
    // isVisibleTo(this) skips the focus while the input line is hidden inside the window.
    if (DataOut->isVisibleTo(this))
        DataOut->setFocus(Qt::ActiveWindowFocusReason);
}

void Channel::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    focusInputLine();
}

void Channel::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    // Only gaining activation refocuses the input line, because losing activation also sends
    // ActivationChange.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        focusInputLine();
}

void Channel::topicKeyDown(int& keyCode) {
    // While the tag is "locked", Backspace and Delete are cancelled here and every typed character
    // is cancelled in topicKeyPress, so the topic can't be edited.
    if (rtbTopic->Tag == QLatin1String("locked") && (keyCode == kKeyBackspace || keyCode == kKeyDelete))
        keyCode = 0;
}

void Channel::topicKeyPress(int& keyAscii) {
    if (rtbTopic->Tag == QLatin1String("locked")) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == kKeyEnter) {
        // The whole topic text goes out, and zeroing the Enter keeps it from adding a line break
        // to the box.
        SendData(QStringLiteral("TOPIC ") + RoomName() + QStringLiteral(" :") + rtbTopic->Text());
        keyAscii = 0;
    }
}

void Channel::setTopicTag(const QString& tag) {
    rtbTopic->Tag = tag;
}

// The style boxes: their state is the code put before each outgoing line.
void Channel::connectPane() {
    connect(DataIn, &RichTextBox::Change, this,
            [this](int position, int, int added) { CheckRTF(*DataIn, position, added); });
    // A click moves focus to the input line only when nothing is selected, so text can still be
    // selected in the pane and in the topic.
    const auto focusInput = [this](RichTextBox* box) {
        if (box->SelLength() == 0)
            DataOut->setFocus();
    };
    connect(DataIn, &RichTextBox::Click, this, [this, focusInput] { focusInput(DataIn); });
    connect(rtbTopic, &RichTextBox::Click, this, [this, focusInput] { focusInput(rtbTopic); });
    // The shift argument is dropped, since topicKeyDown looks at the key code alone.
    connect(rtbTopic, &RichTextBox::KeyDown, this, [this](int& keyCode, int) { topicKeyDown(keyCode); });
    connect(rtbTopic, &RichTextBox::KeyPress, this, &Channel::topicKeyPress);
    // Check3 and Check4 set the code that outgoingStyle puts before each line, and they show the
    // same style in the input line's font.
    connect(Check3, &QCheckBox::clicked, this, [this] {
        const bool on = Check3->isChecked();
        BoldCode = on ? Chr2 : QString();
        QFont font = DataOut->font();
        font.setBold(on);
        DataOut->setFont(font);
    });
    connect(Check4, &QCheckBox::clicked, this, [this] {
        const bool on = Check4->isChecked();
        UnderlineCode = on ? Chr31 : QString();
        QFont font = DataOut->font();
        font.setUnderline(on);
        DataOut->setFont(font);
    });
    connect(Image2, &QPushButton::clicked, this, [this] {
        // The send picture runs the Enter path with a local key. The blank-line test still
        // applies, and the zeroed key is simply discarded.
        int key = kKeyEnter;
        DataOut_KeyPress(key);
    });
}
