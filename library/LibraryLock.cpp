#include "library/LibraryLock.h"

#include "library/ChangeJournal.h"
#include "library/LibraryFolder.h"
#include "library/LockNote.h"
#include "platform/BriefRefusal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {
const QString kNoteName = QStringLiteral("holder.txt");
// An older version's QLockFile marks with this file that it is removing a stale lock file.
const QString kOldRemovalLock = QStringLiteral(".rmlock");
// Between two looks at a lock held by another program: short and even, so that each waiting
// program gets its turn while a busy neighbour saves again and again.
constexpr int kPauseMs = 20;
// A note is a few short lines; anything longer is not one.
constexpr qint64 kLargestNote = 4096;

enum class Made { Yes, Exists, Refused, Failed };

Made makeFolder(const QString &path) {
#ifdef Q_OS_UNIX
    if (mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return Made::Yes;
    if (errno == EEXIST)
        return Made::Exists;
    return errno == EACCES || errno == EPERM || errno == EROFS ? Made::Refused : Made::Failed;
#else
    if (QDir().mkdir(path))
        return Made::Yes;
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink() ? Made::Exists : Made::Failed;
#endif
}

// Opened, read and closed at once.
QByteArray smallFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kLargestNote);
}

QString asideName(const QString &path) {
    return QStringLiteral("%1.gone-%2-%3")
        .arg(path)
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// A lock folder and its note, or a lock file, once moved aside. The server may refuse for a moment
// while another computer reads the note.
void removeAside(const QString &path) {
    if (!QFileInfo(path).isDir()) {
        BriefRefusal::retried([&] { return QFile::remove(path) || !QFileInfo::exists(path); });
        return;
    }
    const QDir folder(path);
    for (const QString &name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        BriefRefusal::retried([&] {
            return QFile::remove(folder.filePath(name)) || !QFileInfo::exists(folder.filePath(name));
        });
    BriefRefusal::retried([&] { return QDir().rmdir(path); });
}

qint64 ageMs(const QFileInfo &entry) {
    return entry.lastModified().msecsTo(QDateTime::currentDateTime());
}
} // namespace

LibraryLock::LibraryLock(const LibraryFolder &folder)
    : m_place(folder.described()), m_path(QDir(folder.dir()).filePath(kFileName)) {
    m_status = take(folder);
}

LibraryLock::~LibraryLock() {
    if (!m_note.isEmpty())
        release();
}

Status LibraryLock::take(const LibraryFolder &folder) {
    const QDeadlineTimer deadline(kWaitMs);
    QString holder = QCoreApplication::translate("LibraryLock", "another program");
    Status uncleared = Status::success();
    for (;;) {
        switch (makeFolder(m_path)) {
        case Made::Yes: {
            const Status noted = putNote();
            if (!noted.ok())
                return noted;
            return ChangeJournal::rollBack(folder);
        }
        case Made::Refused:
            return Status::failure(
                QCoreApplication::translate(
                    "LibraryLock",
                    "Nothing was written: %1 does not let this program create files in "
                    "it (the lock \"%2\" could not be made). Check that the folder is writable.")
                    .arg(m_place, kFileName));
        case Made::Failed:
            return Status::failure(
                QCoreApplication::translate(
                    "LibraryLock", "Nothing was written: the lock \"%1\" could not be made in %2. "
                                   "Check that the drive is not full and is still connected, and try again.")
                    .arg(kFileName, m_place));
        case Made::Exists:
            break;
        }
        const Found found = look();
        if (found.kind == Found::Kind::Held) {
            holder = found.holder;
            uncleared = Status::success();
        } else if (found.kind != Found::Kind::Nothing) {
            uncleared = clear(found);
            if (uncleared.ok())
                continue;
        }
        if (deadline.hasExpired())
            return uncleared.ok()
                       ? Status::failure(QCoreApplication::translate(
                                             "LibraryLock", "%1 is being changed by "
                                                            "%2, so nothing was written. Wait a moment "
                                                            "and try again.")
                                             .arg(m_place.left(1).toUpper() + m_place.mid(1), holder))
                       : uncleared;
        QThread::msleep(kPauseMs);
    }
}

// The folder is this program's from the moment it was made; the note only says whose it is.
Status LibraryLock::putNote() {
    const QByteArray note = LockNote::ofThisProgram();
    QFile file(QDir(m_path).filePath(kNoteName));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(note) == note.size() &&
        file.flush()) {
        file.close();
        m_note = note;
        return Status::success();
    }
    const QString reason = file.errorString();
    file.close();
    file.remove();
    QDir().rmdir(m_path);
    return Status::failure(
        QCoreApplication::translate("LibraryLock",
                                    "Nothing was written: the lock \"%1\" could not be made in %2 "
                                    "(%3). Check that the drive is not full and is still connected, and "
                                    "try again.")
            .arg(kFileName, m_place, reason));
}

