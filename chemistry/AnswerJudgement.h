#pragma once

#include "chemistry/EquationTally.h"
#include "chemistry/SheetCoefficient.h"
#include "chemistry/TypedCoefficient.h"

#include <QList>
#include <QString>

#include <array>

#include <optional>

// What a student's typed coefficients say about the equation on the board: the atoms of every
// element and the charge on each side for those numbers, and a verdict. Whether "Check Answer"
// calls the answer correct follows its own reading of the boxes (ReadTypedCoefficient); the counts
// and the verdict follow the sheet's, which takes fractions as they are (ReadSheetCoefficient).
class AnswerJudgement {
public:
    enum class Verdict {
        RightAsStored,        // the six numbers are the stored ones
        RightOtherBalance,    // another balance in lowest terms: just as right
        NotLowestTerms,       // balanced, but every number divides by commonFactor()
        BalancedWithFraction, // balanced, and every number times commonFactor() is whole
        NotBalanced,          // an element or the charge differs between the sides
        NotComplete,          // a shown box is empty or holds no number a coefficient can be (or
                              // the hidden box of an empty slot holds a number)
        CannotCount,          // a stored symbol is no formula, so nothing can be counted
    };

    // What keeps a NotComplete answer from being judged, told for the box that says most: one holds
    // a number above the largest coefficient; one a whole number below 1 (0, or a negative number);
    // or one no whole number (empty, not a number, a fraction, or the hidden box of an empty slot
    // holding a number).
    enum class Unfinished { NoWholeNumber, BelowOne, AboveLargest };

    static AnswerJudgement judge(const TypedCoefficients &typed, const EquationRecord &equation);

    Verdict verdict() const { return m_verdict; }
    // Whether "Check Answer" calls the answer correct: the stored numbers, or another balance in
    // whole numbers and lowest terms, as it reads the boxes.
    bool correct() const { return m_correct; }
    // The counts for the numbers the sheet reads; a box that holds no usable number counts as 0.
    // Absent when the verdict is CannotCount.
    const std::optional<EquationTally> &tally() const { return m_tally; }
    // What the tally counted: the formulas of the used slots (none when CannotCount), and the
    // number it took for each slot's box.
    const std::vector<SlotFormula> &formulas() const { return m_formulas; }
    const EquationTally::Numbers &counted() const { return m_counted; }
    // The divisor of NotLowestTerms, the multiplier of BalancedWithFraction; 1 otherwise.
    long long commonFactor() const { return m_commonFactor; }
    Unfinished unfinished() const { return m_unfinished; }
    // Slots 1 to 6 (as indexes 0 to 5) whose box holds what cannot stand there.
    const QList<int> &incompleteSlots() const { return m_incompleteSlots; }
    // What the sheet read in each box, slot 1 to 6.
    const SheetCoefficients &readings() const { return m_readings; }

private:
    Verdict m_verdict = Verdict::CannotCount;
    bool m_correct = false;
    std::optional<EquationTally> m_tally;
    std::vector<SlotFormula> m_formulas;
    EquationTally::Numbers m_counted;
    long long m_commonFactor = 1;
    Unfinished m_unfinished = Unfinished::NoWholeNumber;
    QList<int> m_incompleteSlots;
    SheetCoefficients m_readings;
};
