/*
 * Tests the text side of a shown RichTextBox: formatting runs through the Sel properties,
 * plain-text handling of line breaks and markup, clipping of ranges and selections, the Change
 * signal, scrolling as lines arrive, and the kept text length. The box keeps a selection for its
 * Sel properties apart from the editor's visible cursor, which the fixture's userSelects moves.
 * Several tests check that writing through one side leaves the other alone. A compile-time concept
 * checks that no markup entry point of the editor can be reached through a box. Parameterised
 * tables name each row with RowName.
 */
#include "RichTextBoxFixture.h"

#include "fixtures/NamedRows.h"
#include "fixtures/Wait.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

constexpr quint32 kRed = 0x0000FF; // red + 256 * green + 65536 * blue
constexpr quint32 kBlue = 0xFF0000;

using RichTextBoxText = ShownRichTextBox;

// A widget through which text could be read as HTML or Markdown.
template <typename Widget>
concept TakesMarkup = std::is_convertible_v<Widget*, QTextEdit*> || requires(Widget& w, const QString& text) {
    // Each clause is a requires-expression over one markup call, including the document() calls
    // that would reach the editor's QTextDocument. The concept holds if any of them compiles for
    // the type.
    w.setHtml(text);
} || requires(Widget& w, const QString& text) {
    w.insertHtml(text);
} || requires(Widget& w, const QString& text) {
    w.append(text);
} || requires(Widget& w, const QString& text) {
    w.setMarkdown(text);
} || requires(Widget& w, const QString& text) {
    w.document()->setHtml(text);
} || requires(Widget& w, const QString& text) {
    w.document()->setMarkdown(text);
};

// Network text reaches a pane only through the box's own calls: no markup entry
// point of its editor can be reached through a box.
TEST(RichTextBoxMarkup, NoMarkupEntryPointIsReachableThroughABox) {
    // Guards the concept itself: if it missed the calls a QTextEdit really has, the negative check
    // on the box below would pass for nothing.
    static_assert(TakesMarkup<QTextEdit>, "the check sees an editor's markup calls");
    static_assert(!TakesMarkup<RichTextBox>, "a box takes no markup");
}

// After the user selects 2..7, each appended run takes the formats set just before it. "red" is
// red and not bold, "bold" is blue and bold, and "under" is underlined but no longer bold.
TEST_F(RichTextBoxText, AppendedRunsKeepTheirFormatsWhileTheUserSelectsElsewhere) {
    append("first line\n");
    userSelects(2, 7);

    const int start = box.textLength();
    box.setSelStart(start);
    box.setSelColor(kRed);
    box.setSelText("red");
    box.setSelColor(kBlue);
    box.setSelBold(true);
    box.setSelText("bold");
    box.setSelBold(false);
    box.setSelUnderline(true);
    box.setSelText("under");

    EXPECT_EQ(box.Text(), "first line\nredboldunder");
    EXPECT_EQ(formatAt(box, start).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(formatAt(box, start).font().bold());
    EXPECT_EQ(formatAt(box, start + 3).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(formatAt(box, start + 3).font().bold());
    EXPECT_TRUE(formatAt(box, start + 7).fontUnderline());
    EXPECT_FALSE(formatAt(box, start + 7).font().bold());
    EXPECT_FALSE(formatAt(box, 2).font().bold()) << "the user's selection is not what was formatted";

    // The visible cursor still has anchor 2 and position 7 after all the appends.
    EXPECT_EQ(editorOf(box).textCursor().anchor(), 2);
    EXPECT_EQ(editorOf(box).textCursor().position(), 7);
}

// A selection made on the editor's own cursor, or by dragging the mouse, is read back through
// SelStart, SelLength and SelText.
TEST_F(RichTextBoxText, TheUsersSelectionBecomesTheControlsSelection) {
    append("hello world");
    userSelects(6, 11);
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 5);
    EXPECT_EQ(box.SelText(), "world");

    // With the mouse: press at the start, drag to the end of the word.
    const QPoint from = cursorRectAt(box, 0).center();
    const QPoint to = cursorRectAt(box, 5).center();
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(box.viewport(), to);
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 5);
}

