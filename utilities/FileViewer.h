#pragma once

#include "library/Result.h"
#include "platform/LibraryFolder.h"

#include <QString>

// The texts the two file viewers show. A name that leaves the folder, a file that cannot be read
// and (for field pairs) a last field without a partner all fail.
namespace FileViewer {
// Every whole line, each followed by CR LF.
Result<QString> lines(const LibraryFolder &folder, const QString &fileName);
// The fields two at a time: the first, 20 blanks, the second and CR LF.
Result<QString> fieldPairs(const LibraryFolder &folder, const QString &fileName);
} // namespace FileViewer
