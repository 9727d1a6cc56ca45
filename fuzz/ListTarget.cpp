#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/EquationLibrary.h"

// A list file read whole line by line (the drop-downs) and field by field (the master list).
int fuzzList(const std::uint8_t *data, std::size_t size) {
    const QString listFile = QStringLiteral("Synthesis.txt");
    putFuzzFile(listFile, fuzzInput(data, size));
    const Result<QStringList> lines = LoadEquationList(fuzzFolder(), listFile);
    const Result<QStringList> fields = ReadListFields(fuzzFolder(), listFile);
    fuzzCheck(lines.ok() && fields.ok(), "a list file in the folder is read");
    return 0;
}
