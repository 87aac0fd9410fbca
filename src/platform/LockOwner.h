#pragma once

#include <QString>

// What stands at a lock's place when the lock could not be made there, judged
// from its content alone: only a live process of this same program counts as
// an owner. Junk, an empty file, a dead process or a live process of another
// program leave a stale lock, whatever they claim.
struct LockOwner {
    enum class Kind {
        Gone,         // nothing there any more
        LiveInstance, // a running process of this program
        Stale,
        NotAFile,   // a folder or other thing in its place
        Unreadable, // a file that cannot be read
    };
    Kind kind = Kind::Gone;
    QString finding; // what was found, for a notice: "is a folder", ...

    static LockOwner of(const QString& path);
};

// The file name of the program a process runs; empty when the process is gone
// or hides it.
QString programNameOf(qint64 pid);
