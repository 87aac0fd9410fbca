/*
 * Files members under their nick and folded nick, and list items under three forms of the text
 * they show, all in one table of slots keyed by text. Each lookup is answered with the first value
 * of one group in a slot. Forms that are the same text share one slot, and a slot emptied by
 * unfiling is dropped. Unfiling works the forms out again, so it needs the very nick or text that
 * was filed.
 */
#include "chatroom/NickIndex.h"

namespace {

constexpr QStringView kRanks = u"~&@%+";
constexpr QStringView Modes = u"@+";

} // namespace

bool NickIndex::Slot::empty() const {
    return members.empty() && itemsWithoutRanks.empty() && itemsWithoutModes.empty() &&
           foldedMembers.empty() && foldedItems.empty();
}

// A missing slot is ignored, and a slot left with nothing in any of its five groups is erased from
// the table.
template <class Group, class T> void NickIndex::unfile(QStringView key, Group Slot::*group, T* value) {
    Slot* slot = m_slots.find(key);
    if (!slot)
        return;
    (slot->*group).erase(value);
    if (slot->empty())
        m_slots.erase(key);
}

// Forms of one text are mostly that text: its slot is looked up once.
void NickIndex::fileMember(RoomMember* member) {
    fileMemberIn(m_slots.obtain(member->entry.Nick), member);
}

NickIndex::Slot& NickIndex::fileMemberIn(Slot& slot, RoomMember* member) {
    const QString& nick = member->entry.Nick;
    slot.members.insert(member);
    QString spare;
    const QStringView folded = foldedNick(nick, spare);
    // A folded view that starts at the nick's own buffer means folding left the nick as it was, so
    // the exact slot already in hand serves again.
    Slot& foldedSlot = folded.data() == nick.data() ? slot : m_slots.obtain(folded);
    foldedSlot.foldedMembers.insert(member);
    return foldedSlot;
}

void NickIndex::unfileMember(RoomMember* member) {
    const QString& nick = member->entry.Nick;
    unfile(nick, &Slot::members, member);
    unfile(foldedNick(nick), &Slot::foldedMembers, member);
}

void NickIndex::fileItem(Item* item, const QString& text) {
    QString spare[3];
    // For example, "@Bob" is filed as "Bob" without ranks, "Bob" without modes and "bob" folded,
    // so it uses two slots. "%Bob" keeps "%Bob" without modes, as only "@" and "+" go.
    const QStringView bare = textWithout(text, kRanks, spare[0]);
    const QStringView stripped = textWithout(text, Modes, spare[1]);
    const QStringView folded = foldedNick(stripped, spare[2]);
    Slot& bareSlot = m_slots.obtain(bare);
    bareSlot.itemsWithoutRanks.insert(item);
    Slot& strippedSlot = stripped == bare ? bareSlot : m_slots.obtain(stripped);
    strippedSlot.itemsWithoutModes.insert(item);
    (folded == stripped ? strippedSlot : m_slots.obtain(folded)).foldedItems.insert(item);
}

void NickIndex::fileArrival(RoomMember* member, Item* item) {
    Slot& slot = m_slots.obtain(member->entry.Nick);
    slot.itemsWithoutRanks.insert(item);
    slot.itemsWithoutModes.insert(item);
    // fileMemberIn hands back the folded nick's slot, which is also where the item's folded form
    // belongs.
    fileMemberIn(slot, member).foldedItems.insert(item);
}

void NickIndex::unfileItem(Item* item, const QString& text) {
    QString spare[3];
    const QStringView stripped = textWithout(text, Modes, spare[0]);
    unfile(textWithout(text, kRanks, spare[1]), &Slot::itemsWithoutRanks, item);
    unfile(stripped, &Slot::itemsWithoutModes, item);
    unfile(foldedNick(stripped, spare[2]), &Slot::foldedItems, item);
}

RoomMember* NickIndex::firstMember(const QString& nick) const {
    const Slot* slot = m_slots.find(nick);
    return slot ? slot->members.first() : nullptr;
}

RoomMember* NickIndex::firstMemberIgnoringCase(const QString& nick) const {
    const Slot* slot = m_slots.find(foldedNick(nick));
    return slot ? slot->foldedMembers.first() : nullptr;
}

NickIndex::Item* NickIndex::firstItem(ItemNick form, const QString& nick) const {
    // Only the case-blind form looks under the folded key; the other two look under the nick as
    // given.
    const Slot* slot = m_slots.find(form == ItemNick::WithoutModesIgnoringCase ? foldedNick(nick) : nick);
    if (!slot)
        return nullptr;
    switch (form) {
    case ItemNick::WithoutRanks:
        return slot->itemsWithoutRanks.first();
    case ItemNick::WithoutModes:
        return slot->itemsWithoutModes.first();
    case ItemNick::WithoutModesIgnoringCase:
        return slot->foldedItems.first();
    }
    return nullptr;
}

void NickIndex::clear() {
    m_slots.clear();
}
