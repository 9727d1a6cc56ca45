#include "chemistry/AnswerJudgement.h"

#include "chemistry/TypedCoefficient.h"

#include <algorithm>
#include <cmath>
#include <numeric>

AnswerJudgement AnswerJudgement::judge(const TypedCoefficients &typed, const EquationRecord &equation) {
    AnswerJudgement judgement;
    EquationTally::Coefficients whole{};
    bool asStored = true;
    long long divisor = 0;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const std::optional<double> read = ReadTypedNumber(typed[index]);
        const double number = read.value_or(0.0);
        asStored = asStored && number == equation.coefficient[index];
        if (!equation.used(slot)) {
            if (number != 0)
                judgement.m_incompleteSlots.append(slot);
            continue;
        }
        const bool isWhole = read && number == std::floor(number);
        if (isWhole && number >= 1 && number <= EquationTally::kLargestCoefficient) {
            whole[index] = static_cast<long long>(number);
            divisor = std::gcd(divisor, whole[index]);
            continue;
        }
        judgement.m_incompleteSlots.append(slot);
        const Unfinished why = number > EquationTally::kLargestCoefficient ? Unfinished::AboveLargest
                               : isWhole                                   ? Unfinished::BelowOne
                                                                           : Unfinished::NoWholeNumber;
        judgement.m_unfinished = std::max(judgement.m_unfinished, why);
    }

    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    if (formulas.ok())
        judgement.m_tally.emplace(formulas.value(), whole);

    // The stored numbers are right whatever the formulas say, as they always were.
    if (asStored)
        judgement.m_verdict = Verdict::RightAsStored;
    else if (!judgement.m_tally)
        judgement.m_verdict = Verdict::CannotCount;
    else if (!judgement.m_incompleteSlots.isEmpty())
        judgement.m_verdict = Verdict::NotComplete;
    else if (!judgement.m_tally->balanced())
        judgement.m_verdict = Verdict::NotBalanced;
    else if (divisor > 1)
        judgement.m_verdict = Verdict::NotLowestTerms;
    else
        judgement.m_verdict = Verdict::RightOtherBalance;
    judgement.m_commonFactor = std::max(divisor, 1LL);
    return judgement;
}
