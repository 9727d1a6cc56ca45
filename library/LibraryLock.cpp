#include "library/LibraryLock.h"

#include "library/ChangeJournal.h"
#include "library/LibraryFolder.h"
#include "library/LockNote.h"
#include "platform/BriefRefusal.h"
#include "platform/FolderSteps.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

namespace {
using FolderSteps::Outcome;

// The note of a lock taken by an older version, which made the folder first and the note after.
const QString kOlderNote = QStringLiteral("holder.txt");
// An older version's QLockFile marks with this file that it is removing a stale lock file.
const QString kOldRemovalLock = QStringLiteral(".rmlock");
// Between two looks at a lock held by another program: short and even, so that each waiting
// program gets its turn while a busy neighbour saves again and again.
constexpr int kPauseMs = 20;
// A note is a few short lines; anything longer is not one.
constexpr qint64 kLargestNote = 4096;

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

bool isNoteName(const QString &name) {
    return name == kOlderNote ||
           (name.startsWith(QLatin1String("holder-")) && name.endsWith(QLatin1String(".txt")));
}

// Opened, read and closed at once.
QByteArray smallFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kLargestNote);
}

qint64 modifiedMs(const QString &path) {
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

// Deletes the file by its name, waiting out a server that refuses while another computer reads it;
// whether it is gone.
bool removeFile(const QString &path) {
    return BriefRefusal::retried([&] { return FolderSteps::removeFile(path) == Outcome::Done; });
}

// Removes the folder if it is empty; whether it is gone. A folder that is not empty stays at once.
bool removeEmptyFolder(const QString &path) {
    Outcome removed = Outcome::Failed;
    BriefRefusal::retried([&] {
        removed = FolderSteps::removeEmptyFolder(path);
        return removed == Outcome::Done || removed == Outcome::NameTaken;
    });
    return removed == Outcome::Done;
}

// A taker's folder, or one left behind, and the notes in it; the folder goes only once it is empty.
void removeNotesAndFolder(const QString &path) {
    for (const QString &name : QDir(path).entryList(kEverything))
        if (isNoteName(name))
            removeFile(QDir(path).filePath(name));
    removeEmptyFolder(path);
}

// When this process first saw each note of a lock held by another program, by this computer's
// own steady clock: a note seen for longer than any change takes belongs to a lock left behind,
// whatever the clocks of the computers say. Notes are named for one take, so none is seen twice.
QHash<QString, QElapsedTimer> &notesSeen() {
    static QHash<QString, QElapsedTimer> seen;
    return seen;
}

qint64 msSinceFirstSeen(const QString &note) {
    QHash<QString, QElapsedTimer> &seen = notesSeen();
    if (!seen.contains(note)) {
        // Notes of locks long gone are forgotten.
        for (auto it = seen.begin(); it != seen.end();)
            it = it->hasExpired(4 * LibraryLock::kStaleAfterMs) ? seen.erase(it) : std::next(it);
        seen[note].start();
    }
    return seen[note].elapsed();
}
} // namespace

LibraryLock::LibraryLock(const LibraryFolder &folder, int waitMs)
    : m_place(folder.described()), m_path(QDir(folder.dir()).filePath(kFileName)) {
    m_status = take(folder, waitMs);
}

LibraryLock::~LibraryLock() {
    if (m_held)
        release();
}

Status LibraryLock::take(const LibraryFolder &folder, int waitMs) {
    const Status staged = stage();
    if (!staged.ok())
        return staged;
    const QDeadlineTimer deadline(waitMs);
    QString holder = QCoreApplication::translate("LibraryLock", "another program");
    Status uncleared = Status::success();
    const auto held = [&] {
        m_held = true;
        m_staging.clear();
        removeLeftovers();
        return ChangeJournal::rollBack(folder);
    };
    // While another program holds the lock, the waiter only looks: a move that must fail would
    // cost the server (and the holder) a step each time.
    bool looksFree = true;
    // A lock freed or cleared is tried for at once, but once only between two pauses: a client's
    // lagging view may show the same lock again and again, and the wait must still end.
    bool triedAtOnce = false;
    for (;;) {
        if (looksFree && FolderSteps::moveToFreeName(m_staging, m_path) == Outcome::Done)
            return held();
        // Anything else a server answers to a move over a lock (an error of its own while the lock is
        // in use or being removed) is taken as a lock in the way: the next look tells what is there,
        // this take's own note too when the server made the move and failed only to say so.
        const Found found = look();
        if (found.note.endsWith(u'/' + m_noteName))
            return held();
        const bool moveWasSkipped = !looksFree;
        looksFree = found.kind != Found::Kind::Held;
        bool atOnce = found.kind == Found::Kind::Nothing && moveWasSkipped; // just freed
        if (found.kind == Found::Kind::Held) {
            holder = found.holder;
            uncleared = Status::success();
        } else if (found.kind != Found::Kind::Nothing) {
            uncleared = clear(found);
            atOnce = uncleared.ok();
        }
        if (atOnce && !triedAtOnce) {
            triedAtOnce = true;
            continue;
        }
        triedAtOnce = false;
        if (deadline.hasExpired()) {
            unstage();
            return uncleared.ok()
                       ? Status::failure(QCoreApplication::translate(
                                             "LibraryLock", "%1 is being changed by "
                                                            "%2, so nothing was written. Wait a moment "
                                                            "and try again.")
                                             .arg(m_place.left(1).toUpper() + m_place.mid(1), holder))
                       : uncleared;
        }
        QThread::msleep(kPauseMs);
    }
}

