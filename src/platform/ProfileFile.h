#pragma once

#include "platform/ProfileSection.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Keys and their values, in the order they are written.
using ProfileEntries = QList<std::pair<QString, QString>>;

// A settings file of "[section]" lines followed by "key=value" lines, with the
// desktop's rules: section and key names compare without case, blanks around
// names and values are ignored, a value in double quotes loses them, a missing
// or unreadable file reads as empty, and writing creates the file, the section
// or the key as needed. Writing changes only the line of its key: every other
// byte of the file stays as it was, whatever it holds.
class ProfileFile {
public:
    explicit ProfileFile(QString path, QFileDevice::Permissions permissions = {});

    const QString& path() const { return m_path; }
    // The value, or nothing when the section or key is absent.
    std::optional<QString> read(const QString& section, const QString& key) const;
    // Every key of a section, in one read of the file.
    ProfileSection readSection(const QString& section) const;
    // Returns false when the file cannot be written.
    bool write(const QString& section, const QString& key, const QString& value);
    // Many keys of one section, each as the write of one key puts it, in one
    // read and one replace of the file; a key named twice keeps its last value.
    bool write(const QString& section, const ProfileEntries& entries);
    bool remove(const QString& section, const QString& key);

private:
    struct KeyLine;
    struct SectionScan;
    static SectionScan scan(const QByteArray& content, const QString& section);
    static QString valueOf(const KeyLine& line);
    bool save(const QByteArray& content) const;

    QString m_path;
    QFileDevice::Permissions m_permissions; // empty: the platform's default
};
