#include "platform/ChangeJournal.h"

#include "platform/LibraryFolder.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {
// Marks the note's layout, so that a file of another kind is never taken for one.
constexpr quint32 kMagic = 0x51565531; // "QVU1"

// A file's content before the change; none when the file did not exist.
struct Earlier {
    QString name;
    std::optional<QByteArray> bytes;
};

QByteArray serialized(const QList<Earlier> &files) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << quint32(files.size());
    for (const Earlier &file : files)
        out << file.name << file.bytes.has_value() << file.bytes.value_or(QByteArray());
    return data;
}

std::optional<QList<Earlier>> parsed(const QByteArray &data) {
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    QList<Earlier> files;
    for (quint32 i = 0; in.status() == QDataStream::Ok && magic == kMagic && i < count; ++i) {
        Earlier file;
        bool existed = false;
        QByteArray bytes;
        in >> file.name >> existed >> bytes;
        if (existed)
            file.bytes = bytes;
        files.append(file);
    }
    if (magic != kMagic || in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return files;
}

Status putBack(const LibraryFolder &folder, const Earlier &file) {
    if (!file.bytes)
        return folder.remove(file.name);
    // A file the change never reached is left alone: rewriting it could only fail.
    const Result<QByteArray> now = folder.readBytes(file.name);
    if (now.ok() && now.value() == *file.bytes)
        return Status::success();
    return folder.replaceBytes(file.name, *file.bytes);
}
} // namespace

namespace ChangeJournal {
Status begin(const LibraryFolder &folder, const QStringList &names) {
    QList<Earlier> files;
    for (const QString &name : names) {
        Earlier file{name, std::nullopt};
        if (folder.exists(name)) {
            const Result<QByteArray> bytes = folder.readBytes(name);
            if (!bytes.ok())
                return Status::failure(bytes.error());
            file.bytes = bytes.value();
        }
        files.append(file);
    }
    return folder.replaceBytes(kFileName, serialized(files));
}

Status end(const LibraryFolder &folder) {
    return folder.remove(kFileName);
}

Status rollBack(const LibraryFolder &folder) {
    // The note is only ever written under its own spelling, so one not there as spelt is none.
    // Matching its name in any letter case would list the whole folder after every lock.
    if (!QFileInfo::exists(QDir(folder.dir()).filePath(kFileName)) || !folder.exists(kFileName))
        return Status::success();
    const Result<QByteArray> data = folder.readBytes(kFileName);
    if (!data.ok())
        return Status::failure(data.error());
    const std::optional<QList<Earlier>> files = parsed(data.value());
    if (!files)
        return Status::failure(
            QStringLiteral("The file \"%1\" in the library folder %2 should record the files of a save that "
                           "was broken off, but it cannot be read, so nothing was written. Delete it and "
                           "check the names file, the inventory and the lists by hand.")
                .arg(kFileName, QDir::toNativeSeparators(folder.dir())));
    for (const Earlier &file : *files) {
        const Status restored = putBack(folder, file);
        if (!restored.ok())
            return restored;
    }
    return end(folder);
}
} // namespace ChangeJournal
