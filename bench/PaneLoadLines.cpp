/*
 * Builds the IRC lines the pane benchmarks send, each without its line end. The generators are
 * deterministic in their index, so runs compare like with like. chatLines and floodLines take a
 * first index, so consecutive calls continue one numbered sequence. longText joins pieces from
 * words, codedWords, smileyWords or mixedWords into one long message body, which privmsg wraps.
 */
#include "PaneLoadLines.h"

// Sender and text both come from the absolute index k, so split calls match one big call; roomText
// passes part * tenth as first, and part 2 begins at user(2*tenth % 500).
QList<QByteArray> chatLines(int count, int first) {
    static const char* texts[] = {
        "hello everyone, how are you today? :)",
        "\x03"
        "4red \x03"
        "12blue \x02"
        "bold\x02 and \x1funder\x1f text :D",
        "have a look at http://www.example.org/pages/index.html before tonight",
        "\x03"
        "7,1orange on black\x03 with a wink ;) and a grin :))",
        "nothing special here, just a line of chat of ordinary length",
        "see www.example.com or mail me, mailto:someone@example.com (B-) ok",
    };
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int k = first; k < first + count; ++k)
        lines.append(":user" + QByteArray::number(k % 500) + "!u@host PRIVMSG #bench :" + texts[k % 6]);
    return lines;
}

// Each 353 line is kept to at most 510 bytes, and a name that would pass that starts a new line.
// trimmed drops the trailing space left after the last name. With count 0 the result is the bare
// 353 lead and the 366.
QList<QByteArray> namesReply(int count) {
    static const char* prefixes[] = {"@", "%", "+", "", ""};
    const QByteArray lead = ":irc.bench 353 me = #bench :";
    QList<QByteArray> lines;
    QByteArray line = lead;
    for (int k = 0; k < count; ++k) {
        const QByteArray name = QByteArray(prefixes[k % 5]) + "member" + QByteArray::number(k);
        if (line.size() + 1 + name.size() > 510) {
            lines.append(line.trimmed());
            line = lead;
        }
        line += name + ' ';
    }
    lines.append(line.trimmed());
    lines.append(":irc.bench 366 me #bench :End of NAMES list");
    return lines;
}

// Each visitor number covers four consecutive lines, since the nick comes from k / 4. For example,
// k = 5 gives visitor1 changing nick to visitor1x.
QList<QByteArray> memberLines(int count) {
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int k = 0; k < count; ++k) {
        const QByteArray nick = "visitor" + QByteArray::number(k / 4);
        switch (k % 4) {
        case 0:
            lines.append(":" + nick + "!v@host JOIN :#bench");
            break;
        case 1:
            lines.append(":" + nick + "!v@host NICK :" + nick + "x");
            break;
        case 2:
            lines.append(":" + nick + "x!v@host PART #bench :bye");
            break;
        default:
            lines.append(":" + nick + "y!v@host QUIT :gone");
            break;
        }
    }
    return lines;
}

QByteArray privmsg(const QByteArray& text) {
    return ":someone!u@host PRIVMSG #bench :" + text;
}

// Pieces are appended until the text reaches bytes, and the last piece may overshoot, so truncate
// cuts it to exactly bytes. The reserve leaves 64 bytes of room for that overshoot. For example,
// bytes = 10 with words gives "lorem ipsum " cut to "lorem ipsu". When bytes is 0 or less, the
// result is empty.
QByteArray longText(int bytes, const std::function<QByteArray(int)>& piece) {
    QByteArray text;
    text.reserve(bytes + 64);
    for (int k = 0; text.size() < bytes; ++k)
        text += piece(k);
    text.truncate(bytes);
    return text;
}

QByteArray words(int k) {
    static const char* list[] = {"lorem ", "ipsum ",       "dolor ",     "sit ",
                                 "amet, ", "consectetur ", "adipiscing "};
    return list[k % 7];
}

QByteArray codedWords(int k) {
    static const char* codes[] = {"\x03"
                                  "4",
                                  "\x02",
                                  "\x03"
                                  "12,1",
                                  "\x1f",
                                  "\x16",
                                  "\x03"};
    // Only every third piece carries a code, chosen from codes[(k / 3) % 6]; k = 3 gives codes[1]
    // ahead of words(3).
    return (k % 3 == 0 ? QByteArray(codes[(k / 3) % 6]) : QByteArray()) + words(k);
}

QByteArray smileyWords(int k) {
    static const char* smileys[] = {":) ", ":D ", ";) ", "(beer) ", ":((", "B-) "};
    // Odd k gives a smiley and even k gives a word; k = 3 gives smileys[1], ":D ".
    return k % 2 ? QByteArray(smileys[(k / 2) % 6]) : words(k);
}

QByteArray mixedWords(int k) {
    // When k % 3 == 0, codedWords always adds a code, because the same k passes its own k % 3
    // test.
    return k % 3 ? smileyWords(k) : codedWords(k);
}

QList<QByteArray> floodLines(int count, int first) {
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int k = first; k < first + count; ++k) {
        QByteArray text = "flood line " + QByteArray::number(k) + " ";
        // The length runs from 20 to 399. qint64 keeps k * 7919 from overflowing int for the
        // million-line flood. For example, k = 1 gives 20 + 319 = 339.
        const int length = 20 + int(qint64(k) * 7919 % 380);
        // The word index shifts with the text size, so lines of the same k vary inside.
        // left(length) trims the overshoot of the last word. The "flood line N " prefix is what
        // lastFloodLine reads back from the pane.
        while (text.size() < length)
            text += words(k + text.size());
        lines.append(":flooder" + QByteArray::number(k % 50) +
                     "!f@host PRIVMSG #bench :" + text.left(length));
    }
    return lines;
}
