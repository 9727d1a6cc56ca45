#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

class LibraryFolder;

// Held by every operation that reads and rewrites files of a library folder, from its first read
// to its last write, so that programs sharing the folder (a class on a file server) take turns and
// none loses another's change. The lock is a folder, `Quorvane.lock`, made in the library folder:
// making a folder is one step that only one computer can win, on every file server, where creating
// a file only if it is new is not (some network clients make it a plain create). Inside lies the
// holder's note (LockNote). One left by a program that ended counts as free once that program is
// gone (on the same computer) or after kStaleAfterMs, and is moved aside before it is removed, so
// that no one deletes a file another computer is reading. Taking it first puts back the files of a
// change that a program broke off (ChangeJournal).
class LibraryLock {
public:
    static inline const QString kFileName = QStringLiteral("Quorvane.lock");
    // How long an operation waits for another program to finish its change.
    static constexpr int kWaitMs = 3000;
    // No change takes nearly this long; a lock older than this was left behind.
    static constexpr int kStaleAfterMs = 30000;

    explicit LibraryLock(const LibraryFolder &folder);
    ~LibraryLock();
    LibraryLock(const LibraryLock &) = delete;
    LibraryLock &operator=(const LibraryLock &) = delete;

    // Success while the lock is held; otherwise why it is not, ready for the user, and nothing
    // may be written.
    const Status &status() const { return m_status; }

private:
    // What lies where the lock goes, as one look finds it.
    struct Found {
        enum class Kind { Nothing, Held, Stale, Link, Foreign } kind = Kind::Nothing;
        bool isFolder = false;
        QString holder;  // who, for a message
        QByteArray note; // as read, to tell it from a lock taken since
    };

    Status take(const LibraryFolder &folder);
    Status putNote();
    Found look();
    QByteArray noteAt(const QString &path, bool exists);
    Status clear(const Found &found);
    void clearOldRemovalLock();
    void release();

    QString m_place; // the folder as messages name it
    QString m_path;
    QByteArray m_note; // this program's, while the lock is held
    // The last note read while waiting, and the size and time of the file it came from: read again
    // only when they change, so that a waiting program keeps no file of the lock open for long.
    QString m_seenStamp;
    QByteArray m_seenNote;
    Status m_status = Status::success();
};
