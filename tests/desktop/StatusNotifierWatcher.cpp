/*
 * Answers items' registrations on the session bus and keeps them in a list behind a mutex, since
 * registrations arrive on the watcher's thread while the tests read items() from theirs. Each
 * registration is announced with its service and path joined into one string.
 */
#include "StatusNotifierWatcher.h"

#include <QMutexLocker>

bool StatusNotifierWatcher::publish(const QString& connectionName) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    // The object is registered before the service name is taken, so a caller that finds the name
    // also finds the object; any failure makes publish return false.
    return bus.isConnected() &&
           bus.registerObject("/StatusNotifierWatcher", this, QDBusConnection::ExportAllContents) &&
           bus.registerService("org.kde.StatusNotifierWatcher");
}

QStringList StatusNotifierWatcher::RegisteredStatusNotifierItems() const {
    QStringList listed;
    for (const RegisteredItem& item : items())
        listed << item.service + item.path;
    return listed;
}

QList<RegisteredItem> StatusNotifierWatcher::items() const {
    const QMutexLocker locked(&m_lock);
    return m_items;
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& serviceOrPath,
                                                       const QDBusMessage& message) {
    // A leading "/" marks an object path, whose owner is the caller's bus name taken from the
    // message; anything else is a bus name with the default item path.
    const bool isPath = serviceOrPath.startsWith('/');
    const RegisteredItem item{isPath ? message.service() : serviceOrPath,
                              isPath ? serviceOrPath : QStringLiteral("/StatusNotifierItem")};
    {
        // The lock covers only the append, so the signal is not emitted while it is held.
        const QMutexLocker locked(&m_lock);
        m_items << item;
    }
    emit StatusNotifierItemRegistered(item.service + item.path);
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString&) {
    emit StatusNotifierHostRegistered();
}
