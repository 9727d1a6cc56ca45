#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "utilities/FileViewer.h"

// Any file that the author names for the two file viewers.
int fuzzFileViewer(const std::uint8_t *data, std::size_t size) {
    const QString fileName = QStringLiteral("viewed.txt");
    putFuzzFile(fileName, fuzzInput(data, size));
    const Result<QString> lines = FileViewer::lines(fuzzFolder(), fileName);
    fuzzCheck(lines.ok(), "a file in the folder is shown line by line");
    FileViewer::fieldPairs(fuzzFolder(), fileName);
    return 0;
}