LibraryLock::Found LibraryLock::look() {
    const QFileInfo entry(m_path);
    if (entry.isSymLink())
        return {Found::Kind::Link, false, {}, {}};
    if (!entry.exists())
        return {};
    const bool isFolder = entry.isDir();
    // A folder just made has no note yet; its own time stands for the note's.
    const QFileInfo note(isFolder ? QDir(m_path).filePath(kNoteName) : m_path);
    const QFileInfo &dated = note.exists() ? note : entry;
    Found found{Found::Kind::Held, isFolder, {}, noteAt(note.filePath(), note.exists())};
    const LockNote holder = LockNote::parsed(found.note);
    found.holder = holder.holder();
    if (ageMs(dated) <= kStaleAfterMs && !holder.holderIsGone())
        return found;
    // Only the note is ours to remove; a folder with anything else in it is someone's folder.
    if (isFolder &&
        QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) !=
            (note.exists() ? QStringList{kNoteName} : QStringList{}))
        found.kind = Found::Kind::Foreign;
    else
        found.kind = Found::Kind::Stale;
    return found;
}

QByteArray LibraryLock::noteAt(const QString &path, bool exists) {
    if (!exists)
        return {};
    const QFileInfo file(path);
    const QString stamp =
        QStringLiteral("%1 %2 %3").arg(path).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    if (stamp != m_seenStamp) {
        m_seenNote = smallFile(path);
        m_seenStamp = stamp;
    }
    return m_seenNote;
}

// A lock left behind is moved aside before it is removed: the move frees the name in one step, even
// while another computer still reads the note, and what was moved is checked to be the lock judged
// left behind, not one that another program took in the meantime (which is put back).
Status LibraryLock::clear(const Found &found) {
    const auto refused = [&](const QString &what) {
        return Status::failure(
            QCoreApplication::translate("LibraryLock",
                                        "Nothing was written: \"%1\" in %2 is %3, but it "
                                        "could not be removed. Delete \"%1\" from the folder and try again.")
                .arg(kFileName, m_place, what));
    };
    switch (found.kind) {
    case Found::Kind::Link:
        if (QFile::remove(m_path) || !QFileInfo(m_path).isSymLink())
            return Status::success();
        return refused(QCoreApplication::translate("LibraryLock", "a link, not a lock"));
    case Found::Kind::Foreign:
        return Status::failure(
            QCoreApplication::translate(
                "LibraryLock",
                "Nothing was written: %1 holds a folder \"%2\" with other files in it, where this "
                "program keeps its lock. Move that folder out of there and try again.")
                .arg(m_place, kFileName));
    default:
        break;
    }
    const QString aside = asideName(m_path);
    if (!QDir().rename(m_path, aside)) {
        if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
            return Status::success(); // another program cleared it first
        return refused(
            QCoreApplication::translate("LibraryLock", "a lock left behind by %1").arg(found.holder));
    }
    if (QByteArray moved = smallFile(found.isFolder ? QDir(aside).filePath(kNoteName) : aside);
        moved != found.note) {
        QDir().rename(aside, m_path);
        return Status::success();
    }
    removeAside(aside);
    if (!found.isFolder)
        clearOldRemovalLock();
    return Status::success();
}

// An older version that removed its stale lock file left this beside it; it is cleared with that
// lock file, as that version would clear it.
void LibraryLock::clearOldRemovalLock() {
    const QString path = m_path + kOldRemovalLock;
    const QFileInfo entry(path);
    if (!entry.isFile() || entry.isSymLink())
        return;
    const QByteArray note = smallFile(path);
    if (ageMs(entry) <= kStaleAfterMs && !LockNote::parsed(note).holderIsGone())
        return;
    const QString aside = asideName(path);
    if (QDir().rename(path, aside))
        removeAside(aside);
}

// The lock is freed by moving it aside, which a server allows while another computer reads the note
// inside; only then are its files removed. A lock that is no longer this program's (it was taken
// as left behind) is left to its new holder.
void LibraryLock::release() {
    const QString note = QDir(m_path).filePath(kNoteName);
    if (smallFile(note) != m_note)
        return;
    const QString aside = asideName(m_path);
    removeAside(BriefRefusal::retried([&] { return QDir().rename(m_path, aside); }) ? aside : m_path);
}
