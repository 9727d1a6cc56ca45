#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

class LibraryFolder;

// Held by every operation that reads and rewrites files of a library folder, from its first read
// to its last write, so that programs sharing the folder (a class on a file server) take turns and
// none loses another's change. The lock is a folder, `Quorvane.lock`, that holds one file, its
// holder's note (LockNote) under a name of its own, `holder-<token>.txt`, from the moment the lock
// exists: the note is written into a folder of the taker's own first, which is then moved to the
// lock's name, a step that only one program can win and that never replaces a lock. Everything
// that frees a lock, its holder's release and the clearing of one left behind alike, first deletes
// that note by its own name, which fails once the lock is someone else's, and then removes the
// folder only if it is empty, as no taken lock ever is. The protocol, and why it never has two
// holders, is written down in model/README.md. Taking it first puts back the files of a change
// that a program broke off (ChangeJournal) and removes what this program plainly left behind.
class LibraryLock {
public:
    static inline const QString kFileName = QStringLiteral("Quorvane.lock");
    // How long an operation waits, unless it says otherwise, for another program to finish its change.
    static constexpr int kWaitMs = 3000;
    // No change takes nearly this long; a lock held for longer than this was left behind.
    static constexpr int kStaleAfterMs = 30000;

    explicit LibraryLock(const LibraryFolder &folder, int waitMs = kWaitMs);
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Success while the lock is held; otherwise why it is not, ready for the user, and nothing
    // may be written.
    const Status &status() const { return m_status; }

private:
    // What lies where the lock goes, as one look finds it.
    struct Found {
        enum class Kind { Nothing, Held, Stale, Empty, Link, Foreign } kind = Kind::Nothing;
        QString note;   // the path of the note that names the holder; empty for an older version's lock file
        QString holder; // who, for a message
    };

    Status take(const LibraryFolder &folder, int waitMs);
    Status stage();
    void unstage();
    Found look();
    bool leftBehind(const QString &notePath, const QByteArray &note);
    Status clear(const Found &found);
    void clearOldRemovalLock();
    void removeLeftovers() const;
    bool isOld(const QString &path) const;
    void release();

    QString m_place; // the folder as messages name it
    QString m_path;
    QString m_staging;  // the folder the note is written in before it becomes the lock
    QString m_noteName; // this program's note, named for this take alone
    // The note's modification time as the file server stamped it when it was written: the server's
    // own "now", against which the age of other files is told without any computer's clock.
    qint64 m_serverNowMs = 0;
    bool m_held = false;
    // The last note read while waiting, and the size and time of the file it came from: read again
    // only when they change, so that a waiting program keeps no file of the lock open for long.
    QString m_seenStamp;
    QByteArray m_seenNote;
    Status m_status = Status::success();
};
