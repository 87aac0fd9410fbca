// The notification-area icon: the desktop's reports become the six events
// through one table of mouse messages, the tip and the record, the default
// double-click and the hook control.
#include "widgets/clsSysTray.h"
#include "fixtures/NamedRows.h"
#include "platform/Twips.h"
#include "widgets/ProgramPictures.h"

#include <QMainWindow>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An icon for a window, set up as its owner does, that writes down its events.
class clsSysTrayTest : public testing::Test {
protected:
    // Gives the icon its owner window and its picture before IconInSysTray, so each test starts
    // with a shown icon that has a hook. A test that needs another start, with no owner or no
    // picture, builds its own clsSysTray.
    void SetUp() override {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle("Owner");
        tray.setSourceWindow(window.get());
        tray.ChangeIcon(programIcon());
        tray.IconInSysTray();
        // Each of the six signals is paired with its name, so seen lists the events in the order
        // they fire and a test can compare it with a list of names.
        const std::pair<void (clsSysTray::*)(), const char*> events[] = {
            {&clsSysTray::LButtonDblClk, "LButtonDblClk"}, {&clsSysTray::LButtonDown, "LButtonDown"},
            {&clsSysTray::LButtonUp, "LButtonUp"},         {&clsSysTray::RButtonDblClk, "RButtonDblClk"},
            {&clsSysTray::RButtonDown, "RButtonDown"},     {&clsSysTray::RButtonUp, "RButtonUp"}};
        for (const auto& [signal, name] : events)
            QObject::connect(&tray, signal, &tray, [this, name = QString(name)] { seen << name; });
    }
    // The desktop reports the icon's mouse message to the hook as x, in twips.
    void message(int code) { tray.pichook_MouseMove(0, 0, code * twipsPerPixelX(), 0); }

    std::unique_ptr<QMainWindow> window;
    // Declared after window, so it is destroyed first, while its owner window still exists.
    clsSysTray tray;
    QStringList seen;
};

struct ReasonCase {
    const char* name;
    QSystemTrayIcon::ActivationReason reason;
    QStringList events;
};

class ActivationTest : public clsSysTrayTest, public testing::WithParamInterface<ReasonCase> {};

TEST_P(ActivationTest, ReachesItsEvents) {
    // With the default double-click off, a double-click only raises LButtonDblClk and leaves the
    // owner window as it is.
    tray.setDefaultDblClk(false);
    emit tray.NotifyIcon().activated(GetParam().reason);
    EXPECT_EQ(seen, GetParam().events);
}

// A middle click maps to no event. A trigger and a context click each give a down and then an up.
INSTANTIATE_TEST_SUITE_P(
    Reasons, ActivationTest,
    testing::Values(ReasonCase{"DoubleClick", QSystemTrayIcon::DoubleClick, {"LButtonDblClk"}},
                    ReasonCase{"Trigger", QSystemTrayIcon::Trigger, {"LButtonDown", "LButtonUp"}},
                    ReasonCase{"Context", QSystemTrayIcon::Context, {"RButtonDown", "RButtonUp"}},
                    ReasonCase{"MiddleClick", QSystemTrayIcon::MiddleClick, {}}),
    RowName());

TEST_F(clsSysTrayTest, EveryMouseMessageOfTheTable) {
    tray.setDefaultDblClk(false);
    // Codes 513 to 518 raise the six events in this order, while 512 and 519 raise nothing, so
    // exactly six names are expected.
    for (int code : {513, 514, 515, 516, 517, 518, 512, 519})
        message(code);
    EXPECT_EQ(seen, QStringList({"LButtonDown", "LButtonUp", "LButtonDblClk", "RButtonDown", "RButtonUp",
                                 "RButtonDblClk"}));
}

struct HalfCase {
    const char* name;
    double pixels; // the message as the hook's x, in pixels
    QStringList events;
};

class HalfPixelTest : public clsSysTrayTest, public testing::WithParamInterface<HalfCase> {};

