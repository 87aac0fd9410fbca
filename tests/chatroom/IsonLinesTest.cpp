// The ISON lines for a stored list: every nick asked once, in order, each line
// within 512 bytes with its CR LF and within 15 nicks.
#include "chatroom/IsonLines.h"
#include "fixtures/NamedRows.h"

#include <gtest/gtest.h>

namespace {

QStringList nicksOf(int count, const QString& stem) {
    QStringList nicks;
    for (int k = 0; k < count; ++k)
        nicks << stem + QString::number(k);
    return nicks;
}

struct StoredNicks {
    const char* name;
    QStringList nicks;
    QStringList asked; // every nick the lines ask for, in order
    int lines;
};

void PrintTo(const StoredNicks& c, std::ostream* os) {
    *os << c.name;
}

const QString kLong(100, QLatin1Char('n'));            // 5 of them fill a line
const QString kWide(50, QChar(0x00E9));                // 100 bytes in 50 characters
const QString kLongest(512 - 2 - 6, QLatin1Char('x')); // alone on a line, to the byte

const StoredNicks kStoredNicks[] = {
    {"None", {}, {}, 0},
    {"OnlyBlanks", {"", "  "}, {}, 0},
    {"Fifteen", nicksOf(15, "n"), nicksOf(15, "n"), 1},
    {"Sixteen", nicksOf(16, "n"), nicksOf(16, "n"), 2},
    {"ByBytes", QStringList(11, kLong), QStringList(11, kLong), 3},
    {"BytesNotCharacters", QStringList(6, kWide), QStringList(6, kWide), 2},
    {"LongestAlone", {"a", kLongest, "b"}, {"a", kLongest, "b"}, 3},
    {"TooLongForAnyLine", {"a", kLongest + "x", "b"}, {"a", "b"}, 1},
    {"BlanksInsideAnEntry", {" a  b ", "c"}, {"a", "b", "c"}, 1},
    {"TenThousand", nicksOf(10000, "buddy"), nicksOf(10000, "buddy"), 667},
};

class IsonLinesTest : public testing::TestWithParam<StoredNicks> {};

TEST_P(IsonLinesTest, AskEveryNickWithinTheLimits) {
    const QStringList lines = isonLines(GetParam().nicks);
    EXPECT_EQ(lines.size(), GetParam().lines);
    QStringList asked;
    for (const QString& line : lines) {
        EXPECT_LE(line.toUtf8().size() + 2, 512) << line.toStdString();
        ASSERT_TRUE(line.startsWith("ISON ") && line.endsWith(' ')) << line.toStdString();
        const QStringList words = line.mid(5).split(' ', Qt::SkipEmptyParts);
        EXPECT_LE(words.size(), 15);
        EXPECT_EQ(line, "ISON " + words.join(' ') + ' ');
        asked << words;
    }
    EXPECT_EQ(asked, GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(, IsonLinesTest, testing::ValuesIn(kStoredNicks), RowName());

} // namespace
