#include "platform/NotificationArea.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QStringList>

namespace {
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A watcher that hangs must not freeze the program for D-Bus's default 25 s.
constexpr int kWatcherTimeoutMs = 1000;
} // namespace

// Which bus name an item has depends on Qt's version (a name of its own, or its
// connection's unique name), so the item is recognised by the process that owns
// the name the watcher lists, "name" or "name/path".
bool trayIconOnStatusNotifierHost() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon || !daemon->isServiceRegistered(kWatcher).value())
        return false;
    QDBusInterface watcher(kWatcher, kWatcherPath, kWatcher, bus);
    watcher.setTimeout(kWatcherTimeoutMs);
    const QStringList items = watcher.property("RegisteredStatusNotifierItems").toStringList();
    const auto ours = static_cast<uint>(QCoreApplication::applicationPid());
    for (const QString& item : items) {
        const QString name = item.section(QLatin1Char('/'), 0, 0);
        if (name.isEmpty())
            continue;
        const QDBusReply<uint> owner = daemon->servicePid(name);
        if (owner.isValid() && owner.value() == ours)
            return true;
    }
    return false;
}
