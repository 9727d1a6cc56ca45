#pragma once

#include "chemistry/EquationRecord.h"
#include "chemistry/Fraction.h"
#include "chemistry/TypedCoefficient.h"

#include <QString>

#include <array>

// The next step of the inspection method for the numbers a student has typed, as a teacher at
// the student's side would give it: keep the numbers that already fit one balance, then point at
// one coefficient and at the element (or the charge) that decides it. A start compound is set
// first, then each element found in just one compound still to number, elements standing alone
// (O2, Fe) last, the charge once the atoms fit, and at the end a fraction is cleared or a common
// factor divided out. The hint never types into a box: it only says what to do.
struct BalanceHint {
    enum class Step {
        Start,           // set the start compound
        SingleElement,   // an element found in one compound still to number decides it
        FreeElementLast, // the same, for an element standing alone
        Charge,          // the atoms leave the number open; the charge decides it
        Together,        // no element decides a compound alone: one of two that share it is given
        FixBox,          // a box holds what is no number a coefficient can be
        ClearFraction,   // balanced with a fraction: every number times `factor`
        LowestTerms,     // balanced in whole numbers with a common factor: every number times `factor`
        Done,            // correct: nothing left to do
        NoHint,          // nothing the method can say (no formulas, no balance)
    };

    Step step = Step::NoHint;
    QString look;        // the first press: what to look at, and the counts that show why
    QString number;      // the second press: the number itself
    int slot = -1;       // the box to set (0 to 5), for the steps that set one
    Fraction value;      // what goes into it
    Fraction factor = 1; // ClearFraction and LowestTerms: what every number is multiplied by

    // `names` holds the chemical name of each slot's compound, empty where there is none.
    static BalanceHint next(const EquationRecord &equation, const TypedCoefficients &typed,
                            const std::array<QString, EquationRecord::kSlots> &names);
};
