#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets read it: UTF-8, a record a line ended by CR LF, a field
// that holds a comma, a double quote or a line end in double quotes (a double quote inside doubled).
namespace CsvText {
// The byte order mark that tells a spreadsheet the file is UTF-8.
inline const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// One record with its CR LF. A field that a spreadsheet would take for a formula (it starts with
// =, +, - or @) is written after an apostrophe, so that the file only ever shows text; so is one
// that starts with an apostrophe, so that `records` gives every field back as it was.
QByteArray line(const QStringList &fields);
// Every record of the text (a byte order mark at its start skipped), fields as they were given
// to `line`. A last record without its line end counts; blank lines are no records.
QList<QStringList> records(const QByteArray &text);
} // namespace CsvText