// The taker's own folder, named for this take, with its note in it: it becomes the lock whole.
Status LibraryLock::stage() {
    const QString token =
        QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    m_staging = m_path + QStringLiteral(".new-") + token;
    m_noteName = QStringLiteral("holder-%1.txt").arg(token);
    Outcome made = Outcome::Failed;
    // A file server busy with other computers' steps may fail one for a moment.
    BriefRefusal::retried([&] {
        made = FolderSteps::makeFolder(m_staging);
        return made != Outcome::Failed;
    });
    switch (made) {
    case Outcome::Done:
        break;
    case Outcome::Refused:
        m_staging.clear();
        return Status::failure(QCoreApplication::translate(
                                   "LibraryLock",
                                   "Nothing was written: %1 does not let this program create files in it, so "
                                   "nothing can be saved there. Ask for the folder to be made writable, or "
                                   "start the program with a library in a folder that takes changes.")
                                   .arg(m_place));
    case Outcome::NameTaken:
        // The name is this take's alone: a server made the folder and failed only to say so.
        if (QFileInfo(m_staging).isDir())
            break;
        [[fallthrough]];
    default:
        m_staging.clear();
        return Status::failure(QCoreApplication::translate(
                                   "LibraryLock",
                                   "Nothing was written: the lock \"%1\" could not be made in %2. "
                                   "Check that the drive is not full and is still connected, and try again.")
                                   .arg(kFileName, m_place));
    }
    const QByteArray note = LockNote::ofThisProgram();
    const QString notePath = QDir(m_staging).filePath(m_noteName);
    QFile file(notePath);
    QString reason;
    // Written again while the server fails it for a moment; the folder is this take's alone.
    const bool written = BriefRefusal::retried([&] {
        const bool done = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                          file.write(note) == note.size() && file.flush();
        reason = file.errorString();
        file.close();
        return done && file.error() == QFileDevice::NoError;
    });
    if (written) {
        m_serverNowMs = modifiedMs(notePath);
        return Status::success();
    }
    unstage();
    return Status::failure(
        QCoreApplication::translate("LibraryLock",
                                    "Nothing was written: the lock \"%1\" could not be made in %2 "
                                    "(%3). Check that the drive is not full and is still connected, and "
                                    "try again.")
            .arg(kFileName, m_place, reason));
}

// The own note is removed by its name: a listing through a file server's client may lag behind.
void LibraryLock::unstage() {
    if (!m_staging.isEmpty() && removeFile(QDir(m_staging).filePath(m_noteName)))
        removeEmptyFolder(m_staging);
    m_staging.clear();
}

LibraryLock::Found LibraryLock::look() {
    const QFileInfo entry(m_path);
    if (entry.isSymLink())
        return {Found::Kind::Link, {}, {}};
    if (!entry.exists())
        return {};
    if (!entry.isDir()) {
        // An older version's lock file, which is its own note.
        const QByteArray note = smallFile(m_path);
        return {leftBehind(m_path, note) ? Found::Kind::Stale : Found::Kind::Held, m_path,
                LockNote::parsed(note).holder()};
    }
    const QStringList entries = QDir(m_path).entryList(kEverything);
    const QStringList notes = entries.filter(QRegularExpression(QStringLiteral("^holder.*\\.txt$")));
    if (entries.isEmpty())
        return {Found::Kind::Empty, {}, {}};
    // Only a note is ours to remove; a folder with anything else in it is someone's folder, but one
    // that was just made may still be a lock of another kind.
    if (notes.size() != 1 || !isNoteName(notes[0]))
        return {isOld(m_path) ? Found::Kind::Foreign : Found::Kind::Held, {}, LockNote().holder()};
    const QString notePath = QDir(m_path).filePath(notes[0]);
    QByteArray note;
    {
        const QFileInfo file(notePath);
        const QString stamp = QStringLiteral("%1 %2 %3")
                                  .arg(notePath)
                                  .arg(file.size())
                                  .arg(file.lastModified().toMSecsSinceEpoch());
        if (stamp != m_seenStamp) {
            m_seenNote = smallFile(notePath);
            m_seenStamp = stamp;
        }
        note = m_seenNote;
    }
    const QString holder = LockNote::parsed(note).holder();
    if (!leftBehind(notePath, note))
        return {Found::Kind::Held, notePath, holder};
    return {entries.size() == 1 ? Found::Kind::Stale : Found::Kind::Foreign, notePath, holder};
}

