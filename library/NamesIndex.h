#pragma once

#include "library/NamesTable.h"

#include <QHash>
#include <QString>

// A names table whose lookups go straight to a symbol's first pair instead of through the table:
// the board looks up six symbols at every click in a names file of up to tens of thousands of pairs.
class NamesIndex {
public:
    NamesIndex() = default;
    explicit NamesIndex(NamesTable table);

    const NamesTable &table() const { return m_table; }
    // What NameOfSymbol gives on the table.
    QString nameOf(const QString &symbol) const;

private:
    NamesTable m_table;
    QHash<QString, qsizetype> m_firstPair; // by symbol
};
