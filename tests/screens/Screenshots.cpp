// Writes PNGs of the windows for review. Run under Xvfb (scripts/screenshot):
// the room window with a conversation, coloured text, smiley pictures and the
// nick list, at its smallest, larger and with its Home tab, a conversation
// window, then the groups of pictures that the other
// files of this folder add. With --dark the desktop's palette is a dark one.
#include "screens/Shots.h"

#include "account/Login.h"
#include "chatroom/Channel.h"
#include "chatroom/RegisterWindows.h"
#include "chatroom/RoomDesign.h"
#include "fixtures/DesktopPalettes.h"
#include "platform/EventPump.h"
#include "platform/ScreenFonts.h"
#include "platform/WebBrowser.h"
#include "platform/WebEngineProcess.h"
#include "support/ColouredText.h"
#include "support/Globals.h"
#include "support/QueryWindow.h"
#include "support/WebAddresses.h"
#include "support/WindowTables.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Function-local so that Shots::add, called while other files initialise their namespace-scope
// constants, finds the map built whatever order those files start in; the multimap lets several
// groups share one order.
std::multimap<int, Shots::Draw>& groups() {
    static std::multimap<int, Shots::Draw> all;
    return all;
}

// Plays a scripted session as a server would send it: our join, the topic and its setter, the
// names list with ranks, another join, messages with colour, bold and underline codes, an action,
// a nick change, a mode and a quit, then leaves text in the input box; MyNick is set before the
// first line is read.
void fillRoom(Channel& room) {
    G().MyNick = QStringLiteral("tazmir");
    Shots::feed(room, ":tazmir!t@h JOIN :#Korvu");
    Shots::feed(room, ":irc.local 332 tazmir #Korvu :Welcome to the " + Chr3 + "12Korvu" + Chr3 + " room :)");
    Shots::feed(room, ":irc.local 333 tazmir #Korvu alice 1765350000");
    Shots::feed(room, ":irc.local 353 tazmir = #Korvu :@alice %bob +carol dave erin frank tazmir");
    Shots::feed(room, ":greta!g@h JOIN :#Korvu");
    Shots::feed(room, ":alice!a@h PRIVMSG #Korvu :Hello everyone :D");
    Shots::feed(room, ":carol!c@h PRIVMSG #Korvu :" + Chr3 + "4red, " + Chr3 + "3green" + Chr3 + " and " +
                          Chr2 + "bold" + Chr2 + " and " + Chr31 + "underlined" + Chr31 + " text ;)");
    Shots::feed(room, ":dave!d@h PRIVMSG #Korvu :" + Chr1 + "ACTION waves at everybody" + Chr1);
    Shots::feed(room, ":erin!e@h NICK :erin_away");
    Shots::feed(room, ":alice!a@h MODE #Korvu +v greta");
    Shots::feed(room, ":frank!f@h PRIVMSG #Korvu :anyone up for coffee? ~o) or a beer (beer)");
    Shots::feed(room, ":bob!b@h QUIT :Quit: see you :((");
    room.DataOut->setText(QStringLiteral("typing a reply..."));
}

// The private message makes the room open a conversation window with alice, found by her nick;
// null when none was found, and main then skips that picture.
QWidget* fillConversation(Channel& room) {
    Shots::feed(room, ":alice!alice@host.example PRIVMSG tazmir :hi there! how are you? :)");
    QueryWindow* window = queryAt(FindQueryIndex(QStringLiteral("alice")));
    if (!window)
        return nullptr;
    window->PutText(QStringLiteral("alice"), Chr1 + QStringLiteral("ACTION smiles") + Chr1);
    PutColouredText(window->DataInPane(),
                    Chr3 + QStringLiteral("4<tazmir> ") + Chr3 + QStringLiteral("1 fine, thanks :D"));
    return qobject_cast<QWidget*>(window->object());
}

} // namespace

// interpret is handed a copy, so whatever it does to its argument leaves line as it was.
void Shots::feed(Channel& room, const QString& line) {
    QString copy = line;
    room.interpret(copy);
}

// A fixed twenty rounds of events, with no condition checked, for layout and painting to catch up.
void Shots::settle() {
    for (int k = 0; k < 20; ++k)
        DoEvents();
}

namespace {

// A shown web pane draws in a window of its own, which a widget's own grab
// leaves out.
bool showsWebView(QWidget& widget) {
    // Looks through the widget's children and at the widget itself; only panes that have a view
    // and are visible count.
    QList<WebBrowser*> panes = widget.findChildren<WebBrowser*>();
    if (auto* pane = qobject_cast<WebBrowser*>(&widget))
        panes << pane;
    return std::any_of(panes.cbegin(), panes.cend(),
                       [](const WebBrowser* pane) { return pane->hasView() && pane->isVisible(); });
}

} // namespace

