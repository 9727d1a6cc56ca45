#pragma once

#include "library/EquationRecord.h"

#include <QString>

#include <array>

// The texts of the six coefficient boxes, slot 1 to 6; hidden boxes count like the others.
using TypedCoefficients = std::array<QString, EquationRecord::kSlots>;

// True when the number typed in every box equals its slot's coefficient (an empty or
// non-numeric box counts as 0, and so does an empty coefficient).
bool CoefficientsAreCorrect(const TypedCoefficients &typed, const EquationRecord &equation);
