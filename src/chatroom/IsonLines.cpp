/*
 * Packs nicks into ISON lines greedily in the order given: a nick joins the current line unless
 * that line already holds fifteen nicks or would pass 510 bytes, and then the line is closed and a
 * new one begun.
 */
#include "chatroom/IsonLines.h"

#include "platform/TextCodec.h"

namespace {

constexpr qsizetype kMaxLineBytes = 512 - 2; // the CR LF counts
constexpr qsizetype kMaxNicks = 15;
const QString kLead = QStringLiteral("ISON ");

} // namespace

QStringList isonLines(const QStringList& nicks) {
    QStringList lines;
    QString line;
    qsizetype lineBytes = 0;
    qsizetype lineNicks = 0;
    for (const QString& entry : nicks) {
        for (const QString& nick : entry.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // This counts encoded bytes, not characters, plus the trailing blank, so a three-byte
            // nick costs four.
            const qsizetype bytes = encodeText(nick).size() + 1;
            if (kLead.size() + bytes > kMaxLineBytes)
                continue;
            if (lineNicks == kMaxNicks || lineBytes + bytes > kMaxLineBytes) {
                lines << line;
                lineNicks = 0;
            }
            if (lineNicks == 0) {
                line = kLead;
                lineBytes = kLead.size();
            }
            line += nick + QLatin1Char(' ');
            lineBytes += bytes;
            ++lineNicks;
        }
    }
    if (lineNicks > 0)
        lines << line;
    return lines;
}
