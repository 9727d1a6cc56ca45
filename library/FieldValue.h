#pragma once

#include <QString>

// One value read by the FieldReader: a number when the field reads as one, else text.
// An empty value counts as 0 where it is compared as a number.
class FieldValue {
public:
    FieldValue() = default;
    static FieldValue fromField(const QString &field);
    // A quoted field is text even when it looks like a number.
    static FieldValue quotedText(const QString &field);

    bool isNumber() const { return m_isNumber; }
    double number() const { return m_number; }
    // The field as it stood in the file (quotes removed).
    const QString &text() const { return m_text; }

private:
    QString m_text;
    double m_number = 0;
    bool m_isNumber = false;
};
// A names file gives a hundred thousand values: their list grows by copying bytes.
Q_DECLARE_TYPEINFO(FieldValue, Q_RELOCATABLE_TYPE);
