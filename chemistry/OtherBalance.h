#pragma once

#include "chemistry/EquationRecord.h"
#include "chemistry/EquationTally.h"

#include <QString>

#include <optional>

// Another set of whole numbers, in lowest terms, that balances the equation's used slots in atoms
// and charge besides its stored coefficients; none when the stored balance is the only one (or the
// stored coefficients are no balance, or the formulas cannot be read). An equation with two
// independent balances has endless others: this gives one of the smallest that a search along
// the stored balance finds, so the author can see it.
std::optional<EquationTally::Coefficients> OtherBalance(const EquationRecord &equation);

// The one balance of the formulas in whole numbers and lowest terms, per slot as the formulas
// name them; none when they have no balance in positive numbers, more than one, or numbers past
// what fits.
std::optional<EquationTally::Coefficients> OnlyBalance(const std::vector<SlotFormula> &formulas);

// "2 + 3 + 6 -> 2 + 4 + 6": the coefficients of the used slots as they stand on the board.
QString BalanceText(const EquationRecord &equation, const EquationTally::Coefficients &coefficients);
