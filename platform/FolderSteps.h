#pragma once

#include <QString>

// Steps on folders that a file server performs whole or not at all, as the library's lock needs them.
namespace FolderSteps {
enum class Outcome { Done, NameTaken, Refused, Failed };

// Makes the folder; NameTaken when something has that name, Refused when the folder above does
// not take new entries (read-only, no permission).
Outcome makeFolder(const QString &path);
// Gives the folder `from` the name `to` only if nothing else has that name. Where the system cannot
// refuse to replace, a plain rename stands in: it replaces nothing but an empty folder.
Outcome moveToFreeName(const QString &from, const QString &to);
// Removes the file, or the folder when it is empty. Done as well when nothing has the name, as the
// server says it, not a client's view of the folder, which may lag behind.
Outcome removeFile(const QString &path);
Outcome removeEmptyFolder(const QString &path);
} // namespace FolderSteps