// The message is x over the twips per pixel, rounded to the nearest whole
// number with halves to even.
TEST_P(HalfPixelTest, RoundsHalvesToEven) {
    tray.setDefaultDblClk(false);
    // The hook divides x back by the twips per pixel and rounds it. 512.5 gives 512, which raises
    // nothing; 514.5 gives 514, LButtonUp; 515.5 and 516.5 both give 516, RButtonDown; 514.5001
    // gives 515, LButtonDblClk. Values of 1e300 and NaN raise nothing.
    tray.pichook_MouseMove(0, 0, GetParam().pixels * twipsPerPixelX(), 0);
    EXPECT_EQ(seen, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Halves, HalfPixelTest,
                         testing::Values(HalfCase{"BelowLeftDownStaysOff", 512.5, {}},
                                         HalfCase{"AboveLeftUpIsLeftUp", 514.5, {"LButtonUp"}},
                                         HalfCase{"AboveDoubleClickIsRightDown", 515.5, {"RButtonDown"}},
                                         HalfCase{"AboveRightDownIsRightDown", 516.5, {"RButtonDown"}},
                                         HalfCase{"JustAboveAHalfGoesUp", 514.5001, {"LButtonDblClk"}},
                                         HalfCase{"FarOutOfRange", 1e300, {}},
                                         HalfCase{"NotANumber", std::nan(""), {}}),
                         RowName());

TEST_F(clsSysTrayTest, AMessageDuringAnotherIsDropped) {
    // This handler raises a context activation while the trigger is still being handled. That
    // nested message is dropped, so only the trigger's two events are seen.
    QObject::connect(&tray, &clsSysTray::LButtonDown, &tray,
                     [this] { emit tray.NotifyIcon().activated(QSystemTrayIcon::Context); });
    emit tray.NotifyIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(seen, QStringList({"LButtonDown", "LButtonUp"}));
    emit tray.NotifyIcon().activated(QSystemTrayIcon::Context); // handled again once free
    EXPECT_EQ(seen.mid(2), QStringList({"RButtonDown", "RButtonUp"}));
}

// Without setSourceWindow there is no hook, so the record's hWnd stays 0 and an activation reaches
// no signal.
TEST_F(clsSysTrayTest, WithoutAHookMessagesReachNothing) {
    clsSysTray lone;
    bool heard = false;
    QObject::connect(&lone, &clsSysTray::LButtonUp, &lone, [&] { heard = true; });
    lone.IconInSysTray();
    EXPECT_EQ(lone.record().hWnd, 0u);
    emit lone.NotifyIcon().activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(heard);
}

TEST_F(clsSysTrayTest, TheRecordAndTheTip) {
    EXPECT_EQ(tray.record().cbSize, 88u);
    EXPECT_EQ(tray.record().uID, 1u);
    EXPECT_EQ(tray.record().uFlags, 7u);
    EXPECT_EQ(tray.record().uCallbackMessage, 512u);
    EXPECT_NE(tray.Icon(), 0);
    EXPECT_TRUE(tray.NotifyIcon().isVisible());

    // ToolTip keeps all seventy characters, but the tray icon shows only the first 63, and the
    // record's 64-entry szTip ends with a zero at index 63.
    const QString seventy = QString("0123456789").repeated(7);
    tray.setToolTip(seventy);
    EXPECT_EQ(tray.ToolTip(), seventy);
    EXPECT_EQ(tray.NotifyIcon().toolTip(), seventy.left(63));
    EXPECT_EQ(tray.record().szTip.size(), 64);
    EXPECT_EQ(tray.record().szTip.at(63), QChar(0));

    tray.RemoveFromSysTray();
    EXPECT_FALSE(tray.NotifyIcon().isVisible());
}

TEST_F(clsSysTrayTest, AnIconWithoutAPictureWaitsForOne) {
    clsSysTray fresh;
    fresh.setSourceWindow(window.get());
    // A fresh icon has no picture, so Icon() is 0 and IconInSysTray leaves it hidden. ChangeIcon
    // then shows it.
    EXPECT_EQ(fresh.Icon(), 0);
    fresh.IconInSysTray();
    EXPECT_FALSE(fresh.NotifyIcon().isVisible());
    fresh.ChangeIcon(programIcon());
    EXPECT_TRUE(fresh.NotifyIcon().isVisible());
}

TEST_F(clsSysTrayTest, TheTipIsTheCaptionOfAMinimisedWindow) {
    window->show();
    // While the window is shown, the tip leaves the window title alone. Once the window is
    // minimised, ChangeToolTip also makes the tip the title.
    tray.ChangeToolTip("shown");
    EXPECT_EQ(window->windowTitle(), "Owner");
    window->showMinimized();
    tray.ChangeToolTip("minimised");
    EXPECT_EQ(window->windowTitle(), "minimised");
}

TEST_F(clsSysTrayTest, DefaultDoubleClickBringsBackOrPutsAway) {
    // With the default on, a double-click on a minimised window shows it maximised, and a second
    // double-click hides and minimises it. With the default off, the window stays hidden. All
    // three calls still raise LButtonDblClk.
    window->showMinimized();
    tray.HandleDefaultDblClk();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_FALSE(window->isMinimized());

    tray.HandleDefaultDblClk();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());

    tray.setDefaultDblClk(false);
    tray.HandleDefaultDblClk();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(seen, QStringList({"LButtonDblClk", "LButtonDblClk", "LButtonDblClk"}));
}

TEST_F(clsSysTrayTest, MinToSysTrayHidesTheWindow) {
    window->show();
    tray.MinToSysTray();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tray.NotifyIcon().isVisible());
}

// The hook is a hidden child of the owner named pichook, and its address is the record's hWnd.
// Setting the same window again reuses that child instead of adding a second one.
TEST_F(clsSysTrayTest, ASecondHookOnTheSameWindowKeepsTheFirst) {
    QWidget* first = tray.pichook();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisibleTo(window.get()));
    EXPECT_EQ(tray.record().hWnd, reinterpret_cast<quintptr>(first));
    tray.setSourceWindow(window.get());
    EXPECT_EQ(tray.pichook(), first);
    EXPECT_EQ(window->findChildren<QWidget*>("pichook").size(), 1);
    EXPECT_EQ(tray.record().hWnd, reinterpret_cast<quintptr>(first));
}

} // namespace
