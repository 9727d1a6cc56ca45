#pragma once

#include "library/FieldValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Reads text field by field: leading blanks are skipped; a field ends at a comma or a line end;
// a field that begins with a double quote runs to the next double quote and loses both quotes;
// an empty line gives an empty value; a field that reads as a number becomes a number.
class FieldReader {
public:
    explicit FieldReader(QString text) : m_text(std::move(text)) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    FieldValue next();

    static QList<FieldValue> allFields(const QString &text);
    // Every field's text: for files whose fields are all taken as text.
    static QStringList allTexts(const QString &text);

    // Where a field's text stands in the text read: `length` characters from `start`.
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    // Where every field of allTexts stands, for a reader that keeps the text whole and makes
    // strings of few of its fields.
    static std::vector<Span> allSpans(const QString &text);

private:
    // Reads the next field's text, and tells whether it stood in quotes.
    QString read(bool &quoted);
    Span readSpan(bool &quoted);

    const QString m_text; // const: reading a character never detaches
    qsizetype m_pos = 0;
};
