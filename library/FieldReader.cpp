#include "library/FieldReader.h"

#include <QtAlgorithms>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// The first comma or line feed from `at`; `end` when there is none.
const char16_t *commaOrLineFeed(const char16_t *at, const char16_t *end) {
#ifdef __SSE2__
    // A names file, a megabyte and more, is read through here: eight characters at a time.
    const __m128i comma = _mm_set1_epi16(u',');
    const __m128i lineFeed = _mm_set1_epi16(u'\n');
    for (; end - at >= 8; at += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(eight, comma), _mm_cmpeq_epi16(eight, lineFeed)));
        if (found != 0)
            return at + qCountTrailingZeroBits(unsigned(found)) / 2; // two mask bits a character
    }
#endif
    while (at != end && *at != u',' && *at != u'\n')
        ++at;
    return at;
}

// Where the comma or line end that closes a field lies, looking from `from`; the text's end if none.
// A line ends at LF or CR LF; a CR on its own is part of the text.
qsizetype delimiterFrom(QStringView text, qsizetype from) {
    const char16_t *const begin = text.utf16();
    const char16_t *const start = begin + from;
    const char16_t *const end = begin + text.size();
    const char16_t *at = commaOrLineFeed(start, end);
    if (at != end && *at == u'\n' && at != start && at[-1] == u'\r')
        --at;
    return at - begin;
}
} // namespace

QString FieldReader::read(bool &quoted) {
    const Span span = readSpan(quoted);
    return m_text.mid(span.start, span.length);
}

FieldReader::Span FieldReader::readSpan(bool &quoted) {
    const QStringView text(m_text);
    qsizetype at = m_pos;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    quoted = at < text.size() && text[at] == u'"';
    Span field{at, 0};
    if (quoted) {
        ++field.start;
        qsizetype close = field.start;
        while (close < text.size() && text[close] != u'"' && text[close] != u'\n')
            ++close;
        field.length = close - field.start;
        if (close < text.size() && text[close] == u'\n' && field.length > 0 && text[close - 1] == u'\r')
            --field.length;
        // Anything between the closing quote and the delimiter is not part of the value.
        at = delimiterFrom(text, close < text.size() && text[close] == u'"' ? close + 1 : close);
    } else {
        at = delimiterFrom(text, at);
        field.length = at - field.start;
    }
    // Past the comma or the line end (LF, or the CR of CR LF and its LF).
    if (at < text.size())
        at += text[at] == u'\r' ? 2 : 1;
    m_pos = at;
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

std::vector<FieldReader::Span> FieldReader::allSpans(const QString &text) {
    FieldReader reader(text);
    std::vector<Span> spans;
    bool quoted = false;
    while (!reader.atEnd())
        spans.push_back(reader.readSpan(quoted));
    return spans;
}
