// The tray icon on the two kinds of notification area a Linux desktop has: a
// StatusNotifierItem host on the session bus, which draws the icon and its menu
// itself and only activates the icon, and an XEmbed tray, which embeds the
// icon's window and passes every click on. Qt picks the kind once per process,
// at the first icon, so CTest runs each suite in a process of its own.
#include "StatusNotifierHost.h"
#include "account/Login.h"
#include "chatroom/Channel.h"
#include "fixtures/ChildProcess.h"
#include "fixtures/ClientFixture.h"
#include "fixtures/Wait.h"
#include "widgets/clsSysTray.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWindow>
#include <cstring>
#include <memory>

namespace {

// The first suite claims the process's kind of notification area; a suite of
// the other kind then skips.
bool claimKind(const char* kind) {
    static const char* claimed = nullptr;
    if (!claimed)
        claimed = kind;
    return std::strcmp(claimed, kind) == 0;
}

// The room's tray entries as a menu shows them; a D-Bus menu marks the
// shortcut letter with "_" where Qt's menus have "&".
QStringList trayCaptions(const QString& mark = "&") {
    QStringList captions;
    for (QAction* entry : Channel::form().mnu_systray->actions())
        captions << (entry->isSeparator() ? "-" : QString(entry->text()).replace("&", mark));
    return captions;
}

QStringList captionsOf(const QMenu& menu) {
    QStringList captions;
    for (QAction* entry : menu.actions())
        captions << (entry->isSeparator() ? "-" : entry->text());
    return captions;
}

bool roomShown() {
    return Channel::loaded() && Channel::loaded()->isVisible();
}

class StatusNotifierHostTest : public ClientTest {
protected:
    static void SetUpTestSuite() {
        if (claimKind("StatusNotifierItem"))
            host = new StatusNotifierHost;
    }
    static void TearDownTestSuite() {
        delete host;
        host = nullptr;
    }
    void SetUp() override {
        if (!host)
            GTEST_SKIP() << "this process met an XEmbed tray first";
        ClientTest::SetUp();
        ASSERT_TRUE(host->isRunning());
    }

    // The sign-in window makes its icon at load; the item it registers.
    std::optional<RegisteredItem> loadSignInWindow() {
        const int before = host->itemCount();
        Login::form();
        if (!waitUntil([&] { return host->itemCount() > before; }))
            return std::nullopt;
        return host->lastItem();
    }

    static inline StatusNotifierHost* host = nullptr;
};

// Such a host reads the menu when the item arrives and shows that copy at the
// first right click, after telling the item it opens it: the copy is whole.
TEST_F(StatusNotifierHostTest, TheMenuIsWholeAtTheFirstRightClick) {
    const std::optional<RegisteredItem> item = loadSignInWindow();
    ASSERT_TRUE(item);
    const std::optional<QList<MenuEntry>> entries = host->menuEntries(*item);
    ASSERT_TRUE(entries);
    QStringList captions;
    for (const MenuEntry& entry : *entries)
        captions << captionOf(entry);
    const qsizetype showRoom = captions.indexOf("_Show ChatRoom");
    ASSERT_GE(showRoom, 0) << captions.join('|').toStdString();
    EXPECT_EQ(Channel::loaded(), nullptr);

    ASSERT_TRUE(host->openMenu(*item));
    ASSERT_TRUE(host->click(*item, entries->at(showRoom).id));
    EXPECT_TRUE(waitUntil(roomShown));
    EXPECT_EQ(captions, trayCaptions("_"));
}

// Such a host reports one activation per click and never a double click: an
// activation does what a double click does, so the icon alone brings the
// windows back.
TEST_F(StatusNotifierHostTest, AnActivationDoesWhatADoubleClickDoes) {
    const std::optional<RegisteredItem> item = loadSignInWindow();
    ASSERT_TRUE(item);
    Login& login = *Login::loaded();
    login.show();

    ASSERT_TRUE(host->activate(*item));
    EXPECT_TRUE(waitUntil(roomShown));
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(login.isMinimized());

    ASSERT_TRUE(host->activate(*item));
    EXPECT_TRUE(waitUntil([&] { return login.isVisible(); }));
    EXPECT_TRUE(login.isMaximized());
}

// trayer: a panel at the top edge, 32 pixels high, that embeds icons.
class XEmbedTrayTest : public ClientTest {
protected:
    static constexpr int kTrayHeight = 32;

