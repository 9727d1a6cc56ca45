/*
 * Takes the folder's lock file in the constructor, repairs a broken-off change, and keeps the
 * outcome for status(). The lock lasts as long as the object, since QLockFile releases it when
 * destroyed.
 */
#include "platform/LibraryLock.h"

#include "platform/ChangeJournal.h"
#include "platform/LibraryFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

LibraryLock::LibraryLock(const LibraryFolder &folder) : m_file(folder.dir() + u'/' + kFileName) {
    // Must precede take(), whose tryLock uses this age to judge a lock left behind.
    m_file.setStaleLockTime(kStaleAfterMs);
    m_status = take(folder);
    // take() can also fail after winning the lock, when rollBack fails; releasing it lets other
    // programs have their turn.
    if (!m_status.ok())
        m_file.unlock();
}

Status LibraryLock::take(const LibraryFolder &folder) {
    const QString place = QDir::toNativeSeparators(folder.dir());
    // QLockFile's own wait doubles its pause up to seconds, so a program would miss every turn
    // while a busy neighbour saves again and again; short even pauses give each its turn.
    const QDeadlineTimer deadline(kWaitMs);
    while (!m_file.tryLock(0)) {
        switch (m_file.error()) {
        case QLockFile::LockFailedError:
            if (!deadline.hasExpired()) {
                QThread::msleep(20);
                // Goes back to the while loop, not the switch: about 150 tries at most in the 3000
                // ms.
                continue;
            }
            return Status::failure(
                QStringLiteral("The library folder %1 is being changed by %2, so nothing was written. Wait a "
                               "moment and try again.")
                    .arg(place, heldBy()));
        case QLockFile::PermissionError:
            return Status::failure(
                QStringLiteral(
                    "Nothing was written: the folder %1 does not let this program create files in "
                    "it (the lock file \"%2\" could not be made). Check that the folder is writable.")
                    .arg(place, kFileName));
        default:
            return Status::failure(
                QStringLiteral(
                    "Nothing was written: the lock file \"%1\" could not be made in the folder %2. "
                    "Check that the drive is not full and is still connected, and try again.")
                    .arg(kFileName, place));
        }
    }
    // Runs only with the lock held, so no other program is writing the files being put back.
    return ChangeJournal::rollBack(folder);
}

QString LibraryLock::heldBy() const {
    qint64 pid = 0;
    QString host;
    QString application;
    // The holder may have removed its lock file since the last try, leaving nothing to name.
    if (!m_file.getLockInfo(&pid, &host, &application))
        return QStringLiteral("another program");
    return QStringLiteral("%1 (process %2 on the computer \"%3\")").arg(application).arg(pid).arg(host);
}
