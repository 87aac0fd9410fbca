/*
 * Shows one incoming message in a text pane. A CTCP ACTION is shown in colour 06 as the nick
 * followed by the action, and a CTCP VERSION request only calls answerVersion. Any other text is
 * laid out by the caller's ordinaryLine.
 */
#include "support/IncomingText.h"

#include "support/ColouredText.h"
#include "support/IrcText.h"

namespace {
const QString kActionLead = Chr1 + QStringLiteral("ACTION ");
const QString kVersionRequest = Chr1 + QStringLiteral("VERSION") + Chr1;
} // namespace

void putIncomingText(RichTextBox& pane, const QString& nick, const QString& text,
                     QString (*ordinaryLine)(const QString& nick, const QString& text),
                     const std::function<void()>& answerVersion) {
    // The eight characters are Chr1 and "ACTION "; the nine below are Chr1, "VERSION" and Chr1.
    if (text.left(8) == kActionLead) {
        const QString action = withoutCtcpEnd(DropLeft(text, 8));
        PutColouredText(pane, Colour("06") + nick + QStringLiteral(" ") + action);
    } else if (text.left(9) == kVersionRequest) {
        answerVersion();
    } else {
        PutColouredText(pane, ordinaryLine(nick, text));
    }
}
