#include "library/TypedCoefficient.h"

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

double ReadTypedCoefficient(const QString &typed) {
    QString compact;
    compact.reserve(typed.size());
    for (QChar c : typed)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            compact += c;
    // The longest number at the start: a sign, digits with at most one point among or before them,
    // and an exponent only when digits follow its letter and sign.
    qsizetype at = 0;
    const qsizetype size = compact.size();
    const auto skipDigits = [&] {
        const qsizetype from = at;
        while (at < size && isDigit(compact[at]))
            ++at;
        return at - from;
    };
    if (at < size && (compact[at] == u'+' || compact[at] == u'-'))
        ++at;
    qsizetype digits = skipDigits();
    if (at < size && compact[at] == u'.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0)
        return 0.0;
    const qsizetype mantissaEnd = at;
    if (at < size && (compact[at] == u'e' || compact[at] == u'E')) {
        ++at;
        if (at < size && (compact[at] == u'+' || compact[at] == u'-'))
            ++at;
        if (skipDigits() == 0)
            at = mantissaEnd;
    }
    return compact.left(at).toDouble();
}
