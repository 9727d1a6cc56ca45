#include "library/NamesTable.h"

const NamePair *FindSymbol(const NamesTable &table, const QString &symbol) {
    for (const NamePair &pair : table)
        if (pair.symbol == symbol)
            return &pair;
    return nullptr;
}

QString NameOfSymbol(const NamesTable &table, const QString &symbol) {
    const NamePair *pair = symbol.isEmpty() ? nullptr : FindSymbol(table, symbol);
    return pair ? pair->name : QString();
}
