// Which lines of a paragraph break anywhere: those that start inside a word with
// more characters left than a line could hold, whatever joins the word.
#include "platform/LongWordWrap.h"
#include "fixtures/NamedRows.h"

#include <utility>
#include <vector>

namespace {

QString repeated(const QString& piece, int times) {
    return piece.repeated(times);
}

struct WrapCase {
    const char* name;
    QString text;
    QTextOption::WrapMode mode;
    qreal width;
    std::vector<std::pair<int, bool>> lineStarts; // in order: breaks anywhere?
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kWordOrAnywhere = QTextOption::WrapAtWordBoundaryOrAnywhere;

// Lines 300 pixels wide: a word breaks anywhere while more than 300 characters of
// it are left.
const WrapCase kCases[] = {
    {"AsciiWord",
     " hi " + repeated("B", 1000) + " end",
     kWordOrAnywhere,
     300,
     {{0, false}, {4, true}, {703, true}, {704, false}, {1005, false}}},
    {"WordOfLettersAndStops",
     repeated("x.", 1000),
     kWordOrAnywhere,
     300,
     {{0, true}, {1699, true}, {1700, false}}},
    {"NoBreakSpaceJoins",
     repeated("B", 400) + QChar(0x00A0) + repeated("B", 400),
     kWordOrAnywhere,
     300,
     {{0, true}, {500, true}, {501, false}}},
    {"WordEndsTheText",
     "x " + repeated("B", 500),
     kWordOrAnywhere,
     300,
     {{0, false}, {2, true}, {201, true}, {202, false}}},
    {"Words", repeated("lorem ipsum dolor ", 120), kWordOrAnywhere, 300, {{0, false}, {1000, false}}},
    {"IdeographsBreakEverywhere",
     repeated(QChar(0x6C34), 1000),
     kWordOrAnywhere,
     300,
     {{0, false}, {500, false}}},
    {"WordShorterThanAWideLine", repeated("B", 1000), kWordOrAnywhere, 2000, {{0, false}}},
    {"Unwrapped", repeated("B", 1000), QTextOption::ManualWrap, 300, {{0, false}}},
    {"NoWidth", repeated("B", 1000), kWordOrAnywhere, 0, {{0, false}}},
};

class LongWordWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(LongWordWrapTest, LinesInsideALongWordBreakAnywhere) {
    const WrapCase& c = GetParam();
    LongWordWrap wrap(c.text, c.mode, c.width);
    bool anyAnywhere = false;
    for (const auto& [start, anywhere] : c.lineStarts) {
        EXPECT_EQ(wrap.breaksAnywhere(start), anywhere) << "line starting at " << start;
        anyAnywhere = anyAnywhere || anywhere;
    }
    EXPECT_EQ(wrap.hasLongWords(), anyAnywhere);
}

INSTANTIATE_TEST_SUITE_P(, LongWordWrapTest, testing::ValuesIn(kCases), RowName());

} // namespace
