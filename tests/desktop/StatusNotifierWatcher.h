// The session bus's StatusNotifierWatcher, with a host registered, as a desktop
// panel that shows StatusNotifierItems runs it: items register with it, and it
// lists them. It lives in a thread of its own, so that the program's blocking
// calls to it (Qt asks it whether a host is there) are answered while the
// program's thread waits.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QStringList>

struct RegisteredItem {
    QString service; // the bus name that owns the item
    QString path;    // the item's object path
};

class StatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
public:
    // Takes the watcher's name on the session bus, over a connection of its own.
    bool publish(const QString& connectionName);

    QStringList RegisteredStatusNotifierItems() const;
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }

    // Read from the tests' thread.
    QList<RegisteredItem> items() const;

public slots:
    // An item names its bus name, or its object path on the caller's connection.
    void RegisterStatusNotifierItem(const QString& serviceOrPath, const QDBusMessage& message);
    void RegisterStatusNotifierHost(const QString& service);

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    mutable QMutex m_lock;
    QList<RegisteredItem> m_items;
};
