#pragma once

#include <QList>
#include <QString>

struct NamePair {
    QString symbol;
    QString name;
};
// Lists of tens of thousands of pairs grow and move by copying bytes, not pair by pair.
Q_DECLARE_TYPEINFO(NamePair, Q_RELOCATABLE_TYPE);

// The chemical names, pair after pair in file order. A symbol may stand in several pairs.
using NamesTable = QList<NamePair>;

// The name of the first pair whose symbol equals `symbol` exactly (letter case included);
// empty when there is none or the symbol is empty.
QString NameOfSymbol(const NamesTable &table, const QString &symbol);
