#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/NamesFileOperations.h"

#include <algorithm>

// The author tools' upkeep of a names file: every operation that takes what the file held.
int fuzzNamesFile(const std::uint8_t *data, std::size_t size) {
    const QString fileName = QStringLiteral("names.txt");
    putFuzzFile(fileName, fuzzInput(data, size));
    const Result<EncodedNamePairs> loaded = LoadNamePairs(fuzzFolder(), fileName);
    if (!loaded.ok())
        return 0;
    for (const NamesKey key : {NamesKey::Symbol, NamesKey::Name}) {
        EncodedNamePairs pairs = loaded.value();
        SortNamePairs(pairs, key);
        fuzzCheck(pairs.pairs.size() == loaded.value().pairs.size(), "sorting keeps every pair");
        const EncodedNamePairs kept = DropRepeatedSymbols(pairs);
        IndexBytes(kept, key);
        DisplayList(kept, key);
    }
    // Each pair takes the same way to its picture, and each look-up costs file system calls.
    EncodedNamePairs first = loaded.value();
    first.pairs.resize(std::min<std::size_t>(first.pairs.size(), 8));
    FindingsText(PairsWithoutPicture(fuzzFolder(), first));
    NamePairBytes(loaded.value());
    return 0;
}
