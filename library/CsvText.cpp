#include "library/CsvText.h"

namespace {
// What a spreadsheet takes for a formula; and the apostrophe itself, so that a field that starts
// with one comes back as it was.
bool needsGuard(const QString &field) {
    return !field.isEmpty() && QStringLiteral("=+-@'").contains(field.front());
}

QString quoted(const QString &field) {
    const QString text = needsGuard(field) ? u'\'' + field : field;
    // A byte order mark at a field's start would be taken for the file's at the start of a file.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n') &&
        !text.startsWith(QChar(0xFEFF)))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The field as `line` was given it: without the apostrophe put before what looks like a formula.
QString unguarded(const QString &field) {
    return field.startsWith(u'\'') && needsGuard(field.mid(1)) ? field.mid(1) : field;
}
} // namespace

QByteArray CsvText::line(const QStringList &fields) {
    QStringList texts;
    texts.reserve(fields.size());
    for (const QString &field : fields)
        texts.append(quoted(field));
    // A lone empty field is quoted, or its line would be a blank line, which holds no record.
    if (texts == QStringList{QString()})
        texts.first() = QStringLiteral("\"\"");
    return texts.join(u',').toUtf8() + "\r\n";
}

QList<QStringList> CsvText::records(const QByteArray &bytes) {
    const QString text = QString::fromUtf8(bytes.startsWith(kByteOrderMark) ? bytes.mid(3) : bytes);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    bool fieldStarted = false; // something stands in the record since its last line end
    const auto endRecord = [&] {
        if (fieldStarted || !record.isEmpty()) {
            record.append(unguarded(field));
            records.append(record);
        }
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                inQuotes = false;
        } else if (c == u'"') {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == u',') {
            record.append(unguarded(field));
            field.clear();
            fieldStarted = true;
        } else if (c == u'\n') {
            endRecord();
        } else if (c != u'\r') {
            field += c;
            fieldStarted = true;
        }
    }
    endRecord();
    return records;
}
