#pragma once

#include "library/LibraryFolder.h"
#include "platform/Result.h"

#include <QString>

// The texts the two file viewers show. A name that leaves the folder, a file that cannot be read
// and (for field pairs) a last field without a partner all fail. A line or field longer than
// kLongestShown characters is shown cut, with a note of how much was left out: a text box lays out
// a line whole, and one of megabytes would hold the window for seconds.
namespace FileViewer {
inline constexpr qsizetype kLongestShown = 1000;

// Every whole line, each followed by CR LF.
Result<QString> lines(const LibraryFolder &folder, const QString &fileName);
// The fields two at a time: the first, 20 blanks, the second and CR LF.
Result<QString> fieldPairs(const LibraryFolder &folder, const QString &fileName);
} // namespace FileViewer
