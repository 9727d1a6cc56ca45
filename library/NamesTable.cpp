#include "library/NamesTable.h"

QString NameOfSymbol(const NamesTable &table, const QString &symbol) {
    if (!symbol.isEmpty())
        for (const NamePair &pair : table)
            if (pair.symbol == symbol)
                return pair.name;
    return QString();
}
