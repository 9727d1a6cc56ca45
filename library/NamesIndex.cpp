#include "library/NamesIndex.h"

NamesIndex::NamesIndex(NamesTable table) : m_table(std::move(table)) {
    m_firstPair.reserve(m_table.size());
    // From the last pair to the first, so that a symbol's earliest pair is the one that stays.
    for (qsizetype i = m_table.size() - 1; i >= 0; --i)
        m_firstPair.insert(m_table.at(i).symbol, i);
}

QString NamesIndex::nameOf(const QString &symbol) const {
    const auto pair = m_firstPair.constFind(symbol);
    return symbol.isEmpty() || pair == m_firstPair.cend() ? QString() : m_table.at(*pair).name;
}
