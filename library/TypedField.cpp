#include "library/TypedField.h"

#include "library/Cp1252.h"

#include <QCoreApplication>

namespace {
bool isLineEnd(char32_t c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// What is wrong with one character, or nothing.
QString fault(char32_t c) {
    if (isLineEnd(c))
        return QCoreApplication::translate(
            "TypedField", "holds a line break, and a box gives one line of a library file. Type its "
                          "text on one line.");
    if (c == u'\t')
        return QCoreApplication::translate(
            "TypedField", "holds a tab, which the library's files cannot keep. Type a blank instead.");
    if (isControl(c))
        return QCoreApplication::translate(
                   "TypedField", "holds the invisible control character %1, which the library's files cannot "
                                 "keep. Clear the box and type its text again.")
            .arg(codePoint(c));
    if (c == u',')
        return QCoreApplication::translate(
            "TypedField", "holds a comma, and the library's files end a field at every comma. Leave the "
                          "comma out; write a name without one, such as \"ethylene dibromide\" for "
                          "1,2-dibromoethane.");
    if (c == u'"')
        return QCoreApplication::translate(
            "TypedField", "holds a double quote (\"), which the library's files read as the edge of a "
                          "field. Type a single quote (') instead.");
    if (c > 0xFFFF || !Cp1252::holds(char16_t(c)))
        return QCoreApplication::translate(
                   "TypedField",
                   "holds \"%1\" (%2), which the library's files cannot keep: they hold only the "
                   "letters and signs of Western European text (Windows-1252). Write it with "
                   "those, or leave it out.")
            .arg(QString::fromUcs4(&c, 1), codePoint(c));
    return {};
}
} // namespace

Result<QString> CheckTypedField(const QString &box, const QString &text) {
    QString kept = text;
    while (kept.endsWith(u'\n') || kept.endsWith(u'\r'))
        kept.chop(1);
    for (const char32_t c : kept.toUcs4()) {
        const QString wrong = fault(c);
        if (!wrong.isEmpty())
            return Result<QString>::failure(box + u' ' + wrong);
    }
    return kept;
}
