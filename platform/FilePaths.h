#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Paths as the library names them: '\' and '/' both separate, and each part is matched against
// the folder's entries without regard to letter case, so "Master.txt" written and "master.txt"
// read reach one file on every file system. A part that does not exist yet keeps its spelling.
namespace FilePaths {
QString resolve(const QString &path);
// Whether the path's last entry exists spelt exactly as written. Windows finds a name in any
// letter case; there the folder's own spelling must match as well.
bool existsAsSpelt(const QString &path);

// The entries of `folder` by their case-folded names (QString::toCaseFolded); where several differ
// only in letter case, the first in the folder's own order.
QHash<QString, QString> entriesByFoldedName(const QString &folder);

struct FolderEntry {
    QString name;   // as the folder spells it
    bool plainFile; // the walk saw a plain file; false for anything else, and when it could not tell
};
// The entries of `folder` whose names end with `ending` (lower-case ASCII) in any letter case, by
// their case-folded names in UTF-8; where several differ only in letter case, the first in the
// folder's own order. Meant for thousands of look-ups in a folder of thousands of entries.
std::unordered_map<std::string, FolderEntry> foldedEntriesEndingWith(const QString &folder,
                                                                     std::string_view ending);

// When the entry at `path` (or what a link there leads to) last changed, in milliseconds since the
// epoch; 0 when there is none. Read without converting through the local time zone, which costs
// more than the look at the file itself.
qint64 modifiedMSecs(const QString &path);

struct FileStatus {
    qint64 size;
    qint64 modified; // as modifiedMSecs gives it
};
// The size and time of the plain file at `path`, told by one call to the system; none when the
// entry is anything else (a link among them) or missing, and none where that call is not made.
std::optional<FileStatus> plainFileStatus(const QString &path);

// True when the file at `path` can be opened for reading: asked of the system in one call where it
// can answer without opening the file.
bool isReadableFile(const QString &path);

// True for a bare file name: no separator, no drive prefix, not "." or "..", no control chars.
bool isPlainFileName(const QString &name);
} // namespace FilePaths
