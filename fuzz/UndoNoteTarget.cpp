#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/ChangeJournal.h"

#include <QDir>
#include <QFileInfo>

// The undo note of a save broken off on another computer: the files it names are put back and it
// goes, or it is refused (set aside) and nothing is put back. Whatever it wrote is removed after,
// so that every input meets the same folder.
int fuzzUndoNote(const std::uint8_t *data, std::size_t size) {
    const QDir folder(fuzzFolder().dir());
    putFuzzFile(QStringLiteral("names.txt"), "H2\r\nhydrogen\r\n");
    putFuzzFile(ChangeJournal::kFileName, fuzzInput(data, size));
    const Status rolled = ChangeJournal::rollBack(fuzzFolder());
    fuzzCheck(!rolled.ok() || !QFileInfo::exists(folder.filePath(ChangeJournal::kFileName)),
              "a note that was put back is removed");
    fuzzCheck(rolled.ok() || !rolled.error().isEmpty(), "a refused note says why");
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
    return 0;
}
