// The skinned push button: sizes and faces, caption, enabling, the hover timer
// and its events.
#include "widgets/xpButton.h"

#include "fixtures/NamedRows.h"
#include "fixtures/Wait.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown button in a window of its own, the hover timer stopped so a test
// drives the ticks itself.
class xpButtonTest : public testing::Test {
protected:
    // The window must be exposed before the focus, mouse and hover tests act on the button.
    void SetUp() override {
        window.resize(300, 120);
        button.move(20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        button.Timer1.stop();
    }
    QWidget window;
    // Declared after window, so this child button is destroyed first and removes itself from the
    // window before the window is destroyed.
    xpButton button{"cmdSend", &window};
};

// A button's size on this screen from its twips.
QSize pixelsOf(int widthTwips, int heightTwips) {
    // Converts a rect at the origin through twipsToPixels and keeps only its size, which is the
    // size the button must take on this screen.
    return twipsToPixels(TwipsRect{0, 0, widthTwips, heightTwips}).size();
}

bool samePicture(const QPixmap& a, const QPixmap& b) {
    // Compares images, so two faces count as the same only if their pixels match.
    return a.toImage() == b.toImage();
}

TEST_F(xpButtonTest, NewButtonIsBigWithItsNameAsCaption) {
    // Even without a parent and without being shown, the button takes its Big size and its caption
    // from the constructor.
    xpButton fresh("cmdFresh");
    EXPECT_EQ(fresh.ButtonSize(), xpButton::Big);
    EXPECT_EQ(fresh.size(), pixelsOf(1170, 420));
    EXPECT_EQ(fresh.Caption(), "cmdFresh");
    EXPECT_EQ(fresh.Label1->text(), "cmdFresh");
    EXPECT_TRUE(fresh.isEnabled());
    EXPECT_EQ(fresh.ForeColor(), QColor(Qt::black));
    EXPECT_EQ(fresh.look(), xpButton::Normal);
    EXPECT_EQ(fresh.face(), xpButton::Box::Empty);
    EXPECT_EQ(fresh.Label1->textFormat(), Qt::PlainText);
}

// The button's sizes, in twips.
struct ButtonSize {
    const char* name;
    int size;
    int widthTwips;
    int heightTwips;
};

const ButtonSize kButtonSizes[] = {{"Small", xpButton::Small, 1095, 315},
                                   {"Big", xpButton::Big, 1170, 420},
                                   {"Long", xpButton::Long, 2070, 420}};

class ButtonSizeTest : public xpButtonTest, public testing::WithParamInterface<ButtonSize> {};

TEST_P(ButtonSizeTest, HasItsOwnFiveDistinctFaces) {
    // setButtonSize resizes the button and redraws all five faces at that size. Each pair of faces
    // is compared once, so every face must differ from every other.
    const auto [name, size, widthTwips, heightTwips] = GetParam();
    const QSize pixels = pixelsOf(widthTwips, heightTwips);
    button.setButtonSize(size);
    EXPECT_EQ(button.size(), pixels) << size;
    const QPixmap faces[] = {button.emptyBox, button.hoverBox, button.downBox, button.disabledBox,
                             button.focusBox};
    for (std::size_t a = 0; a < std::size(faces); ++a) {
        EXPECT_EQ(faces[a].size(), pixels) << size;
        for (std::size_t b = a + 1; b < std::size(faces); ++b)
            EXPECT_FALSE(samePicture(faces[a], faces[b])) << size << ": faces " << a << " and " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(, ButtonSizeTest, testing::ValuesIn(kButtonSizes), RowName());

TEST_F(xpButtonTest, UnknownSizeKeepsSizeAndPicturesButAppliesEnabling) {
    button.setButtonSize(xpButton::Small);
    const QPixmap small = button.emptyBox;
    // 3 is no known size, so the size and faces stay as Small left them, while setEnabled still
    // switches the face.
    button.setButtonSize(3);
    EXPECT_EQ(button.size(), pixelsOf(1095, 315));
    EXPECT_TRUE(samePicture(button.emptyBox, small));
    button.setEnabled(false);
    EXPECT_EQ(button.face(), xpButton::Box::Disabled);
    EXPECT_FALSE(button.isEnabled());
    button.setEnabled(true);
    EXPECT_EQ(button.face(), xpButton::Box::Empty);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(xpButtonTest, ResizingSnapsBack) {
    button.setButtonSize(xpButton::Long);
    // Neither resize nor setGeometry can change the size, which snaps back to the Long size of
    // 2070 by 420 twips.
    button.resize(300, 90);
    EXPECT_EQ(button.size(), pixelsOf(2070, 420));
    button.setGeometry(0, 0, 10, 10);
    EXPECT_EQ(button.size(), pixelsOf(2070, 420));
}

TEST_F(xpButtonTest, CaptionIsCentredAndMayStartLeftOfTheFace) {
    // A short caption lies inside the face and is centred. A caption wider than the button is
    // still centred, so its label starts at a negative x, and its text is kept whole.
    button.setCaption("Ok");
    const QRect narrow = button.Label1->geometry();
    EXPECT_GT(narrow.left(), 0);
    EXPECT_NEAR(narrow.center().x(), button.rect().center().x(), 1);
    button.setCaption("A caption far too long for the face of any button");
    EXPECT_LT(button.Label1->x(), 0);
    EXPECT_NEAR(button.Label1->geometry().center().x(), button.rect().center().x(), 1);
    EXPECT_EQ(button.Label1->text(), "A caption far too long for the face of any button");
}

TEST_F(xpButtonTest, DisablingShowsTheDisabledFaceAndAGreyCaption) {
    // setForeColor sets the caption's text colour. Disabling turns it to kWorkspaceGrey and shows
    // disabledBox, and enabling brings back the colour that was set.
    button.setForeColor(QColor(200, 0, 0));
    EXPECT_EQ(button.Label1->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    button.setEnabled(false);
    EXPECT_EQ(button.face(), xpButton::Box::Disabled);
    EXPECT_TRUE(samePicture(button.facePicture(), button.disabledBox));
    EXPECT_EQ(button.Label1->palette().color(QPalette::WindowText), xpButton::kWorkspaceGrey);
    button.followHover(false); // the timer leaves a disabled face alone
    button.followHover(true);
    EXPECT_EQ(button.face(), xpButton::Box::Disabled);
    button.setEnabled(true);
    EXPECT_EQ(button.face(), xpButton::Box::Empty);
    EXPECT_EQ(button.Label1->palette().color(QPalette::WindowText), QColor(200, 0, 0));
}

// Focus shows the focus face, but once the button is disabled the disabled face takes its place.
TEST_F(xpButtonTest, DisablingAFocusedButtonKeepsTheDisabledFace) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    ASSERT_EQ(button.face(), xpButton::Box::Focus);
    button.setEnabled(false);
    EXPECT_EQ(button.face(), xpButton::Box::Disabled);
}

// Enabling is Qt's own: disabling the button through any pointer to it, or the
// window that holds it, shows the disabled face and the grey caption too.
TEST_F(xpButtonTest, DisablingThroughQtOrItsWindowShowsTheDisabledFace) {
    // The cast lets one list hold both the button and its window as QWidget pointers. Disabling
    // the window reaches the button through Qt's own enabling.
    for (QWidget* disabled : {static_cast<QWidget*>(&button), &window}) {
        disabled->setEnabled(false);
        EXPECT_EQ(button.face(), xpButton::Box::Disabled) << disabled->metaObject()->className();
        EXPECT_EQ(button.Label1->palette().color(QPalette::WindowText), xpButton::kWorkspaceGrey);
        disabled->setEnabled(true);
        EXPECT_EQ(button.face(), xpButton::Box::Empty) << disabled->metaObject()->className();
        EXPECT_EQ(button.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

TEST_F(xpButtonTest, HoverShowsTheHoverFaceAndLeavingRestoresIt) {
    // Without focus the face at rest is Empty, so leaving must restore Empty and not Focus. A
    // second hover tick keeps the hovered look.
    button.clearFocus();
    ASSERT_FALSE(button.focused());
    button.followHover(true);
    EXPECT_EQ(button.face(), xpButton::Box::Hover);
    EXPECT_EQ(button.look(), xpButton::Hovered);
    button.followHover(true);
    EXPECT_EQ(button.look(), xpButton::Hovered);
    button.followHover(false);
    EXPECT_EQ(button.face(), xpButton::Box::Empty);
    EXPECT_EQ(button.look(), xpButton::Normal);
}

// The press gives the button the focus, so it first leaves to the focused face.
TEST_F(xpButtonTest, PressedButtonStaysPressedWhileThePointerLeavesAndComesBack) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy downs(&button, &xpButton::MouseDown);
    QSignalSpy ups(&button, &xpButton::MouseUp);
    QSignalSpy clicks(&button, &xpButton::Click);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_EQ(downs.count(), 1);
    // The test expects 15 twips per pixel: the press at pixel 10,5 is reported as 150,75, after
    // the values 1 and 0.
    EXPECT_EQ(downs.first(), (QVariantList{1, 0, 150, 75}));
    EXPECT_EQ(button.look(), xpButton::Pressed);
    ASSERT_TRUE(button.focused());
    button.followHover(true);
    EXPECT_EQ(button.face(), xpButton::Box::Down);

    // While pressed, the face follows the pointer. Off the button it shows the face at rest, Focus
    // while focused and Empty once focus goes; back on the button it shows Down. The look stays
    // Pressed throughout.
    const std::pair<bool, xpButton::Box> awayFaces[] = {{true, xpButton::Box::Focus},
                                                        {false, xpButton::Box::Empty}};
    for (const auto& [focused, away] : awayFaces) {
        if (!focused)
            button.clearFocus();
        button.followHover(false);
        EXPECT_EQ(button.face(), away);
        EXPECT_EQ(button.look(), xpButton::Pressed);
        button.followHover(true);
        EXPECT_EQ(button.face(), xpButton::Box::Down);
        EXPECT_EQ(button.look(), xpButton::Pressed);
    }

    // Releasing on the button ends the press and raises MouseUp and one Click. The next hover tick
    // shows Hover, because the look is Normal again.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(button.look(), xpButton::Normal);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    button.followHover(true);
    EXPECT_EQ(button.face(), xpButton::Box::Hover);
}

TEST_F(xpButtonTest, FocusShowsTheFocusFaceUntilItGoes) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    EXPECT_TRUE(button.focused());
    EXPECT_EQ(button.face(), xpButton::Box::Focus);
    button.clearFocus();
    EXPECT_FALSE(button.focused());
    EXPECT_EQ(button.face(), xpButton::Box::Empty);
}

TEST_F(xpButtonTest, ReleasingOutsideTheFaceIsNoClick) {
    QSignalSpy clicks(&button, &xpButton::Click);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 5));
    // A release at x 200, past the face, raises no Click. A click at the caption's centre does
    // raise one.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.Label1->geometry().center());
    EXPECT_EQ(clicks.count(), 1); // on the caption is on the face
}

TEST_F(xpButtonTest, EnterAndSpaceRaiseKeyEventsOnly) {
    QSignalSpy clicks(&button, &xpButton::Click);
    QSignalSpy downs(&button, &xpButton::KeyDown);
    QSignalSpy presses(&button, &xpButton::KeyPress);
    QSignalSpy ups(&button, &xpButton::KeyUp);
    // Return and Enter both report key code 13, and Space reports 32. Each key raises KeyDown,
    // KeyPress and KeyUp, and none raises Click.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Space, 32}};
    for (const auto& [key, code] : keys) {
        downs.clear();
        presses.clear();
        ups.clear();
        QTest::keyClick(&button, key);
        // value(0) gives an empty list when no signal came, so a missing event fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(downs.value(0), (QVariantList{code, 0})) << code;
        EXPECT_EQ(presses.value(0), (QVariantList{code})) << code;
        EXPECT_EQ(ups.value(0), (QVariantList{code, 0})) << code;
    }
    EXPECT_EQ(clicks.count(), 0);
}

// Moves on the face raise MouseMove; moves over the caption raise nothing.
TEST_F(xpButtonTest, MovesOverTheCaptionRaiseNothing) {
    button.setCaption("Ok");
    QSignalSpy moves(&button, &xpButton::MouseMove);
    const QRect caption = button.Label1->geometry();
    // One MouseMove is expected at the face's corner and right of the caption, and none at the
    // caption's centre or its top-left corner.
    const std::pair<QPoint, int> points[] = {{QPoint(2, 2), 1},
                                             {caption.center(), 0},
                                             {caption.topLeft(), 0},
                                             {QPoint(caption.right() + 2, 3), 1}};
    for (const auto& [at, raised] : points) {
        moves.clear();
        // The event is sent to the button itself even over the caption, so it is the button that
        // skips points inside the caption's rectangle.
        QMouseEvent move(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
        EXPECT_EQ(moves.count(), raised) << at.x() << "," << at.y();
    }
}

// After EnableHoverTimer, moving the real cursor onto the button and then away must bring the
// Hover face and then the Empty face within two seconds each. Hiding the window stops the timer.
TEST_F(xpButtonTest, TheTimerFollowsTheRealCursor) {
    button.clearFocus();
    button.EnableHoverTimer();
    QCursor::setPos(button.mapToGlobal(button.rect().center()));
    EXPECT_TRUE(waitUntil([this] { return button.face() == xpButton::Box::Hover; }, 2000));
    QCursor::setPos(window.mapToGlobal(QPoint(250, 100)));
    EXPECT_TRUE(waitUntil([this] { return button.face() == xpButton::Box::Empty; }, 2000));
    window.hide();
    EXPECT_FALSE(button.Timer1.isActive());
}

// The hover poll runs only while the look can change: from the pointer's
// entry or a press until the look is back to normal, no faster than the old
// desktop's timers ticked.
class HoverPollTest : public testing::Test {
protected:
    void SetUp() override {
        // The cursor is parked at 5,5 before the window appears at 100,100, so no test starts with
        // the pointer over the button.
        QCursor::setPos(QPoint(5, 5));
        window.setGeometry(100, 100, 300, 120);
        button.move(20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Processing events lets the button handle its showing before a test checks the poll.
        QCoreApplication::processEvents();
    }
    void pointAt(QPoint global) {
        QCursor::setPos(global);
        // The button gets to see the cursor move before the test checks anything.
        QCoreApplication::processEvents();
    }
    QPoint onButton() const { return button.mapToGlobal(QPoint(4, 4)); }
    QPoint away() const { return window.mapToGlobal(QPoint(250, 100)); }
    bool polling() const { return button.Timer1.isActive(); }
    QWidget window;
    xpButton button{"cmdPoll", &window};
};

// Painting alone never starts the poll, whether the pointer was away from the start or was moved
// away.
TEST_F(HoverPollTest, ShownAndPaintedWithThePointerAwayItDoesNotPoll) {
    button.repaint();
    EXPECT_FALSE(polling());
    pointAt(away());
    button.repaint();
    EXPECT_FALSE(polling());
}

TEST_F(HoverPollTest, PointerEntryStartsItAndLeavingStopsIt) {
    pointAt(onButton());
    EXPECT_TRUE(waitUntil([this] { return polling(); }));
    EXPECT_GE(button.Timer1.interval(), 15);
    EXPECT_TRUE(waitUntil([this] { return button.face() == xpButton::Box::Hover; }));
    EXPECT_TRUE(polling()); // hovered: the look changes when the pointer goes
    pointAt(away());
    EXPECT_TRUE(waitUntil([this] { return !polling(); }));
    EXPECT_EQ(button.look(), xpButton::Normal);
    // The face at rest depends on whether the button holds the focus, so the expected face is
    // taken from focused().
    EXPECT_EQ(button.face(), button.focused() ? xpButton::Box::Focus : xpButton::Box::Empty);
}

TEST_F(HoverPollTest, PressStartsItAndItStopsAfterTheReleaseAway) {
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(polling());
    pointAt(away());
    // A tick is run by hand so the check does not wait on the timer. The pointer is away, but the
    // press keeps the look Pressed and the poll running.
    button.Timer1_Timer(); // pressed and away: the look stays pressed
    EXPECT_EQ(button.look(), xpButton::Pressed);
    EXPECT_TRUE(polling());
    // The release point is the away point in the button's own coordinates, so the release ends
    // outside the face. The poll then stops because the look is Normal again.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.mapFromGlobal(away()));
    EXPECT_TRUE(waitUntil([this] { return !polling(); }));
    EXPECT_EQ(button.look(), xpButton::Normal);
}

// Disabled, nothing changes its face: the poll ends, and enabling under the
// pointer shows the hover face again.
TEST_F(HoverPollTest, DisabledItStopsAndEnablingUnderThePointerResumes) {
    pointAt(onButton());
    ASSERT_TRUE(waitUntil([this] { return button.face() == xpButton::Box::Hover; }));
    // Disabling under the pointer stops the poll and shows the disabled face. Enabling with the
    // pointer still on the button brings the hover face back.
    button.setEnabled(false);
    EXPECT_TRUE(waitUntil([this] { return !polling(); }));
    EXPECT_EQ(button.face(), xpButton::Box::Disabled);
    button.setEnabled(true);
    EXPECT_TRUE(waitUntil([this] { return button.face() == xpButton::Box::Hover; }));
}

} // namespace
