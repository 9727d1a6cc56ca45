#include "library/FieldValue.h"

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The shape of a number: an optional sign, digits with an optional point and more digits (or a
// point and digits), then an optional exponent written with e or d. Scanned by hand: the names
// file alone has tens of thousands of fields, nearly all of them text.
bool isNumeric(QStringView text) {
    qsizetype at = 0;
    const auto skipSign = [&] {
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
    };
    const auto skipDigits = [&] {
        const qsizetype start = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - start;
    };
    skipSign();
    qsizetype digits = skipDigits();
    if (at < text.size() && text[at] == u'.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0)
        return false;
    if (at < text.size() && QStringView(u"eEdD").contains(text[at])) {
        ++at;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return at == text.size();
}
} // namespace

FieldValue FieldValue::fromField(const QString &field) {
    FieldValue value;
    value.m_text = field;
    const QStringView trimmed = QStringView(field).trimmed();
    if (isNumeric(trimmed)) {
        QString normalised = trimmed.toString();
        normalised.replace(u'd', u'e').replace(u'D', u'e');
        value.m_number = normalised.toDouble(&value.m_isNumber);
    }
    return value;
}

FieldValue FieldValue::quotedText(const QString &field) {
    FieldValue value;
    value.m_text = field;
    return value;
}
