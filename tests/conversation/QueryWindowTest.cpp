// The conversation window as the table sees it, its labels and its layout.
#include "QueryFixture.h"

#include "chatroom/BuddyList.h"
#include "chatroom/Channel.h"
#include "chatroom/IgnoreList.h"
#include "platform/Twips.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>

// The first window opened takes slot 1, which is why its tag is "1".
TEST_F(QueryTest, OpenedWindowShowsItsCorrespondent) {
    Query& q = open("bob");
    EXPECT_EQ(q.QueryNick(), "bob");
    EXPECT_EQ(q.QueryHost(), "user@example.net");
    EXPECT_EQ(q.windowTitle(), "bob");
    EXPECT_EQ(q.lblNick->text(), "bob");
    EXPECT_EQ(q.lblHost->text(), "user@example.net");
    EXPECT_EQ(q.Tag(), "1");
    EXPECT_TRUE(q.isVisible());
    // Both labels show plain text, so a nick or host containing markup characters is shown as
    // typed.
    for (QLabel* label : {q.lblNick, q.lblHost})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// bob, carol and dave take slots 1, 2 and 3. Closing carol frees slot 2 while dave keeps slot 3,
// and erin then gets slot 2, the lowest free one.
TEST_F(QueryTest, ClosingFreesTheSlotAndTheLowestFreeSlotIsReused) {
    open("bob");
    Query& carol = open("carol");
    open("dave");
    ASSERT_EQ(FindQueryIndex("carol"), 2);
    // QPointer turns null once the widget is deleted, which shows when the deferred deletion has
    // run.
    QPointer<Query> closed(&carol);
    // A line in carol's pane that erin's pane must not inherit.
    carol.PutText("carol", "bye");

    // Label4 closes the window: slot, title and labels are cleared at once, but the object itself
    // is deleted later.
    QTest::mouseClick(carol.Label4, Qt::LeftButton);
    EXPECT_EQ(FindQueryIndex("carol"), -1);
    EXPECT_EQ(carol.windowTitle(), "");
    EXPECT_EQ(carol.lblNick->text(), "");
    // Runs the pending deferred deletions, after which the pointer is null and slot 2 holds
    // nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(queryAt(2), nullptr);

    Query& erin = open("erin");
    EXPECT_EQ(FindQueryIndex("erin"), 2);
    EXPECT_EQ(erin.Tag(), "2");
    // Only the header line, so carol's text did not carry over into the reused slot.
    ASSERT_EQ(shownLines(*erin.DataIn).size(), 1); // a new window: only its own header line
    EXPECT_TRUE(shownLines(*erin.DataIn).first().startsWith(" Chat Started On "));
    // Closing does not move the other windows down in the table.
    EXPECT_EQ(FindQueryIndex("dave"), 3);
}

// A slot freed by a window that has not been destroyed yet gets a window of its own.
TEST_F(QueryTest, ASlotIsReusedBeforeTheClosedWindowIsGone) {
    Query& bob = open("bob");
    QPointer<Query> closed(&bob);
    // Unload frees slot 1 at once while the object still waits for deletion, so the next open must
    // not hand back that dying window.
    bob.Unload();
    Query& carol = open("carol");
    EXPECT_NE(&carol, closed.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // Deleting the old window leaves slot 1 pointing at its successor.
    EXPECT_EQ(queryAt(1), &carol);
    EXPECT_EQ(FindQueryIndex("carol"), 1);
}

// With nothing selected in the room's nick list, the action goes to this window's correspondent;
// with "@carol" selected, it goes to carol's window, without the mode prefix.
TEST_F(QueryTest, OwnActionGoesToTheSelectedNickOrTheCorrespondent) {
    Query& bob = open("bob");
    Query& carol = open("carol");
    // Answers are used in order: the first box gets "waves", the second gets "nods".
    answers = {{Dialogs::Answer::Ok, "waves"}, {Dialogs::Answer::Ok, "nods"}};

    QTest::mouseClick(bob.LabelAction, Qt::LeftButton); // nothing selected in the room
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].input);
    EXPECT_EQ(boxes[0].prompt, "Type Your Own Action Message");
    EXPECT_EQ(boxes[0].title, "Action Message");
    EXPECT_EQ(lastShownLine(*bob.DataIn), " me waves");

    room().AddNick("@carol");
    const QModelIndex item = room().lstNicks->model()->index(0, 0);
    room().lstNicks->setCurrentIndex(item);
    // Both the current item and the selection are set, as a click in the list would set them.
    room().lstNicks->selectionModel()->select(item, QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(room().lstNicksText(), "@carol");
    bob.LabelAction_Click();
    EXPECT_EQ(lastShownLine(*carol.DataIn), " me nods");
    // bob's pane is unchanged, so the second action reached carol's window only.
    EXPECT_EQ(lastShownLine(*bob.DataIn), " me waves");
}

// A window whose correspondent is the own nick, "me" in this fixture, gets a message box with only
// an Ok button instead of an input box.
TEST_F(QueryTest, OwnActionRefusesTheOwnNick) {
    Query& q = open("me");
    q.LabelAction_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].input);
    EXPECT_EQ(boxes[0].prompt, "Error");
    EXPECT_EQ(boxes[0].title, "You cannot do that to yourself!");
    EXPECT_EQ(boxes[0].buttons, Dialogs::Buttons::Ok);
    // Only the header line: nothing was sent.
    EXPECT_EQ(shownLines(*q.DataIn).size(), 1);
}

