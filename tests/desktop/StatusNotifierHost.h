// A notification area as a desktop panel with StatusNotifierItems has it: the
// watcher (in a thread of its own) and the host's side of a click, sent to the
// item over D-Bus as such a panel sends it: the menu's layout read, the menu
// opened, an entry clicked, the icon activated.
#pragma once

#include "StatusNotifierWatcher.h"

#include <QDBusConnection>
#include <QThread>
#include <QVariantMap>
#include <optional>

struct MenuEntry {
    int id;
    QVariantMap properties; // "label", "type" ("separator"), "enabled", ...
};

class StatusNotifierHost {
public:
    StatusNotifierHost();
    ~StatusNotifierHost();
    bool isRunning() const { return m_running; }

    int itemCount() const { return m_watcher->items().size(); }
    RegisteredItem lastItem() const { return m_watcher->items().constLast(); }

    // The top level of the item's menu as the host reads it; nothing when the
    // item or its menu does not answer.
    std::optional<QList<MenuEntry>> menuEntries(const RegisteredItem& item);
    // The host opens the menu (AboutToShow), and a person chooses an entry.
    bool openMenu(const RegisteredItem& item);
    bool click(const RegisteredItem& item, int entryId);
    // A left click on the icon, as such a host reports it.
    bool activate(const RegisteredItem& item);

private:
    QDBusMessage call(const QDBusMessage& message);
    QString menuPath(const RegisteredItem& item);

    QThread m_thread;
    StatusNotifierWatcher* m_watcher;
    QDBusConnection m_bus;
    bool m_running = false;
};

// An entry's caption as the menu shows it ("-" for a separator).
QString captionOf(const MenuEntry& entry);
