#include "chemistry/TypedCoefficient.h"

#include <algorithm>

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

std::optional<double> ReadTypedNumber(const QString &typed) {
    QString compact = typed;
    if (std::any_of(typed.begin(), typed.end(), isBlank)) {
        compact.clear();
        for (QChar c : typed)
            if (!isBlank(c))
                compact += c;
    }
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
    const bool negative = at < size && compact[at] == u'-';
    if (at < size && (compact[at] == u'+' || compact[at] == u'-'))
        ++at;
    const qsizetype wholeStart = at;
    qsizetype digits = skipDigits();
    // A whole number of up to fifteen digits, as nearly every coefficient is, is exact as a double
    // and needs no parsing.
    if (digits > 0 && digits <= 15 &&
        (at == size || (compact[at] != u'.' && compact[at] != u'e' && compact[at] != u'E'))) {
        double value = 0;
        for (qsizetype i = wholeStart; i < at; ++i)
            value = value * 10 + (compact[i].unicode() - u'0');
        return negative ? -value : value;
    }
    if (at < size && compact[at] == u'.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0)
        return std::nullopt;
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

double ReadTypedCoefficient(const QString &typed) {
    return ReadTypedNumber(typed).value_or(0.0);
}
