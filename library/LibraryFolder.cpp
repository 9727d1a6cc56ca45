#include "library/LibraryFolder.h"

#include "library/Cp1252.h"
#include "platform/AtomicFile.h"
#include "platform/BriefRefusal.h"
#include "platform/FilePaths.h"
#include "platform/PortableFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <utility>

namespace {
// This program's writes, by real path: see FileState.
QHash<QString, quint64> &ownWrites() {
    static QHash<QString, quint64> writes;
    return writes;
}

QString notAPlainFile(const QString &name, const QString &folder) {
    return QCoreApplication::translate(
               "LibraryFolder",
               "\"%1\" in %2 is not a plain file (it may be a folder or a device), so the program "
               "does not use it. Put the file itself in its place.")
        .arg(name, folder);
}
} // namespace

LibraryFolder::LibraryFolder(QString dir, Kind kind) : m_dir(QDir::cleanPath(std::move(dir))), m_kind(kind) {}

QString LibraryFolder::described() const {
    return (m_kind == Kind::Library ? QCoreApplication::translate("LibraryFolder", "the library folder ")
                                    : QCoreApplication::translate("LibraryFolder", "the data folder ")) +
           QDir::toNativeSeparators(m_dir);
}

std::optional<QString> LibraryFolder::nameRefusal(const QString &name) const {
    if (!FilePaths::isPlainFileName(name))
        return QCoreApplication::translate("LibraryFolder",
                                           "The name \"%1\" does not name a file in %2. "
                                           "Its files are named without folders or drive letters.")
            .arg(name, described());
    if (!isPortableFileName(name))
        return QCoreApplication::translate(
                   "LibraryFolder",
                   "The name \"%1\" cannot be used for a file in %2: Windows keeps "
                   "names such as CON, NUL and COM1 for devices and allows none of * ? \" < > | in a "
                   "file name, nor a dot or blank at its end. Choose another name.")
            .arg(name, described());
    return std::nullopt;
}

Result<LibraryFolder::Entry> LibraryFolder::entryOf(const QString &name) const {
    const auto folder = [this] { return described(); };
    if (const std::optional<QString> refusal = nameRefusal(name))
        return Result<Entry>::failure(*refusal);
    // A plain file spelt as its entry is (nearly always) costs one look; only a name that is not
    // there as written is matched against the folder's entries in any letter case.
    QString path = spelt(name);
    if (const std::optional<FilePaths::FileStatus> status = FilePaths::plainFileStatus(path))
        return Entry{path, status};
    QFileInfo entry(path);
    if (!entry.isSymLink() && !FilePaths::existsAsSpelt(path)) {
        path = FilePaths::resolve(path);
        entry = QFileInfo(path);
    }
    if (entry.isSymLink()) {
        const Result<QString> target = linkTarget(name, path);
        if (!target.ok())
            return Result<Entry>::failure(target.error());
        return Entry{target.value(), std::nullopt};
    }
    if (entry.exists() && !entry.isFile())
        return Result<Entry>::failure(notAPlainFile(name, folder()));
    return Entry{path, std::nullopt};
}

Result<QString> LibraryFolder::pathOf(const QString &name) const {
    const Result<Entry> entry = entryOf(name);
    if (!entry.ok())
        return Result<QString>::failure(entry.error());
    return entry.value().path;
}

// Links are followed only to a plain file that lies in the folder itself; a write through a
// link would otherwise replace a file anywhere that the user may write.
Result<QString> LibraryFolder::linkTarget(const QString &name, const QString &link) const {
    const QFileInfo info(link);
    const QString target = info.canonicalFilePath(); // empty when the link leads nowhere
    const QString folder = described();
    if (target.isEmpty())
        return Result<QString>::failure(
            QCoreApplication::translate("LibraryFolder",
                                        "The file \"%1\" in %2 is a link to %3, which does not exist. "
                                        "Put the file itself in the folder in place of the link.")
                .arg(name, folder, QDir::toNativeSeparators(info.symLinkTarget())));
    const QFileInfo real(target);
    if (real.path() != QFileInfo(m_dir).canonicalFilePath())
        return Result<QString>::failure(
            QCoreApplication::translate(
                "LibraryFolder",
                "The file \"%1\" in %2 is a link to %3, outside the folder, so "
                "the program does not use it. Put the file itself in the folder in place of the "
                "link.")
                .arg(name, folder, QDir::toNativeSeparators(target)));
    if (!real.isFile())
        return Result<QString>::failure(notAPlainFile(name, folder));
    return target;
}

