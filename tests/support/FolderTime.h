#pragma once

#include <QString>

// Sets the modification time of a folder (or file), in milliseconds since 1970 UTC, as a file
// system with that clock would have left it. (std::filesystem cannot set a folder's time on
// Windows.)
bool setModificationTime(const QString &path, qint64 msecsSinceEpoch);
