#include "library/TypedCoefficient.h"

#include <QRegularExpression>

double ReadTypedCoefficient(const QString &typed) {
    QString compact;
    for (QChar c : typed)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            compact += c;
    static const QRegularExpression leadingNumber(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = leadingNumber.match(compact);
    return match.hasMatch() ? match.captured(0).toDouble() : 0.0;
}
