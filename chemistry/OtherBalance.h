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

// "2 + 3 + 6 -> 2 + 4 + 6": the coefficients of the used slots as they stand on the board.
QString BalanceText(const EquationRecord &equation, const EquationTally::Coefficients &coefficients);
