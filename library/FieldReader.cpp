#include "library/FieldReader.h"

namespace {
// Where the comma or line end that closes a field lies, looking from `from`; the text's end if none.
// A line ends at LF or CR LF; a CR on its own is part of the text.
qsizetype delimiterFrom(QStringView text, qsizetype from) {
    const char16_t *const begin = text.utf16();
    const char16_t *const end = begin + text.size();
    const char16_t *at = begin + from;
    for (; at != end; ++at) {
        // A names file, a megabyte and more, is read through here: nearly every character is a
        // letter or digit, which sort after all three that can close a field.
        if (*at > u',')
            continue;
        if (*at == u',' || *at == u'\n' || (*at == u'\r' && at + 1 != end && at[1] == u'\n'))
            break;
    }
    return at - begin;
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

QString FieldReader::read(bool &quoted) {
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
        quoted = true;
        return field;
    }
    const qsizetype start = m_pos;
    m_pos = delimiterFrom(m_text, m_pos);
    QString field = m_text.mid(start, m_pos - start);
    skipDelimiter();
    quoted = false;
    return field;
}

FieldValue FieldReader::next() {
    bool quoted = false;
    const QString field = read(quoted);
    return quoted ? FieldValue::quotedText(field) : FieldValue::fromField(field);
}

QList<FieldValue> FieldReader::allFields(const QString &text) {
    FieldReader reader(text);
    QList<FieldValue> fields;
    while (!reader.atEnd())
        fields.append(reader.next());
    return fields;
}

QStringList FieldReader::allTexts(const QString &text) {
    FieldReader reader(text);
    QStringList texts;
    bool quoted = false;
    while (!reader.atEnd())
        texts.append(reader.read(quoted));
    return texts;
}