std::vector<std::string> LibraryFolder::readableFilesEndingWith(std::string_view ending) const {
    const auto opens = [this](const FilePaths::FolderEntry &entry) {
        // A plain file the walk has seen needs no second look to be told from a link or a folder;
        // anything else, and a file that did not open that way, takes the full path check.
        if (entry.plainFile && !nameRefusal(entry.name) && FilePaths::isReadableFile(spelt(entry.name)))
            return true;
        const Result<QString> path = pathOf(entry.name);
        return path.ok() && FilePaths::isReadableFile(path.value());
    };
    std::vector<std::string> readable;
    for (const auto &[folded, entry] : FilePaths::foldedEntriesEndingWith(FilePaths::resolve(m_dir), ending))
        if (opens(entry))
            readable.push_back(folded);
    return readable;
}

bool LibraryFolder::exists(const QString &name) const {
    const Result<QString> path = pathOf(name);
    return path.ok() && QFile::exists(path.value());
}

bool LibraryFolder::FileState::operator==(const FileState &other) const {
    return path == other.path && size == other.size && modified == other.modified &&
           ownWrites == other.ownWrites;
}

QString LibraryFolder::spelt(const QString &name) const {
    return m_dir.endsWith(u'/') ? m_dir + name : m_dir + u'/' + name;
}

// A kept file is checked at every use: a plain file spelt as its entry is, as nearly every one
// asked for is, is told by the one look that finds it.
Result<LibraryFolder::FileState> LibraryFolder::state(const QString &name) const {
    const Result<Entry> entry = entryOf(name);
    if (!entry.ok())
        return Result<FileState>::failure(entry.error());
    const QString &path = entry.value().path;
    if (const std::optional<FilePaths::FileStatus> &plain = entry.value().plainFile)
        return FileState{path, plain->size, plain->modified, ownWrites().value(path)};
    const QFileInfo info(path);
    return FileState{path, info.exists() ? info.size() : -1, FilePaths::modifiedMSecs(path),
                     ownWrites().value(path)};
}

Result<QString> LibraryFolder::readText(const QString &name) const {
    const Result<QByteArray> bytes = readTextBytes(name);
    if (!bytes.ok())
        return Result<QString>::failure(bytes.error());
    return Cp1252::decode(bytes.value());
}

Result<QByteArray> LibraryFolder::readTextBytes(const QString &name) const {
    static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
    const Result<QByteArray> bytes = readBytes(name);
    if (bytes.ok() && bytes.value().startsWith(kByteOrderMark))
        return bytes.value().sliced(sizeof kByteOrderMark - 1);
    return bytes;
}

Result<QByteArray> LibraryFolder::readBytes(const QString &name) const {
    const Result<QString> path = pathOf(name);
    if (!path.ok())
        return Result<QByteArray>::failure(path.error());
    return readBytesAt(name, path.value());
}