// Each label loads only its own list: the ignore list is still absent after the buddy list has
// opened.
TEST_F(QueryTest, LabelsShowTheBuddyAndBlockLists) {
    Query& q = open("bob");
    QTest::mouseClick(q.cmdOptions, Qt::LeftButton);
    ASSERT_NE(BuddyList::loaded(), nullptr);
    EXPECT_TRUE(BuddyList::loaded()->isVisible());
    EXPECT_EQ(IgnoreList::loaded(), nullptr);
    QTest::mouseClick(q.Label6, Qt::LeftButton);
    ASSERT_NE(IgnoreList::loaded(), nullptr);
    EXPECT_TRUE(IgnoreList::loaded()->isVisible());
}

// 514 x 439 pixels is 7710 x 6585 twips at 15 twips a pixel; 7830 and 7065 are the outer size, the
// client size plus 120 and 480 twips, as 800 x 600 pixels (12000 x 9000) give 12120 x 9480 below.
TEST_F(QueryTest, WindowNeverGetsSmallerThanItsDesign) {
    Query& q = open("bob");
    q.resize(100, 100);
    EXPECT_EQ(q.size(), QSize(514, 439)); // 7710 x 6585 twips
    EXPECT_EQ(q.DataIn->geometry(), twipsToPixels(TwipsRect{150, 525, 7830 - 450, 7065 - 3200}));
}

// At 800 x 600 pixels the outer size is 12120 x 9480 twips.
TEST_F(QueryTest, LayoutFollowsTheWindowSize) {
    Query& q = open("bob");
    q.resize(800, 600);
    const int W = 12120, H = 9480;
    // Controls anchored to the right or the bottom are placed from W or H; for example, Label4's
    // left is W - 900 = 11220 twips.
    const std::pair<QWidget*, TwipsRect> cases[] = {
        {q.Image11, {W - 600, 140, 300, 435}},
        {q.Image10, {360, 120, W - 600 - 360, 450}},
        {q.DataIn, {150, 525, W - 450, H - 3200}},
        {q.Label6, {1560, H - 1530 - 860, 975, 255}},
        {q.LabelAction, {5760, H - 1530 - 860, 1215, 255}},
        {q.cmdOptions, {305, H - 1530 - 850, 975, 255}},
        {q.Image1, {W - 430, H - 1545 - 970, 195, 1545}},
        {q.txt1, {240, H - 1530 - 990, W - 430 - 240, 1530}},
        {q.snd1, {120, H - 1545 - 970, 195, 1545}},
        {q.Image2, {W - 735 - 400, H - 660 - 1440, 735, 660}},
        {q.DataOut, {240, H - 2100, W - 735 - 400 - 240 - 200, 495}},
        {q.Label4, {W - 900, H - 1300, 495, 255}},
        {q.lblHost, {1920, 240, 3600, 195}},
    };
    // The message names the control and its left edge, so a failing row can be told apart from the
    // others.
    for (const auto& [control, twips] : cases)
        EXPECT_EQ(control->geometry(), twipsToPixels(twips))
            << control->objectName().toStdString() << " at " << twips.left;
    // "Author" is wider than its design width: the label keeps its place and shows it whole.
    const QRect author = twipsToPixels(TwipsRect{W - 1800, H - 1300, 465, 195});
    EXPECT_EQ(q.Label5->pos(), author.topLeft());
    // The width must be at least both the design width and what the text needs.
    EXPECT_GE(q.Label5->width(), std::max(author.width(), q.Label5->sizeHint().width()));
}
