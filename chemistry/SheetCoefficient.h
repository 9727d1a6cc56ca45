#pragma once

#include "chemistry/EquationRecord.h"
#include "chemistry/Fraction.h"
#include "chemistry/TypedCoefficient.h"

#include <QString>

#include <array>

// What the balance sheet makes of one coefficient box. Unlike "Check Answer", the sheet takes a
// fraction as the number it is, however a student writes it: 12.5, 12,5, 25/2, 12 1/2, 12½.
// Other text is read as "Check Answer" reads it ("2x" counts as 2; "two" is no number).
struct SheetCoefficient {
    // Finer parts than a twelfth are no step of the method; they would only swell the counts.
    static constexpr long long kFinestPart = 12;

    enum class Kind {
        Empty,       // nothing but blanks
        Number,      // a number, whole or a fraction, and nothing else
        ReadAsCheck, // text with a number at its start, counted as "Check Answer" reads it
        NoNumber,    // text that begins with no number
    };
    Kind kind = Kind::Empty;
    Fraction value;    // 0 where the text gives no number a coefficient can be
    double readAs = 0; // the number "Check Answer" reads, for ReadAsCheck
    QString typed;     // the box's text without blanks at either end

    // A number a coefficient can be: above 0, at most 999, in parts no finer than a twelfth.
    bool usable() const;
};

SheetCoefficient ReadSheetCoefficient(const QString &typed);

using SheetCoefficients = std::array<SheetCoefficient, EquationRecord::kSlots>;
SheetCoefficients ReadSheetCoefficients(const TypedCoefficients &typed);