// Read to its end whatever size the system gave: a network client may give the size it was told a
// moment ago and stop reading there, though the file has since grown. That, like a change that
// another program makes to the file while it is read, shows as a size or time that differs after
// the read from before it; the file is then read once more, and refused if it changes again.
Result<QByteArray> LibraryFolder::readBytesAt(const QString &name, const QString &path) const {
    const auto folder = [this] { return described(); };
    const auto stamp = [&path] {
        const QFileInfo info(path);
        return std::pair(info.size(), info.lastModified());
    };
    for (int attempt = 1;; ++attempt) {
        const auto before = stamp();
        QFile file(path);
        // A file that another computer replaces just as it is opened may fail to open for a moment,
        // over a file server for several; it is tried again while it is there. One that was not
        // there before the open is missing.
        const auto open = [&] { return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered); };
        const bool opened =
            before.second.isValid()
                ? BriefRefusal::retried([&] { return open() || !QFileInfo::exists(path); }) && file.isOpen()
                : open();
        if (!opened)
            return Result<QByteArray>::failure(
                QCoreApplication::translate("LibraryFolder",
                                            "The file \"%1\" is missing from %2 or cannot be read. %3")
                    .arg(name, folder(),
                         m_kind == Kind::Library
                             ? QCoreApplication::translate(
                                   "LibraryFolder", "Restore it from the program's library and try again.")
                             : QCoreApplication::translate(
                                   "LibraryFolder",
                                   "Check that it is there and can be read, and try again.")));
        // The whole file is held in memory: one larger than any library file is refused unread, and
        // one that grows past that while it is read is refused as well.
        const auto tooLarge = [&](qint64 size) {
            return Result<QByteArray>::failure(
                QCoreApplication::translate(
                    "LibraryFolder",
                    "The file \"%1\" in %2 holds %3 MB, far more than any library "
                    "file (at most %4 MB), so it was not read. Replace it with the right file.")
                    .arg(name, folder())
                    .arg(size / (1024 * 1024))
                    .arg(kLargestTextFile / (1024 * 1024)));
        };
        if (file.size() > kLargestTextFile)
            return tooLarge(file.size());
        QByteArray bytes;
        bytes.reserve(file.size() + 1);
        char chunk[65536];
        qint64 got = 0;
        while ((got = file.read(chunk, sizeof chunk)) > 0) {
            bytes.append(chunk, got);
            if (bytes.size() > kLargestTextFile)
                return tooLarge(bytes.size());
        }
        if (got < 0 || file.error() != QFileDevice::NoError)
            return Result<QByteArray>::failure(
                QCoreApplication::translate("LibraryFolder",
                                            "The file \"%1\" in %2 could not be read to its end (%3), so "
                                            "none of it was used. Check the drive and try again.")
                    .arg(name, folder(), file.errorString()));
        file.close();
        if (stamp() == before)
            return bytes;
        if (attempt == 2)
            return Result<QByteArray>::failure(
                QCoreApplication::translate(
                    "LibraryFolder",
                    "The file \"%1\" in %2 changed while it was read, so none of "
                    "it was used. Another program may be writing it: wait a moment and try again.")
                    .arg(name, folder()));
    }
}

Status LibraryFolder::writeLines(const QString &name, const QStringList &lines) const {
    return replaceBytes(name, Cp1252::encodeLines(lines));
}

Status LibraryFolder::appendLines(const QString &name, const QStringList &lines) const {
    return appendBytes(name, Cp1252::encodeLines(lines));
}

// The file is found once for both the read and the write: a name not spelt as its entry is costs a
// walk of the folder to find.
Status LibraryFolder::appendBytes(const QString &name, const QByteArray &lines) const {
    const Result<Entry> entry = entryOf(name);
    if (!entry.ok())
        return Status::failure(entry.error());
    const QString &path = entry.value().path;
    QByteArray bytes;
    if (entry.value().plainFile || QFile::exists(path)) {
        const Result<QByteArray> old = readBytesAt(name, path);
        if (!old.ok())
            return Status::failure(old.error() +
                                   QCoreApplication::translate("LibraryFolder", " Nothing was added to it."));
        bytes = old.value();
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    return replaceBytesAt(name, path, bytes + lines);
}

Status LibraryFolder::replaceBytes(const QString &name, const QByteArray &bytes) const {
    const Result<QString> path = pathOf(name);
    if (!path.ok())
        return Status::failure(path.error());
    return replaceBytesAt(name, path.value(), bytes);
}

Status LibraryFolder::replaceBytesAt(const QString &name, const QString &path,
                                     const QByteArray &bytes) const {
    ++ownWrites()[path];
    const Status written = replaceFileAtomically(path, bytes);
    if (written.ok())
        return written;
    return Status::failure(QCoreApplication::translate("LibraryFolder",
                                                       "The file \"%1\" in %2 could not be written (%3). "
                                                       "Its old content is unchanged.")
                               .arg(name, QDir::toNativeSeparators(m_dir), written.error()));
}

Status LibraryFolder::remove(const QString &name) const {
    const Result<QString> path = pathOf(name);
    if (!path.ok())
        return Status::failure(path.error());
    QFile file(path.value());
    if (BriefRefusal::retried([&file] { return !file.exists() || file.remove(); }))
        return Status::success();
    return Status::failure(
        QCoreApplication::translate("LibraryFolder", "The file \"%1\" in %2 could not be deleted (%3).")
            .arg(name, QDir::toNativeSeparators(m_dir), file.errorString()));
}
