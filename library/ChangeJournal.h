#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

class LibraryFolder;

// A note in the library folder of what several files held before a change of them began. It lies
// there only while the change is written: a program stopped in the middle (killed, a power cut)
// leaves it behind, and the files are put back from it before the folder is next changed, so such
// a change ends with all its files as they were before it. Callers hold the folder's LibraryLock.
namespace ChangeJournal {
inline const QString kFileName = QStringLiteral("Quorvane.undo");

// Notes the present content of the named files (and which of them do not exist yet).
Status begin(const LibraryFolder &folder, const QStringList &names);
// The change is whole: the note goes.
Status end(const LibraryFolder &folder);
// Puts every file named in the folder's note back as it was and then removes the note; without a
// note nothing is done. The message of a failure names the file that could not be put back, or
// says that only the note's removal failed; `filesPutBack` then tells that the files are back.
// Whether a note is left in the folder. It is only ever written under its own spelling, so one not
// there as spelt is none: matching its name in any letter case would list the whole folder.
bool isLeft(const LibraryFolder &folder);
Status rollBack(const LibraryFolder &folder, bool *filesPutBack = nullptr);
} // namespace ChangeJournal
