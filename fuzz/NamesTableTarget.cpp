#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/EquationLibrary.h"

int fuzzNamesTable(const std::uint8_t *data, std::size_t size) {
    putFuzzFile(kNamesFile, fuzzInput(data, size));
    const Result<NamesTable> table = ReadNamesTable(fuzzFolder());
    if (table.ok())
        for (const NamePair &pair : table.value())
            fuzzCheck(FindSymbol(table.value(), pair.symbol) != nullptr,
                      "every symbol of the table is found");
    return 0;
}