    static void SetUpTestSuite() {
        if (!claimKind("XEmbed"))
            return;
        folder = std::make_unique<QTemporaryDir>();
        tray = std::make_unique<ChildProcess>();
        tray->start({{findSystemProgram("trayer"), "--edge", "top", "--align", "left", "--widthtype",
                      "request", "--height", QString::number(kTrayHeight)},
                     folder->path(),
                     QDir(folder->path()).filePath("trayer.log"),
                     {}});
    }
    static void TearDownTestSuite() {
        tray.reset();
        folder.reset();
    }
    void SetUp() override {
        if (!tray)
            GTEST_SKIP() << "this process met a StatusNotifierItem host first";
        ClientTest::SetUp();
        ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty());
        ASSERT_TRUE(waitUntil(QSystemTrayIcon::isSystemTrayAvailable)) << tray->output().toStdString();
    }

    // The sign-in window's icon, once the tray has embedded and shown it: its
    // centre. Qt's window for the icon shows only when the tray maps it.
    std::optional<QPoint> embeddedIcon() {
        const QSystemTrayIcon& icon = Login::form().gSysTray->NotifyIcon();
        const auto shownInTray = [&] {
            const QWidget* window = iconWindow();
            return window && window->windowHandle() && window->windowHandle()->isExposed() &&
                   !icon.geometry().isEmpty() && icon.geometry().bottom() < kTrayHeight;
        };
        if (!waitUntil(shownInTray))
            return std::nullopt;
        return icon.geometry().center();
    }
    static const QWidget* iconWindow() {
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (qstrcmp(window->metaObject()->className(), "QSystemTrayIconSys") == 0)
                return window;
        return nullptr;
    }

    // A person's clicks there, through the X server.
    static bool clickAt(const QPoint& at, const QStringList& clicks) {
        return QProcess::execute("xdotool", QStringList{"mousemove", QString::number(at.x()),
                                                        QString::number(at.y()), "click"} +
                                                clicks) == 0;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<ChildProcess> tray;
};

// The tray passes every click on: a single left click is only the button going
// down and up, the right button opens the icon's whole menu, and a double click
// puts the sign-in window away and shows the room.
TEST_F(XEmbedTrayTest, TheIconAsAPersonUsesIt) {
    const std::optional<QPoint> icon = embeddedIcon();
    ASSERT_TRUE(icon);
    Login& login = *Login::loaded();
    login.show();
    bool leftUp = false;
    QObject::connect(login.gSysTray, &clsSysTray::LButtonUp, [&] { leftUp = true; });

    ASSERT_TRUE(clickAt(*icon, {"1"}));
    ASSERT_TRUE(waitUntil([&] { return leftUp; }));
    EXPECT_EQ(Channel::loaded(), nullptr);
    EXPECT_TRUE(login.isVisible());

    // The other button also keeps the next left click from pairing with this one.
    QMenu* menu = login.gSysTray->NotifyIcon().contextMenu();
    ASSERT_TRUE(clickAt(*icon, {"3"}));
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
    EXPECT_EQ(captionsOf(*menu), trayCaptions());
    EXPECT_FALSE(Channel::form().mnu_systray->isVisible());
    menu->hide();

    ASSERT_TRUE(clickAt(*icon, {"--repeat", "2", "--delay", "50", "1"}));
    EXPECT_TRUE(waitUntil(roomShown));
    EXPECT_FALSE(login.isVisible());
}

} // namespace
