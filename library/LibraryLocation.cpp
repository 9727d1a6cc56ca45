#include "library/LibraryLocation.h"
#include "platform/BriefRefusal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {
// A folder itself, not a link to one.
bool isRealFolder(const QFileInfo &entry) {
    return entry.isDir() && !entry.isSymLink();
}
// A staging folder, tried again for a moment while another start still holds one of its files or
// lists it: Windows removes neither the file nor the folder until that start lets go.
void removeStaging(const QString &path) {
    BriefRefusal::retried([&] { return QDir(path).removeRecursively(); });
}
} // namespace

LibraryLocation::LibraryLocation(QString shippedFolder, QString userFolder, WriteTrial trial, Shipped shipped)
    : m_shippedFolder(QDir::cleanPath(shippedFolder)), m_userFolder(QDir::cleanPath(userFolder)),
      m_trial(std::move(trial)), m_shipped(shipped) {}

LibraryLocation::Choice LibraryLocation::choose() const {
    // A missing shipped library is left for the windows to report: copying it would leave an
    // empty copy that later starts would keep.
    if (!QFileInfo(m_shippedFolder).isDir() || m_shipped == Shipped::InPlace || m_trial(m_shippedFolder))
        return {m_shippedFolder, {}};
    Status copied = refusalOfUserFolder();
    if (copied.ok() && !isRealFolder(QFileInfo(m_userFolder)))
        copied = copyShipped();
    if (copied.ok()) {
        removeLeftoverCopies();
        return {m_userFolder, {}};
    }
    return {m_shippedFolder,
            QCoreApplication::translate(
                "LibraryLocation",
                "The equation library in %1 cannot be changed, and no copy of it could be made in "
                "%2: %3\n\n"
                "Until then the program shows the library from %1, but a self test cannot start and "
                "library changes cannot be saved.")
                .arg(QDir::toNativeSeparators(m_shippedFolder), QDir::toNativeSeparators(m_userFolder),
                     copied.error())};
}

// Links are never followed here: a link in place of the copy or of a staging folder could lead the
// copy, or the clean-up of a staging folder, into any folder the user owns.
Status LibraryLocation::refusalOfUserFolder() const {
    const QFileInfo user(m_userFolder);
    if (user.isSymLink())
        return Status::failure(
            QCoreApplication::translate(
                "LibraryLocation",
                "it is a symbolic link (to %1), which the program does not follow. Delete the link "
                "to have the library copied there afresh, or put the folder of the library copy "
                "itself in its place, then start the program again.")
                .arg(QDir::toNativeSeparators(user.symLinkTarget())));
    if (user.exists() && !user.isDir())
        return Status::failure(QCoreApplication::translate(
            "LibraryLocation", "a file of that name is in the way. Move that file elsewhere or "
                               "delete it, then start the program again."));
    for (const QFileInfo &staging : stagingFolders())
        if (staging.isSymLink())
            return Status::failure(
                QCoreApplication::translate(
                    "LibraryLocation",
                    "%1 is a symbolic link named like the folder the copy is made in, and the "
                    "program does not follow it. Delete the link, then start the program again.")
                    .arg(QDir::toNativeSeparators(staging.filePath())));
    return Status::success();
}

// Every start copies into a staging folder of its own, which takes the user folder's name only when
// complete. Two first starts at once thus never mix their files, and one that finds the other's
// copy in place when it is done (or when its own copy fails) drops its own and takes that one.
Status LibraryLocation::copyShipped() const {
    const Status noFolder = Status::failure(QCoreApplication::translate(
        "LibraryLocation",
        "no folder can be made there. Allow writing there, then start the program again."));
    if (!QDir().mkpath(QFileInfo(m_userFolder).path()))
        return noFolder;
    QTemporaryDir staging(m_userFolder + QStringLiteral(".partial-XXXXXX"));
    if (!staging.isValid())
        return noFolder;
    // Removed here rather than by QTemporaryDir, which warns when another start, its own copy in
    // place, has removed part of this one first. A copy put in place meanwhile serves instead.
    staging.setAutoRemove(false);
    const auto dropOwnCopy = [&](const Status &failure) {
        removeStaging(staging.path());
        return isRealFolder(QFileInfo(m_userFolder)) ? Status::success() : failure;
    };
    for (const QFileInfo &file : QDir(m_shippedFolder).entryInfoList(QDir::Files)) {
        const QString target = staging.filePath(file.fileName());
        QFile source(file.filePath());
        // The shipped files may be read-only; the copy must take the author's changes.
        const bool copied = source.copy(target) && QFile::setPermissions(target, QFile::permissions(target) |
                                                                                     QFileDevice::WriteOwner);
        if (!copied)
            return dropOwnCopy(Status::failure(
                QCoreApplication::translate(
                    "LibraryLocation",
                    "\"%1\" could not be copied (%2). Make room there or allow writing there, then "
                    "start the program again.")
                    .arg(file.fileName(), source.errorString())));
    }
    // A rename never replaces a folder that is there already, so a copy put in place meanwhile stays.
    if (!QDir().rename(staging.path(), m_userFolder))
        return dropOwnCopy(Status::failure(QCoreApplication::translate(
            "LibraryLocation", "the finished copy could not be put in place. Allow writing "
                               "there, then start the program again.")));
    return Status::success();
}

QFileInfoList LibraryLocation::stagingFolders() const {
    const QFileInfo user(m_userFolder);
    return QDir(user.path())
        .entryInfoList({user.fileName() + QStringLiteral(".partial*")},
                       QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Staging folders left by starts that were broken off. Once the copy is in place, a start still
// copying finds it there when its own copy fails, so removing its folder too does no harm.
void LibraryLocation::removeLeftoverCopies() const {
    for (const QFileInfo &staging : stagingFolders())
        if (isRealFolder(staging))
            removeStaging(staging.filePath());
}

bool LibraryLocation::takesWrites(const QString &folder) {
    QTemporaryFile trial(folder + QStringLiteral("/write-trial-XXXXXX"));
    return trial.open() && trial.write("x", 1) == 1 && trial.flush();
}

QString LibraryLocation::shippedFolder(const QString &applicationFolder, const QString &installedRelative) {
    const QString installed = QDir::cleanPath(applicationFolder + u'/' + installedRelative);
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(applicationFolder);
}

LibraryLocation::Shipped LibraryLocation::shippedKind(const QString &applicationFolder,
                                                      const QString &installedRelative) {
    return shippedFolder(applicationFolder, installedRelative) == QDir::cleanPath(applicationFolder)
               ? Shipped::InPlace
               : Shipped::Installed;
}

QString LibraryLocation::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/library");
}