// Replacing 4..6 and colouring 0..1 gives the text "abcdXY", while the visible 1..3 selection
// stays where the user put it.
TEST_F(RichTextBoxText, WritingThroughTheSelPropertiesLeavesTheVisibleSelectionAlone) {
    append("abcdef");
    userSelects(1, 3);
    box.setSelStart(4);
    box.setSelLength(2);
    box.setSelText("XY");
    box.setSelStart(0);
    box.setSelLength(1);
    box.setSelColor(kRed);
    EXPECT_EQ(box.Text(), "abcdXY");
    EXPECT_EQ(editorOf(box).textCursor().anchor(), 1);
    EXPECT_EQ(editorOf(box).textCursor().position(), 3);
}

// With nothing selected, the formats only become pending: SelBold and SelColor read back, but
// "plain" stays unbold and not red. Only "bold", appended at 5, carries them.
TEST_F(RichTextBoxText, FormatSetWithNothingSelectedAppliesOnlyToWhatIsInsertedAfter) {
    append("plain");
    box.setSelBold(true);
    box.setSelColor(kRed);
    EXPECT_TRUE(box.SelBold());
    EXPECT_EQ(box.SelColor(), kRed);
    EXPECT_FALSE(formatAt(box, 4).font().bold());
    EXPECT_NE(formatAt(box, 4).foreground().color(), QColor(255, 0, 0));

    append("bold");
    EXPECT_TRUE(formatAt(box, 5).font().bold());
    EXPECT_EQ(formatAt(box, 8).foreground().color(), QColor(255, 0, 0));
}

// Only the underline and size are merged into 4..7, so the colour there still matches position 0.
// Appending "!" at 7 continues the underline, and SelFontSize is still 20.
TEST_F(RichTextBoxText, FormatSetWithASelectionAppliesToItAndToWhatFollows) {
    append("one two");
    box.setSelStart(4);
    box.setSelLength(3);
    box.setSelUnderline(true);
    box.setSelFontSize(20);
    EXPECT_FALSE(formatAt(box, 3).fontUnderline());
    EXPECT_TRUE(formatAt(box, 4).fontUnderline());
    EXPECT_EQ(formatAt(box, 6).fontPointSize(), 20);
    EXPECT_EQ(formatAt(box, 4).foreground().color(), formatAt(box, 0).foreground().color())
        << "only underline and size merged";

    append("!");
    EXPECT_TRUE(formatAt(box, 7).fontUnderline());
    EXPECT_EQ(box.SelFontSize(), 20);
}

// Reverse on a dark and on a light colour: the text takes the colour that reads on it.
struct ReverseColour {
    const char* name;
    quint32 colour;
    QColor foreground;
};

// Blue is dark and gets white text; 0x00FFFF, full red and green, is light and gets black.
const ReverseColour kReverseColours[] = {{"Dark", kBlue, QColor(Qt::white)},
                                         {"Light", 0x00FFFFu, QColor(Qt::black)}};

class ReverseTest : public RichTextBoxText, public testing::WithParamInterface<ReverseColour> {};

