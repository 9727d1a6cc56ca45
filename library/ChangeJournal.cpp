#include "library/ChangeJournal.h"

#include "library/LibraryFolder.h"
#include "platform/ShortQuote.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {
// Marks the note's layout, so that a file of another kind is never taken for one.
constexpr quint32 kMagic = 0x51565531; // "QVU1"
// A change names a handful of files (a save names four), each at most a library text file's size.
constexpr quint32 kMostFiles = 16;
constexpr qint64 kLargestNote = LibraryFolder::kLargestTextFile;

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
    if (magic != kMagic || count > kMostFiles)
        return std::nullopt;
    QList<Earlier> files;
    for (quint32 i = 0; in.status() == QDataStream::Ok && i < count; ++i) {
        Earlier file;
        bool existed = false;
        QByteArray bytes;
        in >> file.name >> existed >> bytes;
        if (existed)
            file.bytes = bytes;
        files.append(file);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return files;
}

// A name in the note that is no file of the folder (a path, a name left empty); none when all are.
// Every name is checked before any file is put back, so a note that names one wrongly changes none.
std::optional<QString> foreignName(const LibraryFolder &folder, const QList<Earlier> &files) {
    for (const Earlier &file : files)
        if (!folder.pathOf(file.name).ok())
            return file.name;
    return std::nullopt;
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

// Renames the note that cannot be put back out of the way, keeping it for the author to look into,
// and says so once: the folder takes changes again from the next one on.
Status setAside(const LibraryFolder &folder, const QString &flaw) {
    const QDir dir(folder.dir());
    const QString head =
        QCoreApplication::translate(
            "ChangeJournal", "The undo note \"%1\" in %2 should put back a save that was broken off, but %3.")
            .arg(ChangeJournal::kFileName, folder.described(), flaw);
    QFile note(dir.filePath(ChangeJournal::kFileName));
    for (int number = 1; number <= 99; ++number) {
        const QString asideName = QStringLiteral("%1.set-aside-%2").arg(ChangeJournal::kFileName).arg(number);
        if (QFileInfo::exists(dir.filePath(asideName)) || QFileInfo(dir.filePath(asideName)).isSymLink())
            continue;
        if (note.rename(dir.filePath(asideName)))
            return Status::failure(
                QCoreApplication::translate(
                    "ChangeJournal",
                    "%1 It was set aside as \"%2\" and nothing was put back or written. Check the "
                    "names file, the inventory and the lists by hand, then try again.")
                    .arg(head, asideName));
        break;
    }
    return Status::failure(
        QCoreApplication::translate("ChangeJournal",
                                    "%1 It could not be set aside (%2), so nothing was written. Move it "
                                    "out of the folder or delete it, then try again.")
            .arg(head, note.errorString()));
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
    const QByteArray note = serialized(files);
    // A note that could not be read back would undo nothing.
    if (files.size() > qsizetype(kMostFiles) || note.size() > kLargestNote)
        return Status::failure(
            QCoreApplication::translate(
                "ChangeJournal",
                "The files of this change (%1) together hold more than the undo note \"%2\" in %3 "
                "can keep (%4 files, %5 MB).")
                .arg(names.join(QStringLiteral(", ")), kFileName, QDir::toNativeSeparators(folder.dir()))
                .arg(kMostFiles)
                .arg(kLargestNote / (1024 * 1024)));
    return folder.replaceBytes(kFileName, note);
}

Status end(const LibraryFolder &folder) {
    return folder.remove(kFileName);
}

bool isLeft(const LibraryFolder &folder) {
    return QFileInfo::exists(QDir(folder.dir()).filePath(kFileName)) && folder.exists(kFileName);
}

Status rollBack(const LibraryFolder &folder, bool *filesPutBack) {
    if (!isLeft(folder))
        return Status::success();
    // Measured before it is read: no note of this program's comes near that size.
    const Result<LibraryFolder::FileState> state = folder.state(kFileName);
    if (state.ok() && state.value().size > kLargestNote)
        return setAside(folder,
                        QCoreApplication::translate(
                            "ChangeJournal", "it holds %1 MB, more than any note of a save (at most %2 MB)")
                            .arg(state.value().size / (1024 * 1024))
                            .arg(kLargestNote / (1024 * 1024)));
    const Result<QByteArray> data = folder.readBytes(kFileName);
    // A note that went between the look and the read (its change was finished, and the look lagged
    // behind) is no note.
    if (!data.ok() && !QFileInfo::exists(QDir(folder.dir()).filePath(kFileName)))
        return Status::success();
    if (!data.ok())
        return Status::failure(data.error());
    const std::optional<QList<Earlier>> files = parsed(data.value());
    if (!files)
        return setAside(folder, QCoreApplication::translate("ChangeJournal", "it cannot be read"));
    if (const std::optional<QString> name = foreignName(folder, *files))
        return setAside(folder, QCoreApplication::translate("ChangeJournal",
                                                            "it names \"%1\", which is no file of the folder")
                                    .arg(shortQuote(*name)));
    for (const Earlier &file : *files) {
        const Status restored = putBack(folder, file);
        if (!restored.ok())
            return Status::failure(
                QCoreApplication::translate(
                    "ChangeJournal",
                    "A save that was broken off earlier could not be put back from its undo note \"%1\" "
                    "in %2: %3 Nothing else was written; the program tries again at the next change.")
                    .arg(kFileName, folder.described(), restored.error()));
    }
    if (filesPutBack)
        *filesPutBack = true;
    const Status ended = end(folder);
    if (!ended.ok())
        return Status::failure(
            QCoreApplication::translate(
                "ChangeJournal",
                "Every file of a save that was broken off was put back, but its undo note could not be "
                "removed: %1 Until it is, the program puts the same files back before each change.")
                .arg(ended.error()));
    return ended;
}
} // namespace ChangeJournal
