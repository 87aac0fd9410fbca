#include "platform/LongWordWrap.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

// Below this many characters a word costs little however it is wrapped.
constexpr qsizetype kShortestLongWord = 256;

// Where Qt ends the word it measures: at white space it may break at.
bool endsWord(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

bool isAsciiLetterOrDigit(QChar c) {
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

} // namespace

// Only stretches without such white space longer than a line are looked at for
// line-break opportunities; one of letters and digits of ASCII has none.
LongWordWrap::LongWordWrap(const QString& text, QTextOption::WrapMode mode, qreal width)
    : m_longest(std::max<qsizetype>(kShortestLongWord, qsizetype(std::ceil(width)))) {
    if (mode != QTextOption::WrapAtWordBoundaryOrAnywhere || width <= 0 || text.size() <= m_longest)
        return;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !endsWord(text[at]))
            continue;
        if (at - start > m_longest)
            addWordsOf(QStringView(text).sliced(start, at - start), start);
        start = at + 1;
    }
}

void LongWordWrap::addWordsOf(QStringView stretch, qsizetype offset) {
    if (std::all_of(stretch.begin(), stretch.end(), isAsciiLetterOrDigit)) {
        m_words.push_back({offset, offset + stretch.size()});
        return;
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, stretch.data(), stretch.size());
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (at - start > m_longest)
            m_words.push_back({offset + start, offset + at});
        start = at;
    }
    if (stretch.size() - start > m_longest)
        m_words.push_back({offset + start, offset + stretch.size()});
}

bool LongWordWrap::breaksAnywhere(int position) {
    while (m_next < m_words.size() && m_words[m_next].end - m_longest <= position)
        ++m_next;
    return m_next < m_words.size() && m_words[m_next].start <= position;
}