// The expected background unpacks the packed colour low byte first, into red, green and blue.
// Turning reverse off leaves the next run with no background brush.
TEST_P(ReverseTest, ShowsTheColourBehindReadableText) {
    const auto [name, colour, foreground] = GetParam();
    box.setSelColor(colour);
    box.setSelReverse(true);
    append("x");
    EXPECT_EQ(formatAt(box, 0).background().color(),
              QColor::fromRgb(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
    EXPECT_EQ(formatAt(box, 0).foreground().color(), foreground);
    box.setSelReverse(false);
    append("y");
    EXPECT_EQ(formatAt(box, 1).background().style(), Qt::NoBrush);
}

INSTANTIATE_TEST_SUITE_P(, ReverseTest, testing::ValuesIn(kReverseColours), RowName());

TEST_F(RichTextBoxText, FontNameAndSizeApplyToInsertedText) {
    box.setSelFontName("DejaVu Sans Mono");
    box.setSelFontSize(14);
    append("mono");
    EXPECT_EQ(box.SelFontName(), "DejaVu Sans Mono");
    EXPECT_EQ(formatAt(box, 0).fontFamilies().toStringList(), QStringList{"DejaVu Sans Mono"});
    EXPECT_EQ(formatAt(box, 0).fontPointSize(), 14);
}

// Line breaks as written, between "<" and ">", and the text they leave.
struct LineBreak {
    const char* name;
    QString written;
    QString text;
};

// CR LF, a lone CR and a lone LF each count as one break. So "a\n\rb" holds two breaks, and so
// does "a\r\n\r\nb".
const LineBreak kLineBreaks[] = {
    {"CrLf", "a\r\nb", "a\nb"},
    {"Cr", "a\rb", "a\nb"},
    {"Lf", "a\nb", "a\nb"},
    {"LfCr", "a\n\rb", "a\n\nb"},
    {"TwoCrLf", "a\r\n\r\nb", "a\n\nb"},
    {"CrLfAlone", "\r\n", "\n"},
    {"CrAtTheEnd", "a\r", "a\n"},
    {"EveryKind", "x\r\ny\rz\nw", "x\ny\nz\nw"},
};

class LineBreakTest : public RichTextBoxText, public testing::WithParamInterface<LineBreak> {};

// Checked four ways: the text itself, the kept length, a block count of one more than the breaks,
// and a textRange over the whole text.
TEST_P(LineBreakTest, BecomesOneBreak) {
    const LineBreak& c = GetParam();
    append("<");
    append(c.written);
    append(">");
    const QString expected = "<" + c.text + ">";
    EXPECT_EQ(box.Text(), expected) << c.written.toStdString();
    EXPECT_EQ(box.textLength(), expected.size());
    EXPECT_EQ(box.document()->blockCount(), expected.count('\n') + 1);
    EXPECT_EQ(box.textRange(0, box.textLength()), expected);
}

INSTANTIATE_TEST_SUITE_P(, LineBreakTest, testing::ValuesIn(kLineBreaks), RowName());

// Replacing "world" with a two-line string leaves the cursor after it. "hello there\nfriend" is 18
// characters, so SelStart is 18 with nothing selected, and the next insert lands there.
TEST_F(RichTextBoxText, SelTextReplacesTheSelectionAndLeavesTheCursorAfterIt) {
    append("hello world");
    box.setSelStart(6);
    box.setSelLength(5);
    box.setSelText("there\r\nfriend");
    EXPECT_EQ(box.Text(), "hello there\nfriend");
    EXPECT_EQ(box.SelStart(), 18);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelText("!");
    EXPECT_EQ(box.Text(), "hello there\nfriend!");
}

// Ranges of the text "ab\ncd", in and out of it.
struct Range {
    const char* name;
    int start, length;
    QString range;
};

// On "ab\ncd", 5 characters long: a negative start counts from 0, and a start past the end or a
// negative length gives nothing. A length past the end stops at the end, so start 4 with the
// largest int still gives "d".
const Range kRanges[] = {
    {"Start", 0, 2, "ab"},         {"AcrossTheBreak", 1, 3, "b\nc"},
    {"PastTheEnd", 3, 99, "cd"},   {"NegativeStart", -5, 2, "ab"},
    {"StartPastTheEnd", 9, 2, ""}, {"NegativeLength", 2, -1, ""},
    {"Empty", 0, 0, ""},           {"HugeLength", 4, 2147483647, "d"},
};

class TextRangeTest : public RichTextBoxText, public testing::WithParamInterface<Range> {};

TEST_P(TextRangeTest, IsClippedToTheText) {
    const Range& c = GetParam();
    append("ab\r\ncd");
    EXPECT_EQ(box.textRange(c.start, c.length), c.range) << c.start << "," << c.length;
}

INSTANTIATE_TEST_SUITE_P(, TextRangeTest, testing::ValuesIn(kRanges), RowName());

// SelStart 99 clips to the length 5. From 3, a length of 99 clips to the 2 characters left, and a
// negative start clips to 0 and empties the selection.
TEST_F(RichTextBoxText, SelectionsAreClippedToTheText) {
    append("ab\r\ncd");
    box.setSelStart(99);
    EXPECT_EQ(box.SelStart(), 5);
    box.setSelStart(3);
    box.setSelLength(99);
    EXPECT_EQ(box.SelLength(), 2);
    EXPECT_EQ(box.SelText(), "cd");
    box.setSelStart(-1);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
}

// Empty text still leaves one block, since a QTextDocument always has at least one.
TEST_F(RichTextBoxText, SetTextReplacesEverything) {
    append("old\nlines\n");
    box.setText("new\r\ntext");
    EXPECT_EQ(box.Text(), "new\ntext");
    box.setText("");
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.textLength(), 0);
    EXPECT_EQ(box.document()->blockCount(), 1);
}

// Tags, entities and Markdown asterisks stay literal characters; position 4, inside "not bold", is
// not bold.
TEST_F(RichTextBoxText, MarkupInTextIsShownAsItIs) {
    const QString text = "<b>not bold</b> &amp; *nor this*";
    append(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_FALSE(formatAt(box, 4).font().bold());
}

// Appending "de" to "abc" raises one Change with first argument 3, and its third argument exceeds
// its second by the 2 characters added. Bolding changes no text and raises nothing. Deleting two
// characters reports a shrink of 2 the other way round.
TEST_F(RichTextBoxText, ChangeReportsEachTextChangeButNotFormatting) {
    append("abc");
    QSignalSpy changes(&box, &RichTextBox::Change);
    append("de");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 3);
    EXPECT_EQ(changes[0][2].toInt() - changes[0][1].toInt(), 2) << "grew by two characters";

    box.setSelStart(0);
    box.setSelLength(2);
    box.setSelBold(true);
    EXPECT_EQ(changes.size(), 1);
    box.setSelText("");
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[1][1].toInt() - changes[1][2].toInt(), 2) << "shrank by two";
}