// With a web view in it, the picture comes from the screen.
QPixmap Shots::shown(QWidget& widget) {
    QScreen* screen = widget.screen();
    if (!showsWebView(widget) || !screen)
        return widget.grab();
    // grabWindow with window 0 takes the screen, so the widget's global position is made relative
    // to the screen's top-left corner; a null grab falls back to the widget's own picture.
    const QPoint at = widget.mapToGlobal(QPoint()) - screen->geometry().topLeft();
    const QPixmap shot = screen->grabWindow(0, at.x(), at.y(), widget.width(), widget.height());
    return shot.isNull() ? widget.grab() : shot;
}

bool Shots::save(QWidget& window, const QString& path) {
    // Raised, activated and settled first so the picture shows the window in front and drawn; the
    // printed line reports each file.
    window.raise();
    window.activateWindow();
    settle();
    const bool ok = shown(window).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Woken by each event, until the pane shows more than one colour, at most 30 s.
void Shots::waitUntilDrawn(WebBrowser& pane) {
    const QDeadlineTimer deadline(30000);
    // The 50 ms timer wakes the wait below when nothing else happens, so the deadline is noticed;
    // the pane counts as drawn when idle and titled with the top middle pixel unlike the
    // bottom-left one, e.g. for 800 by 600 the pixels at (400,10) and (10,590).
    QTimer tick;
    tick.start(50);
    const auto drawn = [&] {
        const QImage image = shown(pane).toImage();
        return !pane.busy() && !pane.locationName().isEmpty() && !image.isNull() &&
               image.pixel(image.width() / 2, 10) != image.pixel(10, image.height() - 10);
    };
    while (!drawn() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool Shots::add(int order, Draw draw) {
    // Returns true only so a namespace-scope constant can hold the call, as the pickers' file does
    // with order 30.
    groups().emplace(order, std::move(draw));
    return true;
}

int main(int argc, char** argv) {
    // Settings and runtime folders point into a temporary folder, removed when main returns,
    // before anything reads them.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", settings.path().toUtf8()); // never mistaken for a running program
    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TazmirKorvuScreens"));
    installFontStandIns();
    registerWindows();
    QStringList arguments = QApplication::arguments().mid(1);
    // --dark is taken out wherever it stands, so the first argument left names the output folder;
    // docs when none is left.
    if (arguments.removeAll(QStringLiteral("--dark")) > 0)
        useDesktopPalette(darkDesktopPalette());
    const QDir folder(arguments.isEmpty() ? QStringLiteral("docs") : arguments.first());
    QDir().mkpath(folder.path());

    bool ok = true;
    // Groups below order 0 run before the room is filled; the call stands before && ok, so a
    // failed group never stops later ones.
    for (auto group = groups().begin(); group != groups().lower_bound(0); ++group)
        ok = group->second(folder) && ok;

    Login::form().Text1->setText(QStringLiteral("tazmir"));
    Channel& room = Channel::form();
    room.move(20, 20);
    room.show();
    fillRoom(room);
    room.setOuterSize(RoomDesign::kMinWidth, RoomDesign::kMinHeight);
    ok = Shots::save(room, folder.filePath(QStringLiteral("room-window.png"))) && ok;
    room.setOuterSize(16500, 11000);
    ok = Shots::save(room, folder.filePath(QStringLiteral("room-window-large.png"))) && ok;
    // Tab 0 holds the Home pane; its page is waited for before the picture, then tab 1 and the
    // smallest size return for the conversation picture.
    room.Home->Navigate(WebAddresses::Home);
    room.TBar->setCurrentIndex(0);
    Shots::waitUntilDrawn(*room.Home);
    ok = Shots::save(room, folder.filePath(QStringLiteral("room-window-home.png"))) && ok;
    room.TBar->setCurrentIndex(1);
    room.setOuterSize(RoomDesign::kMinWidth, RoomDesign::kMinHeight);

    if (QWidget* conversation = fillConversation(room)) {
        conversation->move(860, 60);
        conversation->show();
        ok = Shots::save(*conversation, folder.filePath(QStringLiteral("conversation-window.png"))) && ok;
    }
    for (auto group = groups().lower_bound(0); group != groups().end(); ++group)
        ok = group->second(folder) && ok;
    // Exit code 1 when any picture could not be written.
    return ok ? 0 : 1;
}
