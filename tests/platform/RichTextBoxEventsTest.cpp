/*
 * Drives a shown, editable RichTextBox with synthetic key and mouse events and checks the signals
 * it raises. Key events go to the box's focus proxy and mouse events to its viewport, the widgets
 * that receive them. KeyDown and KeyPress hand their code by reference, so a test can either
 * record it or rewrite it to cancel or change a key. Mouse signals are read through QSignalSpy,
 * and points come from the fixture's cursor geometry. gtest builds a fresh fixture for each test,
 * so no handler connected in one test is still connected in the next.
 */
#include "RichTextBoxFixture.h"

#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <utility>
#include <vector>

namespace {

// An input box: editable, so keys that get through show in its text.
class RichTextBoxEvents : public ShownRichTextBox {
protected:
    // The base fixture has already shown the box. Making it writable and focused afterwards lets
    // typed keys reach the editor and change Text(), which the cancel and replace tests read.
    void SetUp() override {
        ShownRichTextBox::SetUp();
        box.setReadOnly(false);
        box.setFocus();
    }

    // Centre of the cursor rectangle at a character position, so a press there falls at that
    // position; for example, pointOf(0) is at the start of the text.
    QPoint pointOf(int position) const { return cursorRectAt(box, position).center(); }
};

} // namespace

TEST_F(RichTextBoxEvents, KeysReportWindowsKeyCodesAndCharacterCodes) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text; // as the platform reports it
        int keyCode;
        // Modifier state as KeyDown reports it: the rows pair Shift with 1, Control with 2 and Alt
        // with 4.
        int shift;
        int keyAscii; // 0: no KeyPress
    };
    // Keys with empty text, such as the arrows and F1, still expect a KeyDown. Delete has text but
    // expects no KeyPress, while Ctrl+A has empty text and still expects a KeyPress of 1.
    const Case cases[] = {
        {Qt::Key_Up, {}, "", kKeyUp, 0, 0},
        {Qt::Key_Down, {}, "", kKeyDown, 0, 0},
        {Qt::Key_Backspace, {}, "\b", kKeyBackspace, 0, kKeyBackspace},
        {Qt::Key_Delete, {}, "\x7f", kKeyDelete, 0, 0},
        {Qt::Key_Return, {}, "\r", kKeyEnter, 0, kKeyEnter},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", kKeyEnter, 0, kKeyEnter},
        {Qt::Key_A, {}, "a", 65, 0, 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 1, 'A'},
        {Qt::Key_A, Qt::ControlModifier, "", 65, 2, 1},
        {Qt::Key_5, {}, "5", 53, 0, '5'},
        {Qt::Key_5, Qt::KeypadModifier, "5", 101, 0, '5'},
        {Qt::Key_F1, {}, "", 112, 0, 0},
        {Qt::Key_Tab, Qt::ControlModifier, "\t", kKeyTab, 2, kKeyTab},
        {Qt::Key_Escape, Qt::AltModifier, "\x1b", kKeyEscape, 4, kKeyEscape},
    };
    // QSignalSpy cannot record int& arguments.
    std::vector<std::pair<int, int>> downs;
    std::vector<int> presses;
    QObject::connect(&box, &RichTextBox::KeyDown,
                     [&downs](int& keyCode, int shift) { downs.emplace_back(keyCode, shift); });
    QObject::connect(&box, &RichTextBox::KeyPress,
                     [&presses](int& keyAscii) { presses.push_back(keyAscii); });
    for (const Case& c : cases) {
        // Cleared for each row, so the expectations see only the signals from this one event.
        downs.clear();
        presses.clear();
        // The event carries the text the platform would report for the key, which some rows vary
        // apart from the key and its modifiers.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        // sendEvent delivers synchronously, so both signals have fired before the checks below
        // run.
        QCoreApplication::sendEvent(box.focusProxy(), &press);
        // The key code is streamed into the failure message to name the row that failed.
        EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{c.keyCode, c.shift}})) << c.keyCode;
        EXPECT_EQ(presses, c.keyAscii != 0 ? std::vector<int>{c.keyAscii} : std::vector<int>{}) << c.keyCode;
    }
}

