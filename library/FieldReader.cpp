#include "library/FieldReader.h"

namespace {
// A line ends at LF or CR LF; a CR on its own is part of the text.
bool lineEndAt(QStringView text, qsizetype at) {
    return text[at] == u'\n' || (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n');
}

// Where the comma or line end that closes a field lies, looking from `from`; the text's end if none.
qsizetype delimiterFrom(QStringView text, qsizetype from) {
    while (from < text.size() && text[from] != u',' && !lineEndAt(text, from))
        ++from;
    return from;
}
} // namespace

// Steps over the comma or line end that closes a field.
void FieldReader::skipDelimiter() {
    if (atEnd())
        return;
    if (m_text[m_pos] == u',')
        ++m_pos;
    else if (m_text[m_pos] == u'\r')
        m_pos += 2;
    else
        ++m_pos;
}

FieldValue FieldReader::next() {
    while (!atEnd() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
        ++m_pos;
    if (!atEnd() && m_text[m_pos] == u'"') {
        const qsizetype start = m_pos + 1;
        qsizetype close = start;
        while (close < m_text.size() && m_text[close] != u'"' && m_text[close] != u'\n')
            ++close;
        QString field = m_text.mid(start, close - start);
        if (close < m_text.size() && m_text[close] == u'\n' && field.endsWith(u'\r'))
            field.chop(1);
        m_pos = close;
        if (m_pos < m_text.size() && m_text[m_pos] == u'"')
            ++m_pos;
        // Anything between the closing quote and the delimiter is not part of the value.
        m_pos = delimiterFrom(m_text, m_pos);
        skipDelimiter();
        return FieldValue::quotedText(field);
    }
    const qsizetype start = m_pos;
    m_pos = delimiterFrom(m_text, m_pos);
    const QString field = m_text.mid(start, m_pos - start);
    skipDelimiter();
    return FieldValue::fromField(field);
}

QList<FieldValue> FieldReader::allFields(const QString &text) {
    FieldReader reader(text);
    QList<FieldValue> fields;
    while (!reader.atEnd())
        fields.append(reader.next());
    return fields;
}
