// The Misc page that ships with the program describes what the program does.
#include "chatroom/NickList.h"
#include "fixtures/QtPrinters.h"
#include "platform/WebViewLoader.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The marks the page's table of ranks explains, as a person reads them.
QSet<QString> explainedRankMarks() {
    QFile page(QStringLiteral(":/web/misc.html"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    const QString table =
        html.section(QStringLiteral("<h2>Ranks"), 1).section(QStringLiteral("</table>"), 0, 0);
    QSet<QString> marks;
    static const QRegularExpression mark(QStringLiteral("<tr><td><code>(.*?)</code></td>"));
    for (const QRegularExpressionMatch& row : mark.globalMatch(table))
        marks << row.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return marks;
}

// The mark the room's nick list shows for a member the server names with a
// rank prefix; "" for none.
QString listedMark(const QString& prefix) {
    NickList list;
    list.add(prefix + QStringLiteral("Someone"));
    return list.model().textAt(0).chopped(QStringLiteral("Someone").size());
}

TEST(MiscPage, ExplainsTheRankMarksTheNickListShowsAndNoOthers) {
    ASSERT_NE(loadWebViewPlugin(), nullptr); // the pages ship inside it
    const QSet<QString> explained = explainedRankMarks();
    ASSERT_FALSE(explained.isEmpty());
    QSet<QString> shown;
    for (const char* prefix : {"~", "&", "@", "%", "+"})
        if (const QString mark = listedMark(QString::fromLatin1(prefix)); !mark.isEmpty())
            shown << mark;
    EXPECT_EQ(explained, shown);
}

} // namespace
