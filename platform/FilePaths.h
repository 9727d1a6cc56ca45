#pragma once

#include <QHash>
#include <QString>

// Paths as the library names them: '\' and '/' both separate, and each part is matched against
// the folder's entries without regard to letter case, so "Master.txt" written and "master.txt"
// read reach one file on every file system. A part that does not exist yet keeps its spelling.
namespace FilePaths {
QString resolve(const QString &path);

// The entries of `folder` by their case-folded names (QString::toCaseFolded); where several differ
// only in letter case, the first in the folder's own order.
QHash<QString, QString> entriesByFoldedName(const QString &folder);

// True for a bare file name: no separator, no drive prefix, not "." or "..", no control chars.
bool isPlainFileName(const QString &name);
} // namespace FilePaths
