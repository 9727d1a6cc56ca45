#pragma once

#include "chemistry/EquationRecord.h"

#include <optional>

// An equation is hard when balancing it takes thinking rather than counting: its balance cannot be
// read off one compound at a time. Reading off starts from a compound whose coefficient is 1; an
// element (or the charge) that stands in just one compound not yet numbered fixes that compound's
// number. When no such start numbers every compound, the student must clear a fraction (no
// coefficient is 1: wherever one starts, a half or a third turns up, the odd/even step of
// 4 Fe + 3 O2 -> 2 Fe2O3) or juggle elements that share compounds (2 Pb3O4 -> 6 PbO + O2).
// Large numbers read straight off a formula (CuSO4.5H2O -> CuSO4 + 5 H2O) are not hard, and an
// equation that is balanced as it stands is never hard.
//
// The marks shown beside an equation's title: 1 when its balance is read off with small numbers
// (or it is balanced as it stands), 2 when it is read off but a coefficient of 5 or more leaves
// much to count, 3 when it is hard. None when a used slot's symbol is no formula.
std::optional<int> difficultyMarks(const EquationRecord &equation);

constexpr int kHardMarks = 3;
inline bool isHardToBalance(const EquationRecord &equation) {
    return difficultyMarks(equation) == kHardMarks;
}
