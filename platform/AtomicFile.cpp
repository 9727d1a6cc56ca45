#include "platform/AtomicFile.h"

#include "platform/BriefRefusal.h"

#include <QSaveFile>

#include <cerrno>

namespace {
// What a file server answers to a rename over a file that another computer is reading just then.
bool refusedForAMoment(const QSaveFile &file, int error) {
#ifdef Q_OS_UNIX
    return file.error() == QFileDevice::RenameError &&
           (error == EEXIST || error == EBUSY || error == EACCES || error == ETXTBSY);
#else
    Q_UNUSED(file);
    Q_UNUSED(error);
    return false;
#endif
}

Status replaceOnce(const QString &path, const QByteArray &bytes, bool &refused) {
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    // commit() does not check the final flush, so check it before committing.
    written =
        written && file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written)
        file.cancelWriting();
    else if (AtomicFileTesting::beforeReplacing)
        AtomicFileTesting::beforeReplacing(path, bytes);
    if (file.commit() && written)
        return Status::success();
    refused = written && refusedForAMoment(file, errno);
    return Status::failure(file.errorString());
}
} // namespace

Status replaceFileAtomically(const QString &path, const QByteArray &bytes) {
    Status outcome = Status::success();
    BriefRefusal::retried([&] {
        bool refused = false;
        outcome = replaceOnce(path, bytes, refused);
        return outcome.ok() || !refused;
    });
    return outcome;
}
