#include "chemistry/AnswerJudgement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// "Check Answer": the six numbers as it reads them are the stored ones, or they are whole, from
// 1 to 999 in the used slots and 0 in the others, and balance the equation in lowest terms.
bool checkCallsCorrect(const TypedCoefficients &typed, const EquationRecord &equation,
                       const std::vector<SlotFormula> *formulas) {
    bool asStored = true;
    bool whole = true;
    long long divisor = 0;
    EquationTally::Coefficients numbers{};
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const double number = ReadTypedCoefficient(typed[index]);
        asStored = asStored && number == equation.coefficient[index];
        if (!equation.used(slot)) {
            whole = whole && number == 0;
        } else if (number >= 1 && number <= EquationTally::kLargestCoefficient &&
                   number == std::floor(number)) {
            numbers[index] = static_cast<long long>(number);
            divisor = std::gcd(divisor, numbers[index]);
        } else {
            whole = false;
        }
    }
    return asStored || (whole && formulas && divisor == 1 && EquationTally(*formulas, numbers).balanced());
}

} // namespace

AnswerJudgement AnswerJudgement::judge(const TypedCoefficients &typed, const EquationRecord &equation) {
    AnswerJudgement judgement;
    judgement.m_readings = ReadSheetCoefficients(typed);
    EquationTally::Numbers numbers;
    bool asStored = true;
    bool whole = true;
    long long divisor = 0;
    long long denominators = 1;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const SheetCoefficient &reading = judgement.m_readings[index];
        const double stored = equation.coefficient[index];
        asStored =
            asStored && (reading.kind == SheetCoefficient::Kind::Empty
                             ? stored == 0
                             : reading.value.toDouble() == stored && (stored == 0 || reading.usable()));
        if (!equation.used(slot)) {
            if (reading.kind != SheetCoefficient::Kind::Empty && reading.value != Fraction(0))
                judgement.m_incompleteSlots.append(slot);
            continue;
        }
        if (!reading.usable()) {
            judgement.m_incompleteSlots.append(slot);
            const bool isNumber = reading.kind == SheetCoefficient::Kind::Number ||
                                  reading.kind == SheetCoefficient::Kind::ReadAsCheck;
            const double number = reading.kind == SheetCoefficient::Kind::ReadAsCheck
                                      ? reading.readAs
                                      : reading.value.toDouble();
            const Unfinished why = isNumber && number > EquationTally::kLargestCoefficient
                                       ? Unfinished::AboveLargest
                                   : isNumber && number <= 0 ? Unfinished::BelowOne
                                                             : Unfinished::NoWholeNumber;
            judgement.m_unfinished = std::max(judgement.m_unfinished, why);
            continue;
        }
        numbers[index] = reading.value;
        whole = whole && reading.value.isWhole();
        divisor = std::gcd(divisor, reading.value.numerator());
        denominators = std::lcm(denominators, reading.value.denominator());
    }

    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    if (formulas.ok()) {
        judgement.m_tally.emplace(formulas.value(), numbers);
        judgement.m_formulas = formulas.value();
        judgement.m_counted = numbers;
    }
    judgement.m_correct = checkCallsCorrect(typed, equation, formulas.ok() ? &formulas.value() : nullptr);

    // The stored numbers are right whatever the formulas say, as they always were.
    if (asStored)
        judgement.m_verdict = Verdict::RightAsStored;
    else if (!judgement.m_tally)
        judgement.m_verdict = Verdict::CannotCount;
    else if (!judgement.m_incompleteSlots.isEmpty())
        judgement.m_verdict = Verdict::NotComplete;
    else if (!judgement.m_tally->balanced())
        judgement.m_verdict = Verdict::NotBalanced;
    else if (!whole)
        judgement.m_verdict = Verdict::BalancedWithFraction;
    else if (divisor > 1)
        judgement.m_verdict = Verdict::NotLowestTerms;
    else
        judgement.m_verdict = Verdict::RightOtherBalance;
    judgement.m_commonFactor =
        judgement.m_verdict == Verdict::BalancedWithFraction ? denominators : std::max(divisor, 1LL);
    return judgement;
}
