#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The values of one section of a profile file, read in one pass, for a reader
// of many keys. Key names compare without case, as in the file; of two lines
// with one name, the first counts.
class ProfileSection {
public:
    std::optional<QString> value(const QString& key) const;
    void add(const QString& key, const QString& value);

    // The form under which names that compare without case are equal.
    static QString foldedName(const QString& name) { return name.trimmed().toCaseFolded(); }

private:
    QHash<QString, QString> m_values; // by folded name
};
