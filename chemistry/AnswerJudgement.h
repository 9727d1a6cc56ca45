#pragma once

#include "chemistry/EquationTally.h"
#include "chemistry/TypedCoefficient.h"

#include <QList>
#include <QString>

#include <optional>

// What a student's typed coefficients say about the equation on the board: the atoms of every
// element and the charge on each side for those numbers, and a verdict. Boxes are read as "Check
// Answer" reads them (ReadTypedCoefficient).
class AnswerJudgement {
public:
    enum class Verdict {
        RightAsStored,     // the six numbers are the stored ones
        RightOtherBalance, // another balance in lowest terms: just as right
        NotLowestTerms,    // balanced, but every number divides by commonFactor()
        NotBalanced,       // an element or the charge differs between the sides
        NotComplete,       // a shown box is empty or holds no whole number from 1 to 999 (or the
                           // hidden box of an empty slot holds a number)
        CannotCount,       // a stored symbol is no formula, so nothing can be counted
    };

    // What keeps a NotComplete answer from being judged, told for the box that says most: one holds
    // a number above the largest coefficient; one a whole number below 1 (0, or a negative number);
    // or one no whole number (empty, not a number, a fraction, or the hidden box of an empty slot
    // holding a number).
    enum class Unfinished { NoWholeNumber, BelowOne, AboveLargest };

    static AnswerJudgement judge(const TypedCoefficients &typed, const EquationRecord &equation);

    Verdict verdict() const { return m_verdict; }
    // Whether "Check Answer" calls the answer correct.
    bool correct() const {
        return m_verdict == Verdict::RightAsStored || m_verdict == Verdict::RightOtherBalance;
    }
    // The counts for the typed numbers; a box that holds no usable number counts as 0. Absent when
    // the verdict is CannotCount.
    const std::optional<EquationTally> &tally() const { return m_tally; }
    long long commonFactor() const { return m_commonFactor; }
    Unfinished unfinished() const { return m_unfinished; }
    // Slots 1 to 6 (as indexes 0 to 5) whose box holds what cannot stand there.
    const QList<int> &incompleteSlots() const { return m_incompleteSlots; }

private:
    Verdict m_verdict = Verdict::CannotCount;
    std::optional<EquationTally> m_tally;
    long long m_commonFactor = 1;
    Unfinished m_unfinished = Unfinished::NoWholeNumber;
    QList<int> m_incompleteSlots;
};
