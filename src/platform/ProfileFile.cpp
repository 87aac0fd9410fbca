/*
 * Reads and rewrites a sectioned key=value file from its raw bytes: scan finds the first section
 * of a name, the first line of each key in it and where new keys go, and each read, write or
 * removal starts from a fresh scan of the whole file. Writes become byte-range edits applied to
 * the old content, so untouched bytes survive, and then one save replaces the file.
 */
#include "platform/ProfileFile.h"

#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

// Byte offsets into the scanned content: lineStart..lineEnd is what a write replaces,
// lineStart..nextLine is what a removal drops, line break included.
struct ProfileFile::KeyLine {
    qsizetype lineStart = -1; // without its line end
    qsizetype lineEnd = -1;
    qsizetype nextLine = -1; // start of the line after it
    QByteArray keyName;      // the key as the file spells it
    QByteArray value;
};

struct ProfileFile::SectionScan {
    bool sectionFound = false;
    qsizetype insertAt = -1;      // just after the section's last non-blank line
    QHash<QString, KeyLine> keys; // by folded name: the first line of each name
};

namespace {

// A missing or unreadable file gives empty content, which scans as having no section.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool sameName(const QByteArray& stored, const QString& wanted) {
    return decodeText(stored).trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

QString foldedName(const QByteArray& stored) {
    return ProfileSection::foldedName(decodeText(stored));
}

// Cut at the first NUL, trim, then drop one pair of enclosing quotes: ` "a b" ` gives a b, while a
// lone quote of one byte stays.
QByteArray unquoted(QByteArray value) {
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0)
        value.truncate(nul);
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.mid(1, value.size() - 2);
    return value;
}

// New lines copy the file's line break: any CRLF means CRLF; an empty file gets LF.
QByteArray lineBreakOf(const QByteArray& content) {
    return content.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
}

// A value must stay on its own line.
QByteArray storable(const QString& text) {
    QByteArray bytes = encodeText(text);
    bytes.replace('\r', ' ').replace('\n', ' ').replace('\0', ' ');
    return bytes;
}

// The last value given for each key, in the order the keys were first named.
ProfileEntries lastValues(const ProfileEntries& entries) {
    ProfileEntries unique;
    QHash<QString, qsizetype> at;
    for (const auto& [key, value] : entries) {
        const QString name = ProfileSection::foldedName(key);
        const auto found = at.constFind(name);
        if (found != at.cend()) {
            // Example: (A,1),(b,2),(a,3) gives (A,3),(b,2): the first spelling keeps its place,
            // the last value wins.
            unique[*found].second = value;
            continue;
        }
        at.insert(name, unique.size());
        unique.append({key, value});
    }
    return unique;
}

// Bytes from..to of the content become text.
struct Edit {
    qsizetype from;
    qsizetype to;
    QByteArray text;
};

// Edits are applied by rising start, copying the untouched bytes between them; each must begin at
// or after the previous one's end, which holds for write's edits because key lines never overlap
// and the insertion point lies past every key line.
QByteArray edited(const QByteArray& content, std::vector<Edit> edits) {
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });
    QByteArray result;
    qsizetype done = 0;
    for (const Edit& edit : edits) {
        result += QByteArrayView(content).sliced(done, edit.from - done);
        result += edit.text;
        done = edit.to;
    }
    result += QByteArrayView(content).sliced(done);
    return result;
}

} // namespace

ProfileFile::ProfileFile(QString path, QFileDevice::Permissions permissions)
    : m_path(std::move(path)), m_permissions(permissions) {}

