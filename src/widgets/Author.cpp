/*
 * Builds the credits window through the shared credits page: a portrait, three fixed lines and a
 * link, whose labels it keeps and whose click opens the author's web address.
 */
#include "widgets/Author.h"

#include "support/Shell.h"
#include "support/WebAddresses.h"
#include "widgets/ClickableLabel.h"
#include "widgets/CreditsPage.h"
#include "widgets/ProgramPictures.h"

#include <QLabel>

Author::Author() {
    const CreditsPage page = buildCreditsPage(
        *this, QStringLiteral("About Author/Creator"), programPicture(QStringLiteral("portrait")),
        {QStringLiteral("The Korvu Developers"),
         QStringLiteral("Author and creator of TazmirKorvu Messenger"),
         QStringLiteral("We build small, friendly programs for chatting with people.")},
        QStringLiteral("CLICK HERE TO KNOW ABOUT ME"));
    // The lines come back in the order given, so lines[0] to lines[2] are the name, the role and
    // the line about the work.
    Image1 = page.picture;
    Label1 = page.lines[0];
    Label2 = page.lines[1];
    Label3 = page.lines[2];
    Label10 = page.link;
    connect(Label10, &ClickableLabel::Click, this, &Author::Label10_Click);
}

void Author::Label10_Click() {
    OpenURL(WebAddresses::Author);
}
