#include "platform/InstanceLock.h"

#include "platform/LockOwner.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {
// The judging lock is held for a moment only; one left behind by a crash is
// stale to Qt after its own 30 s, and is not waited for here.
constexpr int kJudgingWaitMs = 100;
} // namespace

InstanceLock::InstanceLock(const QString& programName) : m_programName(programName) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock() {
    if (held())
        return true;
    QStringList places{lockFilePath(m_programName), tempLockFilePath(m_programName)};
    places.removeAll(QString());
    places.removeDuplicates();
    for (const QString& path : places) {
        switch (tryLockAt(path)) {
        case Attempt::Taken:
            return true;
        case Attempt::HeldElsewhere:
            return false;
        case Attempt::NoLockHere:
            break;
        }
    }
    // Refusing to start because a folder is unusable would end every start
    // silently; one instance too many is the lesser harm.
    m_lock.reset();
    notice(QStringLiteral("no lock could be made; starting without one"));
    return true;
}

InstanceLock::Attempt InstanceLock::tryLockAt(const QString& path) {
    // Qt would read a pipe standing in the lock's place, waiting for ever.
    if (const LockOwner found = LockOwner::of(path); found.kind == LockOwner::Kind::NotAFile)
        return notTakenAt(path, found.finding);
    m_lock = std::make_unique<QLockFile>(path);
    // Qt's own test of staleness stays for dead owners only: an instance may
    // run for weeks.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Attempt::Taken;
    if (m_lock->error() == QLockFile::LockFailedError)
        return takeOverAt(path);
    return notTakenAt(path, whyNotMade(path));
}

// Something holds the lock's place that Qt does not see as stale: junk, an
// empty file, a process of another program. Only a running copy of this
// program keeps the lock; anything else is taken over. Starts at the same
// moment judge one after the other, as Qt's own takeover does; a judge's lock
// that cannot be had stops nobody.
InstanceLock::Attempt InstanceLock::takeOverAt(const QString& path) {
    QLockFile judging(path + QStringLiteral(".rmlock"));
    judging.tryLock(kJudgingWaitMs);
    const LockOwner found = LockOwner::of(path);
    switch (found.kind) {
    case LockOwner::Kind::LiveInstance:
        return Attempt::HeldElsewhere;
    case LockOwner::Kind::NotAFile:
    case LockOwner::Kind::Unreadable:
        return notTakenAt(path, found.finding);
    case LockOwner::Kind::Stale:
        if (!QFile::remove(path) && QFileInfo::exists(path))
            return notTakenAt(path, QStringLiteral("names no running copy, yet cannot be removed"));
        break;
    case LockOwner::Kind::Gone:
        break;
    }
    if (m_lock->tryLock(0))
        return Attempt::Taken;
    if (m_lock->error() == QLockFile::LockFailedError)
        return Attempt::HeldElsewhere; // another start came first
    return notTakenAt(path, whyNotMade(path));
}

InstanceLock::Attempt InstanceLock::notTakenAt(const QString& path, const QString& finding) const {
    notice(QStringLiteral("the lock %1 %2; it is not used").arg(path, finding));
    return Attempt::NoLockHere;
}

QString InstanceLock::whyNotMade(const QString& path) const {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("cannot be made: its folder is missing");
    if (!folder.isDir())
        return QStringLiteral("cannot be made: its folder is a file");
    if (m_lock->error() == QLockFile::PermissionError)
        return QStringLiteral("cannot be made: permission denied");
    return QStringLiteral("cannot be made");
}

void InstanceLock::notice(const QString& text) const {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(m_programName), qUtf8Printable(text));
}

void InstanceLock::release() {
    if (m_lock)
        m_lock->unlock();
}

QString InstanceLock::lockFilePath(const QString& programName) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir(runtime).filePath(programName + QStringLiteral(".lock"));
    return tempLockFilePath(programName);
}

QString InstanceLock::tempLockFilePath(const QString& programName) {
    const QString temp = QDir::tempPath(); // empty when TMPDIR names no folder
    if (temp.isEmpty())
        return {};
    return QDir(temp).filePath(programName + QStringLiteral("-") + QString::number(getuid()) +
                               QStringLiteral(".lock"));
}
