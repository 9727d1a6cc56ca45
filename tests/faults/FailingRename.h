#pragma once

#include <QString>

// This test program's own rename() and linkat(), which stand in for the C library's: once a path
// is set, every attempt to put a file in its place (or in that of a temporary beside it) fails with
// EIO, as on a failing drive; all other calls go to the C library.
namespace FailingRename {
void failFor(const QString &path);
} // namespace FailingRename
