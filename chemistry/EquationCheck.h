#pragma once

#include "chemistry/EquationRecord.h"
#include "platform/Result.h"

// Checks that a stored equation is one a student can be asked to balance: the used slots follow
// the board's layout (slots 1 and 4 used, slot 3 only with 2, slot 6 only with 5), every
// coefficient is a whole number, every symbol is a formula (ChemicalFormula), each element and
// the charge add up to the same on both sides, and the coefficients are in lowest terms.
// The message names the first fault found.
Status checkEquation(const EquationRecord &equation);
