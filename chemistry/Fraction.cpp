#include "chemistry/Fraction.h"

#include <cstdlib>
#include <numeric>

Fraction::Fraction(long long numerator, long long denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const long long divisor = std::gcd(numerator, denominator);
    m_numerator = divisor > 1 ? numerator / divisor : numerator;
    m_denominator = divisor > 1 ? denominator / divisor : denominator;
}

QString Fraction::text() const {
    if (isWhole())
        return QString::number(m_numerator);
    // Halves, quarters, fifths, eighths and tenths read as decimals, as a student types them.
    for (long long places = 1, scale = 10; places <= 3; ++places, scale *= 10)
        if (scale % m_denominator == 0) {
            const long long scaled = std::llabs(m_numerator) * (scale / m_denominator);
            return QStringLiteral("%1%2.%3")
                .arg(m_numerator < 0 ? QStringLiteral("-") : QString())
                .arg(scaled / scale)
                .arg(scaled % scale, int(places), 10, QLatin1Char('0'));
        }
    return QStringLiteral("%1/%2").arg(m_numerator).arg(m_denominator);
}

Fraction Fraction::operator+(const Fraction &other) const {
    const long long common = std::lcm(m_denominator, other.m_denominator);
    return {m_numerator * (common / m_denominator) + other.m_numerator * (common / other.m_denominator),
            common};
}

Fraction Fraction::operator-(const Fraction &other) const {
    return *this + Fraction(-other.m_numerator, other.m_denominator);
}

Fraction Fraction::operator*(const Fraction &other) const {
    // Cancelled across first, so that the products stay as small as the result.
    const long long a = std::gcd(m_numerator, other.m_denominator);
    const long long b = std::gcd(other.m_numerator, m_denominator);
    const long long ad = a == 0 ? 1 : a, bd = b == 0 ? 1 : b;
    return {(m_numerator / ad) * (other.m_numerator / bd), (m_denominator / bd) * (other.m_denominator / ad)};
}

Fraction Fraction::operator/(const Fraction &other) const {
    return *this * Fraction(other.m_denominator, other.m_numerator);
}

bool Fraction::operator<(const Fraction &other) const {
    return (*this - other).m_numerator < 0;
}
