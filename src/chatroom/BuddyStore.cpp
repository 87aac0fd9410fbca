#include "chatroom/BuddyStore.h"

#include "support/Settings.h"

namespace {

const QString kApp = QStringLiteral("Listsetup");
const QString kSection = QStringLiteral("Sect");
const QString kCountKey = QStringLiteral("boty1");

QString entryKey(int index) {
    return kCountKey + QString::number(index);
}

} // namespace

// A missing or non-numeric count is an empty list. A count larger than the
// entries stored (a hand-edited file) loads the entries there are. The store is
// read once, however long the list.
QStringList loadBuddies() {
    const ProfileSection stored = getAllSettings(kApp, kSection);
    qint32 count = 0;
    convertSetting(stored.value(kCountKey).value_or(QString()), count);
    QStringList nicks;
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> nick = stored.value(entryKey(i));
        if (!nick)
            break;
        nicks << *nick;
    }
    return nicks;
}

// The entries, then the count, in one replace of the store.
void saveBuddies(const QStringList& nicks) {
    ProfileEntries entries;
    entries.reserve(nicks.size() + 1);
    for (int i = 0; i < nicks.size(); ++i)
        entries.append({entryKey(i), nicks[i]});
    entries.append({kCountKey, QString::number(nicks.size())});
    saveSettings(kApp, kSection, entries);
}
