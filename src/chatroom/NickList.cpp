#include "chatroom/NickList.h"

namespace {

constexpr QStringView kRanks = u"~&@%+";

// Sets the entry's flags from every rank character of name ("~", "&" and "@"
// mark an operator, "%" a half-operator, "+" a voice) and returns how many of
// them lead the name, or -1 when one stands further in.
qsizetype takeRanks(const QString& name, NickEntry& entry) {
    qsizetype leading = 0;
    bool inside = false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        switch (name[k].unicode()) {
        case u'~':
        case u'&':
        case u'@':
            entry.Op = true;
            break;
        case u'%':
            entry.Helper = true;
            break;
        case u'+':
            entry.Voice = true;
            break;
        default:
            continue;
        }
        if (k == leading)
            ++leading;
        else
            inside = true;
    }
    return inside ? -1 : leading;
}

// The item's text for an entry made from name: mostly the name as it came, and
// then the two share it.
QString itemTextFor(const QString& name, const NickEntry& entry) {
    const QStringView prefix = rankPrefix(entry);
    const bool asItCame = name.size() == prefix.size() + entry.Nick.size() && name.startsWith(prefix) &&
                          QStringView(name).sliced(prefix.size()) == entry.Nick;
    return asItCame ? name : NickWithPrefix(entry);
}

} // namespace

bool NickList::add(const QString& name) {
    NickEntry entry;
    const qsizetype leading = takeRanks(name, entry);
    QString spare;
    const QStringView nick =
        leading >= 0 ? QStringView(name).sliced(leading) : textWithout(name, kRanks, spare);
    // A name of prefixes alone would leave an entry that nothing could remove.
    if (nick.isEmpty())
        return false;
    entry.Nick = nick.size() == name.size() ? name : nick.toString();
    NickListModel::Item* item = m_model.add(itemTextFor(name, entry));
    m_index.fileArrival(m_members.insertLater(RoomMember{m_nextId++, std::move(entry)}), item);
    return true;
}

void NickList::list(const NickEntry& entry) {
    const QString text = NickWithPrefix(entry);
    m_index.fileItem(m_model.add(text), text);
}

void NickList::unlist(NickListModel::Item* item) {
    const int row = m_model.rowOf(*item);
    m_index.unfileItem(item, m_model.textOf(*item));
    m_model.removeAt(row);
}

bool NickList::remove(const QString& nick) {
    RoomMember* member = m_index.firstMember(nick);
    if (!member)
        return false;
    m_index.unfileMember(member);
    m_members.erase(*member);
    NickListModel::Item* item = m_index.firstItem(ItemNick::WithoutRanks, nick);
    if (!item)
        return false;
    unlist(item);
    return true;
}

bool NickList::rename(const QString& oldNick, const QString& newNick) {
    // As with a name of prefixes alone, an empty nick could never be removed.
    if (newNick.isEmpty())
        return false;
    RoomMember* member = m_index.firstMemberIgnoringCase(oldNick);
    if (member) {
        m_index.unfileMember(member);
        member->entry.Nick = newNick;
        m_index.fileMember(member);
    }
    NickListModel::Item* item = m_index.firstItem(ItemNick::WithoutModesIgnoringCase, oldNick);
    if (!item)
        return false;
    // An item whose entry is gone keeps its text: there is no entry to show.
    if (member) {
        const QString text = NickWithPrefix(member->entry);
        m_index.unfileItem(item, m_model.textOf(*item));
        m_model.replaceTextAt(m_model.rowOf(*item), text);
        m_index.fileItem(item, text);
    }
    return true;
}

void NickList::SetFlag(const QString& nick, bool NickEntry::*flag, bool value) {
    RoomMember* member = m_index.firstMember(nick);
    if (member)
        member->entry.*flag = value;
    NickListModel::Item* item = m_index.firstItem(ItemNick::WithoutModes, nick);
    if (!item || !member)
        return;
    unlist(item);
    list(member->entry);
}

bool NickList::FlagOf(const QString& nick, bool NickEntry::*flag) const {
    const RoomMember* member = m_index.firstMemberIgnoringCase(nick);
    return member ? member->entry.*flag : false;
}

bool NickList::InChannel(const QString& nick) const {
    return m_index.firstMemberIgnoringCase(nick) != nullptr;
}

QString NickList::GetNick(int index) const {
    return index >= 1 && index <= NickCount() ? m_members.at(index - 1).entry.Nick : QString();
}

void NickList::clear() {
    m_index.clear();
    m_members.clear();
    m_model.clear();
}
