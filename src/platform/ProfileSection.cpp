/*
 * Stores and finds values under each key's folded name, so keys differing only in case or outer
 * blanks are one.
 */
#include "platform/ProfileSection.h"

std::optional<QString> ProfileSection::value(const QString& key) const {
    const auto found = m_values.constFind(foldedName(key));
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

void ProfileSection::add(const QString& key, const QString& value) {
    const QString name = foldedName(key);
    if (!m_values.contains(name))
        m_values.insert(name, value);
}
