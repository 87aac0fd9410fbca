#include "platform/LockOwner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The process id is the lock's first line; nothing past it is needed, however
// long the file.
constexpr qint64 kFirstLineMax = 32;

bool isLiveInstance(qint64 pid) {
    const QString ours = programNameOf(QCoreApplication::applicationPid());
    return pid > 0 && !ours.isEmpty() && programNameOf(pid) == ours;
}

} // namespace

LockOwner LockOwner::of(const QString& path) {
    const QFileInfo place(path);
    if (!place.exists() && !place.isSymLink())
        return {Kind::Gone, {}};
    if (place.isDir())
        return {Kind::NotAFile, QStringLiteral("is a folder")};
    // Reading a pipe or a device could wait for ever.
    if (!place.isFile())
        return {Kind::NotAFile, QStringLiteral("is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Kind::Unreadable, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    bool isNumber = false;
    const qint64 pid = file.readLine(kFirstLineMax).trimmed().toLongLong(&isNumber);
    if (isNumber && isLiveInstance(pid))
        return {Kind::LiveInstance, {}};
    return {Kind::Stale, {}};
}

QString programNameOf(qint64 pid) {
    QString program = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    // A program replaced on disk while it runs is still that program.
    const QLatin1String replaced(" (deleted)");
    if (program.endsWith(replaced))
        program.chop(replaced.size());
    return QFileInfo(program).fileName();
}
