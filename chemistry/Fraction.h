#pragma once

#include <QString>

// A number of molecules as a student may write it on the way to a balance: a whole number or a
// fraction (12.5, 25/2), always kept in lowest terms with a positive denominator. The numbers a
// balance sheet meets stay small (coefficients up to 999, denominators up to a dozen), so plain
// 64-bit arithmetic holds them.
class Fraction {
public:
    Fraction(long long whole = 0) : m_numerator(whole) {}
    Fraction(long long numerator, long long denominator);

    long long numerator() const { return m_numerator; }
    long long denominator() const { return m_denominator; }
    bool isWhole() const { return m_denominator == 1; }
    double toDouble() const { return double(m_numerator) / double(m_denominator); }
    // "12", "12.5", "0.25", and "7/3" where no short decimal is exact.
    QString text() const;

    Fraction operator+(const Fraction &other) const;
    Fraction operator-(const Fraction &other) const;
    Fraction operator*(const Fraction &other) const;
    Fraction operator/(const Fraction &other) const;
    Fraction &operator+=(const Fraction &other) { return *this = *this + other; }
    bool operator==(const Fraction &other) const {
        return m_numerator == other.m_numerator && m_denominator == other.m_denominator;
    }
    bool operator!=(const Fraction &other) const { return !(*this == other); }
    bool operator<(const Fraction &other) const;
    bool operator>(const Fraction &other) const { return other < *this; }
    bool operator<=(const Fraction &other) const { return !(other < *this); }

private:
    long long m_numerator = 0;
    long long m_denominator = 1;
};