TEST_F(RichTextBoxText, StaysAtTheBottomWhenItWasThereAndPutWhenScrolledUp) {
    // The scroll range grows once the new lines are laid out; the view follows
    // (or keeps its place) as the range changes.
    QScrollBar* bar = box.verticalScrollBar();
    // waitUntil lets layout run until the scroll range grows, since the range changes only after
    // the new lines are laid out.
    for (int k = 0; k < 100; ++k)
        append(QString("line %1\n").arg(k));
    waitUntil([&] { return bar->maximum() > 0; });
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // At the bottom, the view must follow the new lines. Once the bar is moved to the middle, its
    // value must stay put while the range grows.
    const int first = bar->maximum();
    for (int k = 0; k < 20; ++k)
        append(QString("more %1\n").arg(k));
    waitUntil([&] { return bar->maximum() > first; });
    EXPECT_EQ(bar->value(), bar->maximum()) << "followed the new lines";

    bar->setValue(bar->maximum() / 2);
    const int reading = bar->value();
    const int before = bar->maximum();
    for (int k = 0; k < 20; ++k)
        append(QString("later %1\n").arg(k));
    waitUntil([&] { return bar->maximum() > before; });
    EXPECT_GT(bar->maximum(), before);
    EXPECT_EQ(bar->value(), reading) << "the user's place is kept";
}

// The length is kept as edits happen rather than asked of the document: it must
// agree with the document after every kind of edit, ours, the user's and the
// document's own.
TEST_F(RichTextBoxText, TheLengthFollowsEveryKindOfEdit) {
    // The edits run in order on one box, each starting from what the previous one left. The
    // document counts a final paragraph separator, hence characterCount() - 1.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"append", [&] { append("hello\r\nworld"); }},
        {"insert in the middle",
         [&] {
             box.setSelStart(3);
             box.setSelText("--\r\n--");
         }},
        {"replace a selection",
         [&] {
             box.setSelStart(1);
             box.setSelLength(6);
             box.setSelText("x");
         }},
        {"remove a selection",
         [&] {
             box.setSelStart(0);
             box.setSelLength(2);
             box.setSelText("");
         }},
        {"set the text", [&] { box.setText("one\ntwo\nthree"); }},
        {"the user types",
         [&] {
             // Typing needs a writable, focused box; read-only is set again once the keys are
             // sent.
             box.setReadOnly(false);
             box.setFocus();
             QTest::keyClicks(box.focusProxy(), "typed");
             QTest::keyClick(box.focusProxy(), Qt::Key_Return);
             QTest::keyClick(box.focusProxy(), Qt::Key_Backspace);
             box.setReadOnly(true);
         }},
        {"old lines leave",
         [&] {
             // The Batch is in scope for kScrollbackLines appends, which push the total past that
             // many lines.
             RichTextBox::Batch batch;
             for (int k = 0; k < RichTextBox::kScrollbackLines; ++k)
                 append("line\r\n");
         }},
        {"the document is cleared", [&] { editorOf(box).document()->clear(); }},
        {"the document is set", [&] { editorOf(box).document()->setPlainText("plain\ntext"); }},
        {"empty", [&] { box.setText(""); }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        // Checked after every edit, so a drift is named by the edit that caused it.
        EXPECT_EQ(box.textLength(), box.document()->characterCount() - 1) << what;
        EXPECT_EQ(box.textLength(), box.Text().size()) << what;
    }
}

} // namespace
