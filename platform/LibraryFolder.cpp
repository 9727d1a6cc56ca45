/*
 * Reads and writes library files as Windows-1252 text inside one folder. Each operation first has
 * pathOf check the bare name and find its spelling on disk, and passes a refusal on before
 * touching a file. Both ways of writing end in replaceBytes, which swaps in the whole new content
 * and words a failure for the user.
 */
#include "platform/LibraryFolder.h"

#include "library/Cp1252.h"
#include "platform/AtomicFile.h"
#include "platform/FilePaths.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray encodeLines(const QStringList &lines) {
    QByteArray bytes;
    // Every line gets its ending, the last one too; an empty list gives no bytes, so writeLines
    // then leaves an empty file.
    for (const QString &line : lines)
        bytes += Cp1252::encode(line) + "\r\n";
    return bytes;
}
} // namespace

LibraryFolder::LibraryFolder(QString dir) : m_dir(QDir::cleanPath(std::move(dir))) {}

Result<QString> LibraryFolder::pathOf(const QString &name) const {
    if (!FilePaths::isPlainFileName(name))
        return Result<QString>::failure(
            QStringLiteral("The name \"%1\" does not name a file in the library folder %2. "
                           "Library files are named without folders or drive letters.")
                .arg(name, QDir::toNativeSeparators(m_dir)));
    // With "master.txt" on disk, asking for "Master.txt" gives the path of "master.txt" instead of
    // a second file.
    return FilePaths::resolve(m_dir + u'/' + name);
}

bool LibraryFolder::exists(const QString &name) const {
    const Result<QString> path = pathOf(name);
    // A refused name counts as absent, without its message.
    return path.ok() && QFile::exists(path.value());
}

Result<QString> LibraryFolder::readText(const QString &name) const {
    const Result<QString> path = pathOf(name);
    if (!path.ok())
        return path;
    QFile file(path.value());
    if (!file.open(QIODevice::ReadOnly))
        return Result<QString>::failure(
            QStringLiteral("The file \"%1\" is missing from the library folder %2 or cannot be read. "
                           "Restore it from the program's library and try again.")
                .arg(name, QDir::toNativeSeparators(m_dir)));
    return Cp1252::decode(file.readAll());
}

Status LibraryFolder::writeLines(const QString &name, const QStringList &lines) const {
    return replaceBytes(name, encodeLines(lines));
}

// Adds by rewriting the whole file, so a failed write cannot leave half a line. A change made by
// another program between the read and the replacement would be lost, so the caller needs the
// LibraryLock. A missing file is created.
Status LibraryFolder::appendLines(const QString &name, const QStringList &lines) const {
    const Result<QString> path = pathOf(name);
    if (!path.ok())
        return Status::failure(path.error());
    QByteArray bytes;
    QFile existing(path.value());
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return Status::failure(
                QStringLiteral("The file \"%1\" in %2 cannot be read, so nothing was added "
                               "to it.")
                    .arg(name, QDir::toNativeSeparators(m_dir)));
        bytes = existing.readAll();
        // Windows refuses to rename over a file that is still open.
        existing.close();
        // Without this, adding "b" to a file ending in "a" would give "ab" on one line.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    return replaceBytes(name, bytes + encodeLines(lines));
}

Status LibraryFolder::replaceBytes(const QString &name, const QByteArray &bytes) const {
    const Result<QString> path = pathOf(name);
    if (!path.ok())
        return Status::failure(path.error());
    const Status written = replaceFileAtomically(path.value(), bytes);
    if (written.ok())
        return written;
    return Status::failure(QStringLiteral("The file \"%1\" in %2 could not be written (%3). "
                                          "Its old content is unchanged.")
                               .arg(name, QDir::toNativeSeparators(m_dir), written.error()));
}
