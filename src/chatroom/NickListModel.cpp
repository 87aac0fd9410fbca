/*
 * Presents the nick list to Qt views as a flat one-column model over a ranked set ordered by
 * ByPlace, so rows are ranks. Rewritten texts sit in a hash keyed by item address and leave sort
 * keys untouched. Outside a batch each change is signalled as it happens. Inside one, added items
 * wait to be sorted, and one reset covers everything.
 */
#include "chatroom/NickListModel.h"

#include "support/NickEntry.h"

#include <algorithm>

namespace {

// Each ASCII unit's place after folding A-Z to a-z, so "B" and "b" share a place and "@" maps to
// 1.
constexpr std::array<char16_t, 128> kAsciiPlaces = [] {
    std::array<char16_t, 128> places{};
    for (char16_t c = 0; c < 128; ++c)
        places[c] =
            NickListModel::placeUnit(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c);
    return places;
}();

} // namespace

NickListModel::NickListModel(QObject* parent) : QAbstractListModel(parent) {}

Q_ALWAYS_INLINE char16_t NickListModel::placedUnitAt(QStringView key, qsizetype k) {
    const char16_t c = key[k].unicode();
    return c < kAsciiPlaces.size() ? kAsciiPlaces[c] : placeUnit(foldedWideUnitAt(key, k));
}

QModelIndex NickListModel::index(int row, int column, const QModelIndex& parent) const {
    return row >= 0 && row < count() && column == 0 && !parent.isValid() ? createIndex(row, column)
                                                                         : QModelIndex();
}

int NickListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant NickListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return QVariant();
    return textOf(m_items.at(index.row()));
}

// The keys folded unit by unit, each rank character in its rank's place; equal
// units outside surrogate pairs fold alike, so only where they differ are they
// folded. Folding keeps the length of a text, so the keys' lengths compare as
// their folded forms' do.
bool NickListModel::ByPlace::operator()(const Item& a, const Item& b) const {
    // For example, "@Zed" precedes "+amy" because "@" places 1 and "+" places 2. "Al" precedes
    // "Alan" on length. "Bob" and "bob" tie on everything but seq, so the one added first comes
    // first.
    const qsizetype common = std::min(a.key.size(), b.key.size());
    const QChar* x = a.key.constData();
    const QChar* y = b.key.constData();
    for (qsizetype k = 0; k < common; ++k) {
        if (x[k] == y[k] && !x[k].isSurrogate())
            continue;
        const char16_t p = placedUnitAt(a.key, k), q = placedUnitAt(b.key, k);
        if (p != q)
            return p < q;
    }
    if (a.key.size() != b.key.size())
        return a.key.size() < b.key.size();
    return a.seq < b.seq;
}

NickListModel::ByPlace::Head NickListModel::ByPlace::headOf(const Item& item) {
    Head head{};
    const qsizetype units = std::min<qsizetype>(item.key.size(), 4 * head.size());
    for (qsizetype k = 0; k < units; ++k)
        head[k / 4] |= std::uint64_t{placedUnitAt(item.key, k)} << (16 * (3 - k % 4));
    return head;
}

NickListModel::Item* NickListModel::add(const QString& text) {
    Item item{text, m_nextSeq++};
    // Within a batch the item waits unsorted and no rows are announced; the reset in endBatch
    // covers it.
    if (!telling())
        return m_items.insertLater(std::move(item));
    // Its rank before insertion is the row it will take, and the view must be told that row
    // beforehand.
    const int row = m_items.rankOf(item);
    beginInsertRows(QModelIndex(), row, row);
    Item* added = m_items.insert(std::move(item));
    endInsertRows();
    return added;
}

int NickListModel::rowOf(const Item& item) const {
    return m_items.rankOf(item);
}

void NickListModel::removeAt(int row) {
    if (row < 0 || row >= count())
        return;
    if (telling())
        beginRemoveRows(QModelIndex(), row, row);
    const Item& item = m_items.at(row);
    // The entry is dropped by address before the item is erased, so no rewritten text stays keyed
    // to a freed item.
    m_rewritten.remove(&item);
    m_items.erase(item);
    if (telling())
        endRemoveRows();
}

void NickListModel::replaceTextAt(int row, const QString& text) {
    if (row < 0 || row >= count())
        return;
    const Item& item = m_items.at(row);
    // Rewriting back to the added text needs no entry, since textOf falls back to the key.
    if (text == item.key)
        m_rewritten.remove(&item);
    else
        m_rewritten.insert(&item, text);
    if (telling())
        emit dataChanged(index(row), index(row));
}

QString NickListModel::textAt(int row) const {
    return row >= 0 && row < count() ? textOf(m_items.at(row)) : QString();
}

QString NickListModel::textOf(const Item& item) const {
    if (!m_rewritten.isEmpty())
        if (const auto rewritten = m_rewritten.constFind(&item); rewritten != m_rewritten.constEnd())
            return *rewritten;
    return item.key;
}

void NickListModel::clear() {
    if (telling())
        beginResetModel();
    m_rewritten.clear();
    m_items.clear();
    if (telling())
        endResetModel();
}

void NickListModel::beginBatch() {
    // Batches nest: only the outermost begin and end reset the view, and an unmatched endBatch
    // does nothing.
    if (m_batchDepth++ == 0)
        beginResetModel();
}

void NickListModel::endBatch() {
    if (m_batchDepth > 0 && --m_batchDepth == 0)
        endResetModel();
}
