#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "library/NamesFileOperations.h"

// The author tools' upkeep of a names file: every operation that takes what the file held.
int fuzzNamesFile(const std::uint8_t *data, std::size_t size) {
    const QString fileName = QStringLiteral("names.txt");
    putFuzzFile(fileName, fuzzInput(data, size));
    const Result<NamesTable> loaded = LoadNamePairs(fuzzFolder(), fileName);
    if (!loaded.ok())
        return 0;
    for (const NamesKey key : {NamesKey::Symbol, NamesKey::Name}) {
        NamesTable pairs = loaded.value();
        SortNamePairs(pairs, key);
        fuzzCheck(pairs.size() == loaded.value().size(), "sorting keeps every pair");
        const NamesTable kept = DropRepeatedSymbols(pairs);
        IndexBytes(kept, key);
        DisplayList(kept, key);
    }
    // Each pair takes the same way to its picture, and each look-up costs file system calls.
    FindingsText(PairsWithoutPicture(fuzzFolder(), loaded.value().mid(0, 8)));
    NamePairBytes(loaded.value());
    return 0;
}