// A lock was left behind when its holder ran on this computer and is gone, when this process has
// seen its note for longer than any change takes, or when the server's stamps say so: its note is
// that much older than the one this program has just written. No computer's clock is compared
// with another's, nor with a server's.
bool LibraryLock::leftBehind(const QString &notePath, const QByteArray &note) {
    return LockNote::parsed(note).holderIsGone() || isOld(notePath) ||
           msSinceFirstSeen(m_path + u'\n' + notePath + u'\n' + QString::fromLatin1(note.toHex())) >
               kStaleAfterMs;
}

bool LibraryLock::isOld(const QString &path) const {
    const QFileInfo entry(path);
    return entry.exists() && m_serverNowMs - entry.lastModified().toMSecsSinceEpoch() > kStaleAfterMs;
}

// A lock left behind is freed as its holder would free it: its note is deleted by the note's own
// name, and then the folder if it is empty. Once another program has cleared it and taken the lock,
// the note is no longer there, and a new lock is never empty, so neither step touches that lock.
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
    case Found::Kind::Empty:
        removeEmptyFolder(m_path);
        return Status::success();
    default:
        break;
    }
    // An older version's lock file: deleting by its name takes no folder, so never a lock of today's.
    if (found.note == m_path) {
        if (!removeFile(m_path))
            return refused(
                QCoreApplication::translate("LibraryLock", "a lock left behind by %1").arg(found.holder));
        clearOldRemovalLock();
        return Status::success();
    }
    if (!removeFile(found.note))
        return refused(
            QCoreApplication::translate("LibraryLock", "a lock left behind by %1").arg(found.holder));
    removeEmptyFolder(m_path);
    return Status::success();
}

// An older version that removed its stale lock file left this beside it; it is cleared with that
// lock file, as that version would clear it.
void LibraryLock::clearOldRemovalLock() {
    const QString path = m_path + kOldRemovalLock;
    const QFileInfo entry(path);
    if (!entry.isFile() || entry.isSymLink())
        return;
    if (isOld(path) || LockNote::parsed(smallFile(path)).holderIsGone())
        removeFile(path);
}

// What this program's versions leave in the folder when they are stopped at the wrong moment,
// removed by the lock's holder once the server's stamps say it is older than any change or take:
// takers' folders, an older version's locks moved aside, the start's write trials and the
// temporary files of a rewrite of a library file.
void LibraryLock::removeLeftovers() const {
    // A rewrite's temporary file is its file's name and six random letters and digits; a suffix of
    // six small letters may as well be the author's ("names.txt.backup"), and is left alone.
    static const QRegularExpression temporary(QStringLiteral(
        "^.+\\.(txt|dat|undo)\\.(?=[a-z]*[A-Z0-9])[A-Za-z0-9]{6}$|^write-trial-[A-Za-z0-9]{6}$"));
    const QDir folder = QFileInfo(m_path).dir();
    const QStringList candidates =
        folder.entryList({kFileName + QStringLiteral(".new-*"), kFileName + QStringLiteral(".gone-*"),
                          QStringLiteral("*.??????"), QStringLiteral("write-trial-*")},
                         kEverything);
    for (const QString &name : candidates) {
        const QString path = folder.filePath(name);
        const QFileInfo entry(path);
        if (entry.isSymLink() || !isOld(path))
            continue;
        if (entry.isDir() && name.startsWith(kFileName + u'.'))
            removeNotesAndFolder(path);
        else if (entry.isFile() && temporary.match(name).hasMatch())
            removeFile(path);
    }
}

void LibraryLock::release() {
    // A note that cannot be deleted leaves a lock that the next taker clears as left behind.
    if (removeFile(QDir(m_path).filePath(m_noteName)))
        removeEmptyFolder(m_path);
    m_held = false;
}
