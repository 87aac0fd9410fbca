/*
 * Plays the panel's side of the StatusNotifierItem protocol for the tests. The constructor starts
 * the watcher on a thread of its own and publishes it there, and the other methods send D-Bus
 * messages to a registered item over a separate session-bus connection. menuEntries and openMenu
 * wait for their replies through call, while click and activate send and return at once. Each menu
 * request first asks the item for its Menu property through menuPath. The destructor stops the
 * thread, which deletes the watcher through deleteLater, and then drops the named connection.
 */
#include "StatusNotifierHost.h"

#include "fixtures/Wait.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
// Time allowed for one D-Bus reply; call gives waitUntil one second more, so the pending call's
// own timeout ends first.
constexpr int kCallMs = 5000;

// One level of a dbusmenu layout, (ia{sv}av): the entry, and its children
// read one level deep.
MenuEntry readEntry(const QDBusArgument& layout, QList<MenuEntry>* children) {
    // Every child must be read off the stream, even when children is null, or endArray and
    // endStructure would not find the stream at the end of the array.
    MenuEntry entry;
    layout.beginStructure();
    layout >> entry.id >> entry.properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        // Children are read with nullptr, so their own children are skipped and only one level
        // below the root is kept.
        if (children)
            children->append(readEntry(child.variant().value<QDBusArgument>(), nullptr));
    }
    layout.endArray();
    layout.endStructure();
    return entry;
}

} // namespace

StatusNotifierHost::StatusNotifierHost()
    : m_watcher(new StatusNotifierWatcher),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "korvuTestHost")) {
    // The watcher moves before the thread starts, and deleteLater on finished deletes it on that
    // thread once the destructor quits it.
    m_watcher->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_watcher, &QObject::deleteLater);
    m_thread.start();
    // BlockingQueuedConnection runs publish on the watcher's thread and waits for it, so m_running
    // is set before the constructor returns; the thread has to be running by then, or this would
    // never return.
    QMetaObject::invokeMethod(
        m_watcher, [this] { m_running = m_watcher->publish("korvuTestWatcher"); },
        Qt::BlockingQueuedConnection);
}

StatusNotifierHost::~StatusNotifierHost() {
    m_thread.quit();
    m_thread.wait();
    QDBusConnection::disconnectFromBus("korvuTestHost");
}

QDBusMessage StatusNotifierHost::call(const QDBusMessage& message) {
    // The item answers on this thread, so the wait keeps its events turning.
    const QDBusPendingCall pending = m_bus.asyncCall(message, kCallMs);
    waitUntil([&] { return pending.isFinished(); }, kCallMs + 1000);
    return pending.reply();
}

QString StatusNotifierHost::menuPath(const RegisteredItem& item) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(item.service, item.path, "org.freedesktop.DBus.Properties", "Get");
    get << kItemInterface << QStringLiteral("Menu");
    const QDBusMessage reply = call(get);
    // An error reply or a missing value gives an empty path, which menuEntries reads as "no menu".
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a variant, so the object path is unwrapped twice.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
}

std::optional<QList<MenuEntry>> StatusNotifierHost::menuEntries(const RegisteredItem& item) {
    const QString path = menuPath(item);
    if (path.isEmpty())
        return std::nullopt;
    QDBusMessage getLayout = QDBusMessage::createMethodCall(item.service, path, kMenuInterface, "GetLayout");
    // Parent id 0 is the menu's root, depth -1 asks for every level, and the empty list asks for
    // all properties.
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage reply = call(getLayout);
    // The reply carries the layout's revision and then the layout, so the layout is the second
    // argument.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return std::nullopt;
    QList<MenuEntry> entries;
    readEntry(reply.arguments().at(1).value<QDBusArgument>(), &entries);
    return entries;
}

bool StatusNotifierHost::openMenu(const RegisteredItem& item) {
    QDBusMessage aboutToShow =
        QDBusMessage::createMethodCall(item.service, menuPath(item), kMenuInterface, "AboutToShow");
    // Entry 0 is the root, so this opens the whole menu.
    aboutToShow << 0;
    return call(aboutToShow).type() == QDBusMessage::ReplyMessage;
}

// Clicks go out without waiting for an answer, as hosts send them: the item
// acts on them in its own time.
bool StatusNotifierHost::click(const RegisteredItem& item, int entryId) {
    QDBusMessage event =
        QDBusMessage::createMethodCall(item.service, menuPath(item), kMenuInterface, "Event");
    // Event takes the entry id, the event name, a variant of data (an empty string here) and a
    // timestamp (0).
    event << entryId << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString())) << 0u;
    return m_bus.send(event);
}

bool StatusNotifierHost::activate(const RegisteredItem& item) {
    QDBusMessage activate =
        QDBusMessage::createMethodCall(item.service, item.path, kItemInterface, "Activate");
    // Activate takes a screen position; 10, 10 stands for where the click fell.
    activate << 10 << 10;
    return m_bus.send(activate);
}

QString captionOf(const MenuEntry& entry) {
    // A separator has no label, so it gets the "-" that trayCaptions also uses.
    if (entry.properties.value("type").toString() == QLatin1String("separator"))
        return QStringLiteral("-");
    return entry.properties.value("label").toString();
}
