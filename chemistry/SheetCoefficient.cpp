#include "chemistry/SheetCoefficient.h"

#include "chemistry/EquationTally.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The vulgar fractions a keyboard or a character map gives.
std::optional<Fraction> vulgarFraction(QChar c) {
    static const std::pair<char16_t, Fraction> fractions[] = {
        {u'\u00BD', {1, 2}}, {u'\u2153', {1, 3}}, {u'\u2154', {2, 3}}, {u'\u00BC', {1, 4}},
        {u'\u00BE', {3, 4}}, {u'\u2155', {1, 5}}, {u'\u2156', {2, 5}}, {u'\u2157', {3, 5}},
        {u'\u2158', {4, 5}}, {u'\u2159', {1, 6}}, {u'\u215A', {5, 6}}, {u'\u215B', {1, 8}},
        {u'\u215C', {3, 8}}, {u'\u215D', {5, 8}}, {u'\u215E', {7, 8}}};
    for (const auto &[character, value] : fractions)
        if (c == QChar(character))
            return value;
    return std::nullopt;
}

// Digits with no more than nine of them past leading zeros, so that the parts stay in range.
std::optional<long long> digits(QString text) {
    while (text.size() > 1 && text.front() == u'0')
        text.remove(0, 1);
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    long long value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The whole text as one number: a decimal with a point or a comma, a fraction with a slash (or
// the fraction slash), a whole number and a fraction after a blank, or a vulgar fraction after
// digits. A sign is allowed in front.
std::optional<Fraction> wholeTextNumber(QString text) {
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.startsWith(u'-');
        text = text.mid(1).trimmed();
    }
    static const QRegularExpression decimal(QStringLiteral(R"(^(\d+)(?:[.,](\d*))?$|^[.,](\d+)$)"));
    static const QRegularExpression fraction(QStringLiteral(R"(^(?:(\d+)\s+)?(\d+)\s*[/\x{2044}]\s*(\d+)$)"));
    std::optional<Fraction> value;
    if (const QRegularExpressionMatch match = decimal.match(text); match.hasMatch()) {
        const QString whole = match.captured(1);
        const QString decimals = whole.isEmpty() ? match.captured(3) : match.captured(2);
        const std::optional<long long> wholePart = whole.isEmpty() ? 0 : digits(whole);
        const std::optional<long long> decimalPart = decimals.isEmpty() ? 0 : digits(decimals);
        long long scale = 1;
        for (qsizetype place = 0; place < decimals.size(); ++place)
            scale *= 10;
        if (wholePart && decimalPart)
            value = Fraction(*wholePart) + Fraction(*decimalPart, scale);
        else if (!wholePart &&
                 std::all_of(whole.begin(), whole.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            // Ten digits or more before the point: a number past any coefficient.
            value = Fraction(EquationTally::kLargestCoefficient + 1);
    } else if (const QRegularExpressionMatch match = fraction.match(text); match.hasMatch()) {
        const std::optional<long long> whole = match.captured(1).isEmpty() ? 0 : digits(match.captured(1));
        const std::optional<long long> numerator = digits(match.captured(2));
        const std::optional<long long> denominator = digits(match.captured(3));
        if (whole && numerator && denominator && *denominator > 0)
            value = Fraction(*whole) + Fraction(*numerator, *denominator);
    } else if (!text.isEmpty() && vulgarFraction(text.back())) {
        const QString whole = text.left(text.size() - 1).trimmed();
        const std::optional<long long> wholePart = whole.isEmpty() ? 0 : digits(whole);
        if (wholePart)
            value = Fraction(*wholePart) + *vulgarFraction(text.back());
    }
    if (value && negative)
        value = Fraction(0) - *value;
    return value;
}

} // namespace

bool SheetCoefficient::usable() const {
    return (kind == Kind::Number || kind == Kind::ReadAsCheck) && value > Fraction(0) &&
           value <= Fraction(EquationTally::kLargestCoefficient) && value.denominator() <= kFinestPart;
}

SheetCoefficient ReadSheetCoefficient(const QString &typed) {
    SheetCoefficient reading;
    reading.typed = typed.trimmed();
    if (reading.typed.isEmpty())
        return reading;
    if (const std::optional<Fraction> number = wholeTextNumber(reading.typed)) {
        reading.kind = SheetCoefficient::Kind::Number;
        reading.value = *number;
        return reading;
    }
    // Read as "Check Answer" reads it. A number it reads that is no multiple of a twelfth, or too
    // large to count, keeps the value 0 and so stays unusable.
    reading.readAs = ReadTypedCoefficient(typed);
    if (reading.readAs == 0) {
        reading.kind = SheetCoefficient::Kind::NoNumber;
        return reading;
    }
    reading.kind = SheetCoefficient::Kind::ReadAsCheck;
    const double parts = reading.readAs * SheetCoefficient::kFinestPart;
    if (std::abs(reading.readAs) <= EquationTally::kLargestCoefficient && parts == std::floor(parts))
        reading.value = Fraction(static_cast<long long>(parts), SheetCoefficient::kFinestPart);
    return reading;
}

SheetCoefficients ReadSheetCoefficients(const TypedCoefficients &typed) {
    SheetCoefficients readings;
    for (std::size_t slot = 0; slot < readings.size(); ++slot)
        readings[slot] = ReadSheetCoefficient(typed[slot]);
    return readings;
}
