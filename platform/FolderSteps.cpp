#include "platform/FolderSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FolderSteps {
namespace {
#ifdef Q_OS_UNIX
Outcome fromErrno() {
    switch (errno) {
    case EEXIST:
    case ENOTEMPTY:
    case ENOTDIR:
    case EISDIR:
        return Outcome::NameTaken;
    case EACCES:
    case EPERM:
    case EROFS:
        return Outcome::Refused;
    default:
        return Outcome::Failed;
    }
}
#else
Outcome byWhatIsThere(const QString &path) {
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink() ? Outcome::NameTaken : Outcome::Failed;
}
#endif
} // namespace

Outcome makeFolder(const QString &path) {
#ifdef Q_OS_UNIX
    return mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? Outcome::Done : fromErrno();
#else
    return QDir().mkdir(path) ? Outcome::Done : byWhatIsThere(path);
#endif
}

Outcome moveToFreeName(const QString &from, const QString &to) {
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Outcome::Done;
    // Network file systems and FUSE mounts may not know the flag.
    if (errno != EINVAL && errno != ENOSYS)
        return fromErrno();
#endif
    return std::rename(source.constData(), target.constData()) == 0 ? Outcome::Done : fromErrno();
#else
    // Windows never moves a folder over an existing entry.
    return QDir().rename(from, to) ? Outcome::Done : byWhatIsThere(to);
#endif
}
Outcome removeFile(const QString &path) {
#ifdef Q_OS_UNIX
    return unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT ? Outcome::Done : fromErrno();
#else
    return QFile::remove(path) || !QFileInfo::exists(path) ? Outcome::Done : Outcome::Failed;
#endif
}

Outcome removeEmptyFolder(const QString &path) {
#ifdef Q_OS_UNIX
    return rmdir(QFile::encodeName(path).constData()) == 0 || errno == ENOENT ? Outcome::Done : fromErrno();
#else
    return QDir().rmdir(path) || !QFileInfo::exists(path) ? Outcome::Done : byWhatIsThere(path);
#endif
}
} // namespace FolderSteps
