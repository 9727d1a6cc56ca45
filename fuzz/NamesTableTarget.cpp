#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/EquationLibrary.h"
#include "library/NamesIndex.h"

#include <QHash>

int fuzzNamesTable(const std::uint8_t *data, std::size_t size) {
    putFuzzFile(kNamesFile, fuzzInput(data, size));
    const Result<NamesIndex> index = ReadNamesIndex(fuzzFolder());
    if (!index.ok())
        return 0;
    // The index must name each symbol as the first pair with that symbol does; an empty symbol has
    // no name. (Searching the table for every pair would spend the run on the check itself.)
    QHash<QString, QString> firstName;
    for (const NamePair &pair : index.value().table())
        if (!pair.symbol.isEmpty() && !firstName.contains(pair.symbol))
            firstName.insert(pair.symbol, pair.name);
    for (auto first = firstName.cbegin(); first != firstName.cend(); ++first)
        fuzzCheck(index.value().nameOf(first.key()) == first.value(),
                  "the index names a symbol as its first pair");
    return 0;
}
