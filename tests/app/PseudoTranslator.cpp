#include "tests/app/PseudoTranslator.h"

namespace {
const QString kAccented = QStringLiteral("áƀçđéƒĝĥíĵķĺɱñóþʠŕšţúʋŵẋýž");
const QString kPadding = QStringLiteral("ЖשλДฟΩ");
} // namespace

QString PseudoTranslator::translate(const char *, const char *source, const char *, int) const {
    const QString text = QString::fromUtf8(source);
    QString result = QStringLiteral("[");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool marker = i > 0 && text[i - 1] == u'%';
        if (!marker && c >= u'a' && c <= u'z')
            result += kAccented[c.unicode() - u'a'];
        else
            result += c;
    }
    // Brackets and padding together make the text a third longer.
    for (qsizetype i = 0; i < text.size() / 3 - 2; ++i)
        result += kPadding[i % kPadding.size()];
    return result + u']';
}

bool PseudoTranslator::isPseudo(const QString &text) {
    return text.startsWith(u'[') && text.endsWith(u']');
}
