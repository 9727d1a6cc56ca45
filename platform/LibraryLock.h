#pragma once

#include "library/Result.h"

#include <QLockFile>
#include <QString>

class LibraryFolder;

// Held by every operation that reads and rewrites files of a library folder, from its first read
// to its last write, so that programs sharing the folder (a class on a network drive) take turns
// and none loses another's change. It is a lock file in the folder; one left by a program that
// ended without removing it counts as free once that program is gone (on the same computer) or
// after kStaleAfterMs. Taking it first puts back the files of a change that a program broke off
// (ChangeJournal).
class LibraryLock {
public:
    static inline const QString kFileName = QStringLiteral("Quorvane.lock");
    // How long an operation waits for another program to finish its change.
    static constexpr int kWaitMs = 3000;
    // No change takes nearly this long; a lock file older than this was left behind.
    static constexpr int kStaleAfterMs = 30000;

    explicit LibraryLock(const LibraryFolder &folder);

    // Success while the lock is held; otherwise why it is not, ready for the user, and nothing
    // may be written.
    const Status &status() const { return m_status; }

private:
    Status take(const LibraryFolder &folder);
    QString heldBy() const;

    QLockFile m_file;
    Status m_status = Status::success();
};
