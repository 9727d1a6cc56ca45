#include "library/LibraryLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

LibraryLocation::LibraryLocation(QString shippedFolder, QString userFolder, WriteTrial trial)
    : m_shippedFolder(QDir::cleanPath(shippedFolder)), m_userFolder(QDir::cleanPath(userFolder)),
      m_trial(std::move(trial)) {}

LibraryLocation::Choice LibraryLocation::choose() const {
    // A missing shipped library is left for the windows to report: copying it would leave an
    // empty copy that later starts would keep.
    if (!QFileInfo(m_shippedFolder).isDir() || m_trial(m_shippedFolder))
        return {m_shippedFolder, {}};
    if (QFileInfo(m_userFolder).isDir())
        return {m_userFolder, {}};
    const Status copied = copyShipped();
    if (copied.ok())
        return {m_userFolder, {}};
    return {m_shippedFolder,
            QStringLiteral("The equation library in %1 cannot be changed, and copying it to %2 failed: %3\n\n"
                           "The program shows the library from %1, but a self test cannot start and "
                           "library changes cannot be saved. Make room in %2 or allow writing there, then "
                           "start the program again.")
                .arg(QDir::toNativeSeparators(m_shippedFolder), QDir::toNativeSeparators(m_userFolder),
                     copied.error())};
}

Status LibraryLocation::copyShipped() const {
    // The copy is made in a staging folder that takes the user folder's name only when complete,
    // so an interrupted copy is made afresh at the next start rather than taken for the library.
    const QString staging = m_userFolder + QStringLiteral(".partial");
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        return Status::failure(QStringLiteral("no folder can be made there."));
    for (const QFileInfo &file : QDir(m_shippedFolder).entryInfoList(QDir::Files)) {
        const QString target = staging + u'/' + file.fileName();
        QFile source(file.filePath());
        // The shipped files may be read-only; the copy must take the author's changes.
        const bool copied = source.copy(target) && QFile::setPermissions(target, QFile::permissions(target) |
                                                                                     QFileDevice::WriteOwner);
        if (!copied) {
            QDir(staging).removeRecursively();
            return Status::failure(QStringLiteral("\"%1\" could not be copied (%2).")
                                       .arg(file.fileName(), source.errorString()));
        }
    }
    if (!QDir().rename(staging, m_userFolder)) {
        QDir(staging).removeRecursively();
        return Status::failure(QStringLiteral("the finished copy could not be put in place."));
    }
    return Status::success();
}

bool LibraryLocation::takesWrites(const QString &folder) {
    QTemporaryFile trial(folder + QStringLiteral("/write-trial-XXXXXX"));
    return trial.open() && trial.write("x", 1) == 1 && trial.flush();
}

QString LibraryLocation::shippedFolder(const QString &applicationFolder, const QString &installedRelative) {
    const QString installed = QDir::cleanPath(applicationFolder + u'/' + installedRelative);
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(applicationFolder);
}

QString LibraryLocation::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/library");
}