ProfileFile::SectionScan ProfileFile::scan(const QByteArray& content, const QString& section) {
    SectionScan at;
    bool inSection = false;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype lf = content.indexOf('\n', start);
        const qsizetype next = lf < 0 ? content.size() : lf + 1;
        qsizetype end = lf < 0 ? content.size() : lf;
        // A CR before the LF is left out of the line's end, so replacing a key line keeps the
        // file's CRLF.
        if (end > start && content[end - 1] == '\r')
            --end;
        const QByteArray line = content.mid(start, end - start).trimmed();
        if (line.startsWith('[')) {
            if (inSection)
                break; // the first section of that name is the one read and written
            const qsizetype close = line.indexOf(']');
            // The name lies between '[' and the first ']', or runs to the line's end without one:
            // '[abc]' gives abc.
            inSection = sameName(line.mid(1, close < 0 ? -1 : close - 1), section);
            if (inSection) {
                at.sectionFound = true;
                at.insertAt = next;
            }
        } else if (inSection && !line.isEmpty()) {
            at.insertAt = next;
            // Lines without '=' still move the insertion point but name no key.
            const qsizetype eq = line.indexOf('=');
            if (eq >= 0) {
                const QByteArray keyName = line.left(eq).trimmed();
                const QString name = foldedName(keyName);
                // Only the first line of a name is kept; later duplicates are neither read nor
                // rewritten.
                if (!at.keys.contains(name))
                    at.keys.insert(name, KeyLine{start, end, next, keyName, line.mid(eq + 1)});
            }
        }
        start = next;
    }
    return at;
}

QString ProfileFile::valueOf(const KeyLine& line) {
    return decodeText(unquoted(line.value));
}

std::optional<QString> ProfileFile::read(const QString& section, const QString& key) const {
    const SectionScan at = scan(readAll(m_path), section);
    const auto found = at.keys.constFind(ProfileSection::foldedName(key));
    if (found == at.keys.cend())
        return std::nullopt;
    return valueOf(*found);
}

ProfileSection ProfileFile::readSection(const QString& section) const {
    const SectionScan at = scan(readAll(m_path), section);
    ProfileSection values;
    for (auto line = at.keys.cbegin(); line != at.keys.cend(); ++line)
        values.add(line.key(), valueOf(*line));
    return values;
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) {
    return write(section, ProfileEntries{{key, value}});
}

// A key found keeps its line and its spelling; the others follow the
// section's last line, or a new section at the end of the file.
bool ProfileFile::write(const QString& section, const ProfileEntries& entries) {
    const QByteArray content = readAll(m_path);
    const SectionScan at = scan(content, section);
    const QByteArray eol = lineBreakOf(content);
    std::vector<Edit> edits;
    QByteArray added;
    for (const auto& [key, value] : lastValues(entries)) {
        const auto found = at.keys.constFind(ProfileSection::foldedName(key));
        // The line from its first byte up to its line break becomes keyName=value, so indentation
        // and quotes on that line are not kept.
        if (found != at.keys.cend())
            edits.push_back({found->lineStart, found->lineEnd, found->keyName + '=' + storable(value)});
        else
            added += storable(key) + '=' + storable(value) + eol;
    }
    if (!added.isEmpty()) {
        qsizetype insertAt = at.insertAt;
        if (!at.sectionFound) {
            added.prepend('[' + storable(section) + ']' + eol);
            insertAt = content.size();
        }
        // Content ending without a line break gets one first: with "[s]\na=1", writing b=2 into s
        // inserts at 7, sees '1' and inserts "\nb=2\n", giving three lines.
        if (insertAt > 0 && content[insertAt - 1] != '\n')
            added.prepend(eol);
        edits.push_back({insertAt, insertAt, added});
    }
    return save(edited(content, std::move(edits)));
}

bool ProfileFile::remove(const QString& section, const QString& key) {
    QByteArray content = readAll(m_path);
    const SectionScan at = scan(content, section);
    const auto found = at.keys.constFind(ProfileSection::foldedName(key));
    // Removing an absent key succeeds without touching the file.
    if (found == at.keys.cend())
        return true;
    // The line goes with its line break, so no blank line is left.
    content.remove(found->lineStart, found->nextLine - found->lineStart);
    return save(content);
}

bool ProfileFile::save(const QByteArray& content) const {
    // The folder is made first; QSaveFile writes aside and commit replaces the file only if every
    // write succeeded.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the content lands, so a private file is never readable by others.
    if (m_permissions)
        file.setPermissions(m_permissions);
    file.write(content);
    return file.commit();
}
