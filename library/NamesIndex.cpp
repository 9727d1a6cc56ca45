#include "library/NamesIndex.h"

NamesIndex::NamesIndex() : m_reading(indexed({}, {})) {}

NamesIndex::NamesIndex(const QString &text) : m_reading(indexed(text, FieldReader::allSpans(text))) {}

NamesIndex::NamesIndex(const NamesIndex &before, const QString &added) {
    std::vector<FieldReader::Span> fields = before.m_reading->fields;
    const qsizetype offset = before.m_reading->text.size();
    for (FieldReader::Span span : FieldReader::allSpans(added))
        fields.push_back({offset + span.start, span.length});
    m_reading = indexed(before.m_reading->text + added, std::move(fields));
}

std::shared_ptr<const NamesIndex::Reading> NamesIndex::indexed(QString text,
                                                               std::vector<FieldReader::Span> fields) {
    auto reading = std::make_shared<Reading>();
    reading->text = std::move(text);
    reading->fields = std::move(fields);
    // The views stand in the reading's own text, which lives and stays unchanged as long as they do.
    const QStringView whole(reading->text);
    const qsizetype pairs = qsizetype(reading->fields.size()) / 2;
    reading->firstPair.reserve(pairs);
    // From the last pair to the first, so that a symbol's earliest pair is the one that stays.
    for (qsizetype pair = pairs - 1; pair >= 0; --pair) {
        const FieldReader::Span symbol = reading->fields[std::size_t(2 * pair)];
        reading->firstPair.insert(whole.sliced(symbol.start, symbol.length), pair);
    }
    return reading;
}

QString NamesIndex::text(FieldReader::Span span) const {
    return m_reading->text.mid(span.start, span.length);
}

QString NamesIndex::field(qsizetype index) const {
    return text(m_reading->fields.at(std::size_t(index)));
}

NamesTable NamesIndex::table() const {
    NamesTable pairs;
    pairs.reserve(fieldCount() / 2);
    for (qsizetype at = 0; at + 1 < fieldCount(); at += 2)
        pairs.append({field(at), field(at + 1)});
    return pairs;
}

QString NamesIndex::nameOf(const QString &symbol) const {
    const auto pair = m_reading->firstPair.constFind(QStringView(symbol));
    return symbol.isEmpty() || pair == m_reading->firstPair.cend() ? QString() : field(2 * *pair + 1);
}

bool NamesIndex::contains(const QString &symbol) const {
    return m_reading->firstPair.contains(QStringView(symbol));
}
