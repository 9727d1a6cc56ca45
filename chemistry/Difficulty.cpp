#include "chemistry/Difficulty.h"

#include "chemistry/EquationTally.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// From this coefficient on there is much to count, even where each number is read off.
constexpr double kManyToCount = 5;

using SlotSet = std::set<int>;

double largestCoefficient(const EquationRecord &equation) {
    return *std::max_element(equation.coefficient.cbegin(), equation.coefficient.cend());
}

// The compounds (slots) that hold each element, and the charge under an empty key when an ion
// takes part: one row each of the balance the student works out.
std::map<QString, SlotSet> slotsHolding(const std::vector<SlotFormula> &formulas) {
    std::map<QString, SlotSet> holders;
    for (const SlotFormula &used : formulas) {
        for (const auto &entry : used.formula.atoms())
            holders[entry.first].insert(used.slot);
        if (used.formula.charge() != 0)
            holders[QString()].insert(used.slot);
    }
    return holders;
}

// Each number read off from a coefficient of 1 is the stored coefficient itself, so only which
// compounds get numbered matters.
bool readsOff(const EquationRecord &equation, const std::vector<SlotFormula> &formulas) {
    const std::map<QString, SlotSet> holders = slotsHolding(formulas);
    SlotSet used;
    for (const SlotFormula &formula : formulas)
        used.insert(formula.slot);
    for (const int start : used) {
        if (equation.coefficient[static_cast<std::size_t>(start)] != 1)
            continue;
        SlotSet numbered{start};
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto &entry : holders) {
                SlotSet open;
                std::set_difference(entry.second.begin(), entry.second.end(), numbered.begin(),
                                    numbered.end(), std::inserter(open, open.end()));
                if (open.size() == 1) {
                    numbered.insert(*open.begin());
                    grew = true;
                }
            }
        }
        if (numbered == used)
            return true;
    }
    return false;
}

} // namespace

std::optional<int> difficultyMarks(const EquationRecord &equation) {
    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    if (!formulas.ok())
        return std::nullopt;
    if (largestCoefficient(equation) > 1 && !readsOff(equation, formulas.value()))
        return kHardMarks;
    return largestCoefficient(equation) >= kManyToCount ? 2 : 1;
}