// Handlers cancel a key by setting its code to 0. Starting from "ab", typing "xcx", then Return
// and Backspace, leaves "abc": both x's and Return are dropped in KeyPress, and Backspace is
// dropped in KeyDown.
TEST_F(RichTextBoxEvents, HandlersCancelKeysByClearingTheCode) {
    // Typed before any handler is connected, so these keys are not filtered.
    QTest::keyClicks(box.focusProxy(), "ab");
    ASSERT_EQ(box.Text(), "ab");

    QObject::connect(&box, &RichTextBox::KeyPress, [](int& keyAscii) {
        if (keyAscii == 'x' || keyAscii == kKeyEnter)
            keyAscii = 0;
    });
    // Backspace is cancelled in KeyDown, not KeyPress, so the expected text shows that clearing
    // the KeyDown code alone stops the deletion.
    QObject::connect(&box, &RichTextBox::KeyDown, [](int& keyCode, int) {
        if (keyCode == kKeyBackspace)
            keyCode = 0;
    });
    QTest::keyClicks(box.focusProxy(), "xcx");
    QTest::keyClick(box.focusProxy(), Qt::Key_Return);
    QTest::keyClick(box.focusProxy(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "abc");
}

// Lower-case letters are moved to upper case by subtracting 'a' - 'A'. The '!' falls outside the
// range and passes unchanged, so "hi!" becomes "HI!".
TEST_F(RichTextBoxEvents, AHandlerMayReplaceTheTypedCharacter) {
    QObject::connect(&box, &RichTextBox::KeyPress, [](int& keyAscii) {
        if (keyAscii >= 'a' && keyAscii <= 'z')
            keyAscii -= 'a' - 'A';
    });
    QTest::keyClicks(box.focusProxy(), "hi!");
    EXPECT_EQ(box.Text(), "HI!");
}

// Mouse signals carry the button, the shift state and x, y in twips at 15 per pixel, so the point
// (30, 8) is reported as 450, 120.
TEST_F(RichTextBoxEvents, MouseEventsReportButtonsAndTwips) {
    box.setSelText("some words to click on");
    QSignalSpy ups(&box, &RichTextBox::MouseUp);
    QSignalSpy moves(&box, &RichTextBox::MouseMove);
    QSignalSpy clicks(&box, &RichTextBox::Click);
    const QPoint at(30, 8);

    // Hovering: the platform sends such moves only to widgets that track the mouse.
    EXPECT_TRUE(box.viewport()->hasMouseTracking());
    // A move with no button held, built by hand and sent straight to the viewport. Its first
    // signal argument, the button, is expected to be 0.
    QMouseEvent hover(QEvent::MouseMove, at, box.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(box.viewport(), &hover);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.last()[0].toInt(), 0);
    EXPECT_EQ(moves.last()[2].toInt(), 30 * 15);
    EXPECT_EQ(moves.last()[3].toInt(), 8 * 15);

    // A right click with Shift held: MouseUp reports button 2 and shift 1, and no Click follows.
    QTest::mouseClick(box.viewport(), Qt::RightButton, Qt::ShiftModifier, at);
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups[0][0].toInt(), 2);
    EXPECT_EQ(ups[0][1].toInt(), 1);
    EXPECT_EQ(ups[0][2].toInt(), 30 * 15);
    EXPECT_EQ(ups[0][3].toInt(), 8 * 15);
    EXPECT_EQ(clicks.size(), 0) << "only the left button clicks";

    // A left click reports button 1 and is the only kind that raises Click.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(ups.last()[0].toInt(), 1);
    EXPECT_EQ(clicks.size(), 1);
}

// Pressing at position 0, dragging and releasing at 10 selects ten characters and raises no Click,
// even though the release is a left-button release.
TEST_F(RichTextBoxEvents, ADragOrADoubleClickIsNoExtraClick) {
    box.setSelText("some words to select");
    QSignalSpy clicks(&box, &RichTextBox::Click);
    QSignalSpy doubles(&box, &RichTextBox::DblClick);

    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointOf(0));
    QTest::mouseMove(box.viewport(), pointOf(10));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, pointOf(10));
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(box.SelLength(), 10);

    // What the platform delivers for a double click.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, pointOf(6));
    // After a full click come a press, a double-click event and a release. DblClick fires once,
    // and only the first release counts as a Click.
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointOf(6));
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, pointOf(6));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, pointOf(6));
    EXPECT_EQ(doubles.size(), 1);
    EXPECT_EQ(clicks.size(), 1) << "the second release of a double click is not a click";
}

// Each point is nudged one pixel right so it falls inside the character at that position. The \r\n
// counts as one character, so position 6 is the 's' of "second", on the second line.
TEST_F(RichTextBoxEvents, CharFromPosFindsTheCharacterUnderAPoint) {
    box.setSelText("first\r\nsecond line");
    for (const int position : {0, 3, 6, 9, 12})
        EXPECT_EQ(box.charFromPos(pointOf(position) + QPoint(1, 0)), position);
}

// MousePointer reads back as set and picks the viewport's cursor shape: the test expects a
// pointing hand for 99 and an arrow for 1.
TEST_F(RichTextBoxEvents, MousePointerSetsTheViewportCursor) {
    box.setMousePointer(99);
    EXPECT_EQ(box.MousePointer(), 99);
    EXPECT_EQ(box.viewport()->cursor().shape(), Qt::PointingHandCursor);
    box.setMousePointer(1);
    EXPECT_EQ(box.viewport()->cursor().shape(), Qt::ArrowCursor);
}
