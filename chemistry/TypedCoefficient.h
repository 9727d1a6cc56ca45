#pragma once

#include "chemistry/EquationRecord.h"

#include <QString>

#include <array>
#include <optional>

// The texts of the six coefficient boxes, slot 1 to 6; hidden boxes count like the others.
using TypedCoefficients = std::array<QString, EquationRecord::kSlots>;

// The number a student typed into a coefficient box: blanks, tabs and line ends anywhere are
// ignored, and the number is read from the start up to the first character that cannot continue
// it ("2x" is 2, "1 2" is 12). Empty or non-numeric text counts as 0.
double ReadTypedCoefficient(const QString &typed);
// The same number; none for a text that does not begin with one.
std::optional<double> ReadTypedNumber(const QString &typed);
