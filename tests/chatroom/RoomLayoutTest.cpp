// The room window's layout: where every placed control stands for a window
// size, the smallest size, and a minimised window.
#include "chatroom/Channel.h"
#include "fixtures/ClientFixture.h"
#include "fixtures/NamedRows.h"
#include "fixtures/PaneReading.h"
#include "fixtures/Wait.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "platform/WebBrowser.h"
#include "support/Globals.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <functional>

namespace {

// One placed control. name labels failures, control picks the widget out of the room window, and
// place gives its rectangle in twips for an outer size of W by H.
struct Expected {
    const char* name;
    std::function<QWidget*(Channel&)> control;
    std::function<TwipsRect(int W, int H)> place;
};

// Turns a pointer to a Channel member of any widget type into an accessor returning QWidget*, so
// rows for labels, lists, toolbars and browsers fit one table.
template <typename T> std::function<QWidget*(Channel&)> member(T* Channel::*m) {
    return [m](Channel& c) { return c.*m; };
}

// Every placed control, as the rows leave it for an outer size of W by H.
// clang-format off
const Expected kPlaces[] = {
    {"Image4", member(&Channel::Image4), [](int W, int) { return TwipsRect{7080, 0, W - 7180, 315}; }},
    {"Image7", member(&Channel::Image7), [](int W, int) { return TwipsRect{W - 290, 0, 180, 315}; }},
    {"Label6", member(&Channel::Label6), [](int W, int) { return TwipsRect{W - 2060, 45, 1710, 195}; }},
    {"Label2", member(&Channel::Label2), [](int W, int) { return TwipsRect{480, 1080, W - 2780, 255}; }},
    {"rtbTopic", member(&Channel::rtbTopic), [](int W, int) { return TwipsRect{1080, 1060, W - 4205, 255}; }},
    {"DataIn", member(&Channel::DataIn), [](int W, int H) { return TwipsRect{240, 1440, W - 3205, H - 4500}; }},
    {"Image10", member(&Channel::Image10), [](int W, int) { return TwipsRect{360, 960, W - 3605, 450}; }},
    {"Image11", member(&Channel::Image11), [](int W, int) { return TwipsRect{W - 3245, 975, 300, 435}; }},
    {"lstNick1", member(&Channel::lstNick1), [](int W, int) { return TwipsRect{W - 2745, 960, 345, 450}; }},
    {"lstNick2", member(&Channel::lstNick2), [](int W, int) { return TwipsRect{W - 2615, 960, 1965, 450}; }},
    {"LstNick3", member(&Channel::LstNick3), [](int W, int) { return TwipsRect{W - 680, 975, 300, 435}; }},
    {"Shape1", member(&Channel::Shape1), [](int W, int H) { return TwipsRect{150, 1395, W - 3095, H - 4400}; }},
    {"lstnicksShape", member(&Channel::lstnicksShape), [](int W, int H) { return TwipsRect{W - 2715, 1395, 2340, H - 4400}; }},
    {"lstNicks", member(&Channel::lstNicks), [](int W, int H) { return TwipsRect{W - 2715, 1395, 2340, H - 4500}; }},
    {"ToolBar1", member(&Channel::ToolBar1), [](int W, int) { return TwipsRect{W - 4235, 460, 2805, 510}; }},
    {"Toolbar2", member(&Channel::Toolbar2), [](int W, int) { return TwipsRect{W - 4235, 460, 2805, 510}; }},
    {"txt1", member(&Channel::txt1), [](int W, int H) { return TwipsRect{240, H - 2820, W - 670, 1530}; }},
    {"snd1", member(&Channel::snd1), [](int, int H) { return TwipsRect{120, H - 2815, 195, 1545}; }},
    {"Image1", member(&Channel::Image1), [](int W, int H) { return TwipsRect{W - 430, H - 2815, 195, 1545}; }},
    {"Image5", member(&Channel::Image5), [](int W, int H) { return TwipsRect{W - 750, H - 2760, 285, 270}; }},
    {"Image2", member(&Channel::Image2), [](int W, int H) { return TwipsRect{W - 1135, H - 2400, 735, 660}; }},
    {"DataOut", member(&Channel::DataOut), [](int W, int H) { return TwipsRect{240, H - 2400, W - 1575, 700}; }},
    {"Command3", member(&Channel::Command3), [](int, int H) { return TwipsRect{480, H - 2750, 375, 255}; }},
    {"check1", member(&Channel::check1), [](int, int H) { return TwipsRect{960, H - 2750, 375, 255}; }},
    {"check2", member(&Channel::check2), [](int, int H) { return TwipsRect{1440, H - 2750, 375, 255}; }},
    {"command1", member(&Channel::command1), [](int, int H) { return TwipsRect{1920, H - 2750, 375, 255}; }},
    {"Check3", member(&Channel::Check3), [](int, int H) { return TwipsRect{2440, H - 2700, 855, 195}; }},
    {"Check4", member(&Channel::Check4), [](int, int H) { return TwipsRect{3240, H - 2700, 1215, 195}; }},
    {"Label1", member(&Channel::Label1), [](int, int H) { return TwipsRect{4540, H - 2700, 975, 255}; }},
    {"Label3", member(&Channel::Label3), [](int W, int H) { return TwipsRect{240, H - 1600, W - 2170, 255}; }},
    {"Label4", member(&Channel::Label4), [](int W, int H) { return TwipsRect{W - 900, H - 1600, 495, 255}; }},
    {"Label5", member(&Channel::Label5), [](int W, int H) { return TwipsRect{W - 1800, H - 1600, 465, 195}; }},
    {"Home", member(&Channel::Home), [](int W, int H) { return TwipsRect{150, 1140, W - 500, H - 2500}; }},
    {"Misc", member(&Channel::Misc), [](int W, int H) { return TwipsRect{150, 1140, W - 500, H - 2500}; }},
    {"TBar", member(&Channel::TBar), [](int W, int H) { return TwipsRect{0, H - 1200, W - 100, 495}; }},
};
// clang-format on

class RoomLayoutTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Geometry is checked only once the window is shown, so the setup waits for that.
        room().show();
        ASSERT_TRUE(waitUntil([this] { return room().isVisible(); }));
    }
    // Asks for an outer size and waits until the window has taken one.
    bool sizeTo(int width, int height, int expectedWidth, int expectedHeight) {
        // The size reached can differ from the one asked for: asking for 9000 by 6000 yields the
        // smallest size, 11500 by 7650. waitUntil reports whether the window reached the expected
        // size.
        room().setOuterSize(width, height);
        return waitUntil(
            [&] { return room().OuterWidth() == expectedWidth && room().OuterHeight() == expectedHeight; });
    }
    void expectPlaces(int W, int H) {
        // Each row is converted to pixels with twipsToPixels and compared exactly; a failure names
        // the control and the outer size.
        for (const Expected& e : kPlaces)
            EXPECT_EQ(e.control(room())->geometry(), twipsToPixels(e.place(W, H)))
                << e.name << " at " << W << " x " << H;
    }
    static QRect px(const TwipsRect& r) { return twipsToPixels(r); }
};

