// Settings files of any content: reading every name and whole sections, then
// writing one key and then several at once.
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps parallel fuzzing processes apart; this process reuses the one file,
    // each input overwriting it.
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz-settings-%1.ini").arg(getpid()));
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(content);
    }
    ProfileFile profile(path);
    // Empty and bracket or equals names probe parsing edges; reading a whole section and reading
    // one key must agree or the run traps.
    for (const char* section : {"connect", "irc", "", "[", "a"}) {
        const ProfileSection whole = profile.readSection(QString::fromLatin1(section));
        for (const char* key : {"server", "nick", "", "="})
            if (whole.value(QString::fromLatin1(key)) !=
                profile.read(QString::fromLatin1(section), QString::fromLatin1(key)))
                __builtin_trap();
    }
    // Whatever the file held, a written key must read back.
    profile.write(QStringLiteral("connect"), QStringLiteral("nick"), QStringLiteral("fuzz"));
    if (profile.read(QStringLiteral("connect"), QStringLiteral("nick")) != QStringLiteral("fuzz"))
        __builtin_trap();
    profile.write(QStringLiteral("irc"), ProfileEntries{{QStringLiteral("quitmsg"), QStringLiteral("bye")},
                                                        {QStringLiteral("new"), QStringLiteral("1")}});
    // Reads "IRC" after writing "irc", so the check requires section names to match regardless of
    // case.
    const ProfileSection irc = profile.readSection(QStringLiteral("IRC"));
    if (irc.value(QStringLiteral("quitmsg")) != QStringLiteral("bye") ||
        irc.value(QStringLiteral("new")) != QStringLiteral("1"))
        __builtin_trap();
    return 0;
}
