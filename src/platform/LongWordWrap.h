#pragma once

#include <QString>
#include <QTextOption>
#include <vector>

// Chooses how each line of a paragraph wraps, so that a word far longer than a
// line costs its length to lay out, not its length squared.
//
// Wrapping at word boundaries, Qt measures the whole word a line starts with
// before it finds that the word is wider than the line and breaks it anywhere
// instead: each line of a word of n characters measures the rest of it, n²/2 in
// all over its lines. A line that starts in a word too long for any line is told
// to break anywhere from the start, which is where Qt ends up; every other line
// keeps the paragraph's own wrap mode, so the lines come out as Qt makes them.
class LongWordWrap {
public:
    // width: the line width in pixels. Words shorter than that many characters
    // are left to Qt (a character is at least a pixel wide), and so are all of a
    // paragraph that is not wrapped at word boundaries or anywhere.
    LongWordWrap(const QString& text, QTextOption::WrapMode mode, qreal width);

    // Whether the line starting at position (lines come in order) must break
    // anywhere: it starts inside a word too long to fit in it.
    bool breaksAnywhere(int position);
    // Whether the paragraph has such a word at all.
    bool hasLongWords() const { return !m_words.empty(); }

private:
    void addWordsOf(QStringView stretch, qsizetype offset);

    struct Word {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Word> m_words; // in order
    std::size_t m_next = 0;    // the first word that may still hold a line start
    qsizetype m_longest = 0;   // characters that may still fit in a line
};
