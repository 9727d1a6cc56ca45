#pragma once

#include "platform/FilePaths.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The application folder that holds the equation library. Every file is named by a bare file
// name; a name that would reach outside the folder is refused with a message.
class LibraryFolder {
public:
    // What tells one version of a file from the next: its real path, its size (-1 when there is
    // no such file), its modification time, and how often this program has written it (a rewrite
    // within the clock's resolution at the same size is still told apart).
    struct FileState {
        QString path;
        qint64 size = -1;
        qint64 modified = 0; // milliseconds since the epoch
        quint64 ownWrites = 0;

        bool operator==(const FileState &other) const;
        bool operator!=(const FileState &other) const { return !(*this == other); }
    };

    // No library text file comes near this size; a larger one is refused before it is read.
    static constexpr qint64 kLargestTextFile = 64 * 1024 * 1024;

    // What the folder holds, and so what its messages call it: the equation library, or the
    // utility window's own data folder.
    enum class Kind { Library, Data };

    explicit LibraryFolder(QString dir, Kind kind = Kind::Library);

    const QString &dir() const { return m_dir; }
    // The folder as messages name it: "the library folder" or "the data folder", then its path.
    QString described() const;
    // The real path of the named file, which need not exist yet. Refused with a message naming
    // the file: a name that is not a bare, portable file name (no Windows device name either),
    // a link that leads outside the folder or nowhere, and anything but a plain file. A link to a
    // file in the folder gives that file's path, so a write replaces the file, not the link.
    Result<QString> pathOf(const QString &name) const;
    bool exists(const QString &name) const;
    // The case-folded names, in UTF-8 and each once, of the files of the folder that pathOf takes
    // and that can be read, whose names end with `ending` (lower-case ASCII) in any letter case.
    // One walk of the folder, for thousands of look-ups.
    std::vector<std::string> readableFilesEndingWith(std::string_view ending) const;
    // The file's state now. Refused as pathOf refuses the name.
    Result<FileState> state(const QString &name) const;

    // The whole file as text (Windows-1252 decoded), read as readTextBytes reads it.
    Result<QString> readText(const QString &name) const;
    // The bytes every reader of a library text file takes: readBytes without the UTF-8 byte order
    // mark that some editors put at a file's start, which would otherwise stick to its first line.
    Result<QByteArray> readTextBytes(const QString &name) const;
    // Replaces the file atomically with `lines`, each followed by CR LF. On failure the old file
    // stays whole and the message names the file.
    Status writeLines(const QString &name, const QStringList &lines) const;
    // Adds the lines at the end, after a line end of its own if the file's last line has none;
    // the whole file is replaced atomically, so a failure leaves it as it was.
    Status appendLines(const QString &name, const QStringList &lines) const;

    // The file's bytes as they lie on disk, refused as readText refuses; and the atomic
    // replacement with exactly `bytes`, failing as writeLines fails. For content that must come
    // back exactly as it was.
    Result<QByteArray> readBytes(const QString &name) const;
    Status replaceBytes(const QString &name, const QByteArray &bytes) const;
    // Encoded lines, each with its CR LF, added as appendLines adds them.
    Status appendBytes(const QString &name, const QByteArray &lines) const;
    // Deletes the file; a file that is not there is no failure. The message names the file.
    Status remove(const QString &name) const;

private:
    // Why `name` cannot name a file of the folder; none when it can.
    std::optional<QString> nameRefusal(const QString &name) const;
    // The path of the name as spelt, in the folder.
    QString spelt(const QString &name) const;
    // The file's real path as pathOf finds and checks it (a link gives its target's), with its size
    // and time when the name as spelt is a plain file.
    struct Entry {
        QString path;
        std::optional<FilePaths::FileStatus> plainFile;
    };
    Result<Entry> entryOf(const QString &name) const;
    Result<QString> linkTarget(const QString &name, const QString &link) const;
    // readBytes and replaceBytes at the path pathOf gave for `name`.
    Result<QByteArray> readBytesAt(const QString &name, const QString &path) const;
    Status replaceBytesAt(const QString &name, const QString &path, const QByteArray &bytes) const;

    QString m_dir;
    Kind m_kind;
};