// Outer sizes of the window: the smallest, a wide one and one between.
struct OuterSize {
    const char* name;
    int width, height;
};

// Smallest is the size an undersized request ends at below. The other two sizes lie above it, so
// each is taken as asked.
const OuterSize kOuterSizes[] = {{"Smallest", 11500, 7650}, {"Wide", 15100, 9705}, {"Between", 12700, 8205}};

class WindowSizeTest : public RoomLayoutTest, public testing::WithParamInterface<OuterSize> {};

TEST_P(WindowSizeTest, EveryControlFollowsTheWindowSize) {
    const auto [name, W, H] = GetParam();
    ASSERT_TRUE(sizeTo(W, H, W, H)) << W << " x " << H;
    expectPlaces(W, H);
}

INSTANTIATE_TEST_SUITE_P(, WindowSizeTest, testing::ValuesIn(kOuterSizes), RowName());

TEST_F(RoomLayoutTest, SmallestSizeAndItsPlaces) {
    ASSERT_TRUE(sizeTo(9000, 6000, 11500, 7650)) << room().OuterWidth() << " x " << room().OuterHeight();
    // The rows at 11500 by 7650 give these numbers. DataIn is W - 3205 = 8295 wide and H - 4500 =
    // 3150 high. DataOut sits at H - 2400 = 5250 with width W - 1575 = 9925. lstNicks starts at W
    // - 2715 = 8785. Both browsers are W - 500 = 11000 by H - 2500 = 5150.
    EXPECT_EQ(room().DataIn->geometry(), px({240, 1440, 8295, 3150}));
    EXPECT_EQ(room().DataOut->geometry(), px({240, 5250, 9925, 700}));
    EXPECT_EQ(room().lstNicks->geometry().left(), px({8785, 0, 0, 0}).left());
    EXPECT_EQ(room().Home->geometry().size(), px({0, 0, 11000, 5150}).size());
    EXPECT_EQ(room().Misc->geometry().size(), px({0, 0, 11000, 5150}).size());
}

