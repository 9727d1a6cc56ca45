#include "platform/AtomicFile.h"

#include <QSaveFile>

Status replaceFileAtomically(const QString &path, const QByteArray &bytes) {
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
    return Status::failure(file.errorString());
}
