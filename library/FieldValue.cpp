#include "library/FieldValue.h"

#include <QRegularExpression>

FieldValue FieldValue::fromField(const QString &field) {
    static const QRegularExpression numeric(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$)"));
    FieldValue value;
    value.m_text = field;
    const QString trimmed = field.trimmed();
    if (numeric.match(trimmed).hasMatch()) {
        QString normalised = trimmed;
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