// Where the window system ignores the window's smallest size, the layout makes
// the window that size itself, and the resize this causes ends.
TEST_F(RoomLayoutTest, LayoutEnforcesTheSmallestSizeItself) {
    // Both the window's and the central widget's minimum sizes are cleared, so only the layout can
    // hold the window at 11500 by 7650. sizeTo returning shows that the resize settles at that
    // size.
    room().setMinimumSize(0, 0);
    room().centralWidget()->setMinimumSize(0, 0);
    ASSERT_TRUE(sizeTo(9000, 6000, 11500, 7650)) << room().OuterWidth() << " x " << room().OuterHeight();
    expectPlaces(11500, 7650);
}

TEST_F(RoomLayoutTest, MinimisedWindowMovesNothing) {
    ASSERT_TRUE(sizeTo(12700, 8205, 12700, 8205));
    std::vector<QRect> before;
    // Every control's geometry is recorded in table order, so it can be compared by index after
    // the resize.
    for (const Expected& e : kPlaces)
        before.push_back(e.control(room())->geometry());
    room().showMinimized();
    ASSERT_TRUE(waitUntil([this] { return room().isMinimized(); }));
    // The size changes while the window is minimised; waiting on the width alone shows the resize
    // has landed.
    room().setOuterSize(15100, 9705);
    ASSERT_TRUE(waitUntil([this] { return room().OuterWidth() == 15100; }));
    // No control may move or change size because of a change made while minimised.
    for (std::size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(kPlaces[k].control(room())->geometry(), before[k]) << kPlaces[k].name;
}

// The pane's text wraps at the pane's width once the window stops changing size.
TEST_F(RoomLayoutTest, PaneTextFollowsThePaneWidth) {
    for (const int W : {15100, 11500}) {
        // The second pass shrinks the window, so the wrapping must follow a narrowing pane as well
        // as a widening one.
        ASSERT_TRUE(sizeTo(W, 9705, W, 9705));
        RichTextBox* pane = room().DataIn;
        // The wrap width is applied after the size settles, hence the wait. It must equal the
        // viewport's width, and so must the document's page width.
        EXPECT_TRUE(waitUntil([pane] { return pane->lineWrapColumnOrWidth() == pane->viewport()->width(); }))
            << pane->lineWrapColumnOrWidth() << " for " << pane->viewport()->width();
        EXPECT_EQ(pane->document()->pageSize().width(), pane->viewport()->width());
    }
}

// The topic box keeps its one-line design height while its line fits, and
// grows to its first line at a larger display font, whatever the window's size.
TEST_F(RoomLayoutTest, TopicBoxShowsItsFirstLineWhole) {
    // Row 4 of kPlaces is rtbTopic; at 12700 by 8205 it gives {1080, 1060, 8495, 255}.
    const TwipsRect design = kPlaces[4].place(12700, 8205);
    loadRoomAs("tazmir");
    feed(":tazmir!t@h JOIN :#Korvu");
    // Each font size is set before a new topic line arrives, so the topic is laid out at that
    // size.
    for (const qint16 fontSize : {10, 14, 20}) {
        G().FontSize = fontSize;
        RichTextBox& topic = *room().rtbTopic;
        // Two hundred x's make the topic longer than one line, so only its first line has to fit.
        feed(":irc.local 332 tazmir #Korvu :Welcome to the room, everyone: " + QString(200, QChar('x')));
        ASSERT_TRUE(sizeTo(12700, 8205, 12700, 8205));
        // The caret rectangle at position 0 lies inside the viewport only when the first line
        // shows whole.
        EXPECT_TRUE(topic.viewport()->rect().contains(cursorRectAt(topic, 0)))
            << fontSize << " pt: " << topic.viewport()->height() << " high";
        // The bottom-left point of the viewport, in the central widget's coordinates. Two pixels
        // to its right, the widget found must be the viewport itself and not a control laid over
        // it.
        const QPoint lowestLine =
            topic.viewport()->mapTo(room().centralWidget(), topic.viewport()->rect().bottomLeft());
        EXPECT_EQ(room().centralWidget()->childAt(lowestLine + QPoint(2, 0)), topic.viewport())
            << fontSize << " pt: covered by another control";
        // Position and width keep the design row at every font size. The height must match the
        // design only at 10 pt; at 14 and 20 pt it may grow.
        EXPECT_EQ(topic.pos(), px(design).topLeft());
        EXPECT_EQ(topic.width(), px(design).width());
        if (fontSize == 10) {
            EXPECT_EQ(topic.height(), px(design).height());
        }
    }
}

} // namespace
