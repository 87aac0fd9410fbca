/*
 * Checks ProfileFile, a reader and writer of INI-style sections and keys. Names compare without
 * case, and values come back trimmed and unquoted, or not at all. A write rewrites only its own
 * line, adds a new key after its section's last line and a new section at the end, and keeps every
 * other byte. Many keys written at once must give the same bytes as one-by-one writes, and
 * readSection must answer as read does.
 */
#include "platform/ProfileFile.h"
#include "fixtures/NamedRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// N counts the literal's closing NUL, which N - 1 leaves out; the length given keeps the bytes
// after any embedded NUL.
template <std::size_t N> QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1); // keeps embedded NULs
}

class ProfileFileTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // dir is declared first, so it exists when this is built; sub does not, so a write with no
    // store before it must make the folder, as the private-file test's stat shows.
    QString path = dir.filePath("sub/settings.ini");

    // The QFile closes when this helper returns, so the bytes are on disk before a ProfileFile
    // reads them.
    void store(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray stored() const { return contentOf(path); }
    static QByteArray contentOf(const QString& file) {
        QFile stored(file);
        return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    }
};

TEST_F(ProfileFileTest, MissingFileReadsAsAbsentAndIsNotCreated) {
    ProfileFile profile(path);
    EXPECT_FALSE(profile.read("connect", "server").has_value());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProfileFileTest, NamesCompareWithoutCaseAndValuesAreTrimmedAndUnquoted) {
    store("; comment\r\n[Connect]\r\n  Server = irc.example \r\nquoted=\"a b\"\r\n[irc]\r\nserver=other\r\n");
    ProfileFile profile(path);
    EXPECT_EQ(profile.read("CONNECT", "server"), "irc.example");
    EXPECT_EQ(profile.read("connect", "QUOTED"), "a b");
    EXPECT_EQ(profile.read("irc", "server"), "other");
    EXPECT_FALSE(profile.read("connect", "nick").has_value());
}

TEST_F(ProfileFileTest, WritingChangesOnlyItsOwnLine) {
    const QByteArray before = bytes("[a]\r\nk=1\r\nbinary=\xff\xfe\x00\x01 stays\r\n\r\n[b]\r\nx=y");
    store(before);
    ProfileFile profile(path);
    ASSERT_TRUE(profile.write("A", "K", "2"));
    ASSERT_TRUE(profile.write("a", "new", "3"));
    ASSERT_TRUE(profile.write("b", "z", "4"));
    ASSERT_TRUE(profile.write("c", "w", "5"));
    // k=2 replaces its line in place, new=3 goes after the binary line and before the blank line,
    // x=y gains a CRLF before z=4, and [c] comes last.
    EXPECT_EQ(stored(),
              bytes("[a]\r\nk=2\r\nbinary=\xff\xfe\x00\x01 stays\r\nnew=3\r\n\r\n[b]\r\nx=y\r\nz=4\r\n"
                    "[c]\r\nw=5\r\n"));
    EXPECT_EQ(profile.read("a", "k"), "2");
}

TEST_F(ProfileFileTest, AValueCannotBreakIntoTheNextLine) {
    ProfileFile profile(path);
    ASSERT_TRUE(profile.write("s", "k", "one\r\n[evil]\nx=1"));
    // Each CR and LF turns into a space, so "\r\n" gives the two spaces after "one".
    EXPECT_EQ(profile.read("s", "k"), "one  [evil] x=1");
    EXPECT_FALSE(profile.read("evil", "x").has_value());
}

TEST_F(ProfileFileTest, BinaryAndHugeFilesAreReadSafely) {
    QByteArray junk(4096, '\0');
    // The multiplier is odd, so every byte value, NUL and line ends among them, appears in each
    // run of 256.
    for (int k = 0; k < junk.size(); ++k)
        junk[k] = static_cast<char>((k * 7919) & 0xff);
    // 10 << 20 is 10,485,760 bytes of 'v'.
    store(junk + "\n[s]\nbig=" + QByteArray(10 << 20, 'v') + "\n");
    ProfileFile profile(path);
    EXPECT_EQ(profile.read("s", "big")->size(), 10 << 20);
    ASSERT_TRUE(profile.write("s", "k", "v"));
    EXPECT_TRUE(stored().startsWith(junk));
}

TEST_F(ProfileFileTest, PrivateFilesAreOnlyForTheOwner) {
    ProfileFile profile(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(profile.write("TazmirKorvu/main", "pass", "secret"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // Mode 0600: owner read and write, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(profile.remove("TazmirKorvu/main", "pass"));
    EXPECT_FALSE(profile.read("TazmirKorvu/main", "pass").has_value());
}

// Many keys written at once land byte for byte as written one by one, and a
// section read at once answers as each key read alone.
struct StartingFile {
    const char* name;
    std::optional<QByteArray> content; // none: no file
};

void PrintTo(const StartingFile& c, std::ostream* os) {
    *os << c.name;
}

const StartingFile kStartingFiles[] = {
    {"NoFile", std::nullopt},
    {"Empty", QByteArray("")},
    {"SectionAmongOthers", QByteArray("[z]\r\nk=0\r\n[a]\r\nK=1\r\nother=2\r\n\r\n[b]\r\nx=y")},
    {"SectionLastWithoutLineEnd", QByteArray("[b]\nx=y\n[A]\nk=1")},
    {"OtherSectionsOnly", QByteArray("[b]\nx=y\n")},
    {"SectionTwice", QByteArray("[a]\nk=1\n[a]\nk=2\nnew1=3\n")},
    {"KeyTwice", QByteArray("[a]\nk=1\nK=2\n")},
};

class ManyKeysTest : public ProfileFileTest, public testing::WithParamInterface<StartingFile> {};

TEST_P(ManyKeysTest, LandAsWrittenOneByOne) {
    // "k" and "K", and "new1" twice, repeat keys, so the later value must win in both ways of
    // writing.
    const ProfileEntries entries{{"k", "first"}, {"new1", "n1"}, {"OTHER", "o"},
                                 {"new2", "n2"}, {"K", "last"},  {"new1", "n1 again"}};
    const QString oneByOnePath = dir.filePath("one-by-one.ini");
    if (GetParam().content) {
        store(*GetParam().content);
        // Both files start from the same bytes; with no content, neither exists.
        QFile::copy(path, oneByOnePath);
    }
    ProfileFile atOnce(path);
    ASSERT_TRUE(atOnce.write("a", entries));
    ProfileFile oneByOne(oneByOnePath);
    for (const auto& [key, value] : entries)
        ASSERT_TRUE(oneByOne.write("a", key, value));
    EXPECT_EQ(stored(), contentOf(oneByOnePath));
    const ProfileSection section = atOnce.readSection("A");
    // "x" lives only in [b] and "missing" nowhere, so absent answers must match too.
    for (const char* key : {"k", "NEW1", "other", "new2", "x", "missing"})
        EXPECT_EQ(section.value(key), atOnce.read("a", key)) << key;
}

INSTANTIATE_TEST_SUITE_P(, ManyKeysTest, testing::ValuesIn(kStartingFiles), RowName());

} // namespace
