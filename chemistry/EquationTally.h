#pragma once

#include "chemistry/ChemicalFormula.h"
#include "chemistry/EquationRecord.h"
#include "chemistry/Fraction.h"
#include "platform/Result.h"

#include <QString>

#include <array>
#include <vector>

// The formula of one used slot of an equation (slot index 0 to 5; 0 to 2 stand left of the arrow).
struct SlotFormula {
    int slot = 0;
    QString symbol;
    ChemicalFormula formula;
    bool onLeft() const { return slot < 3; }
};

// The formulas of the equation's used slots, in slot order; fails naming the first slot whose
// symbol is no formula.
Result<std::vector<SlotFormula>> ReadUsedFormulas(const EquationRecord &equation);

// How many atoms of one element (or how much charge) stand on each side of the arrow.
struct SideCounts {
    QString element; // the element's symbol; empty for the charge
    Fraction left;
    Fraction right;
    // Whether a typed number counts in the row: for an element's, a compound that holds it has
    // one; for the charge's, an ion has one.
    bool counted = false;
    bool balanced() const { return left == right; }
};

// The atoms of every element and the charge on both sides of an equation, for one number per
// used slot: whole, or a fraction on the way to a balance. Elements are listed in the order they are first
// written, slot 1 to 6, as a student reads the equation.
class EquationTally {
public:
    // Coefficients past this are no equation a student balances; the limit keeps the sums in range.
    static constexpr long long kLargestCoefficient = 999;
    using Coefficients = std::array<long long, EquationRecord::kSlots>;
    using Numbers = std::array<Fraction, EquationRecord::kSlots>;

    EquationTally(const std::vector<SlotFormula> &formulas, const Numbers &numbers);
    EquationTally(const std::vector<SlotFormula> &formulas, const Coefficients &coefficients);

    const std::vector<SideCounts> &elements() const { return m_elements; }
    const SideCounts &charge() const { return m_charge; }
    // Whether an ion takes part, so that the charge is worth showing.
    bool hasIons() const { return m_hasIons; }
    // Every element and the charge are the same on both sides.
    bool balanced() const;

private:
    std::vector<SideCounts> m_elements;
    SideCounts m_charge;
    bool m_hasIons = false;
};
