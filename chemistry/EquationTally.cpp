#include "chemistry/EquationTally.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

EquationTally::Numbers asNumbers(const EquationTally::Coefficients &coefficients) {
    EquationTally::Numbers numbers;
    std::copy(coefficients.begin(), coefficients.end(), numbers.begin());
    return numbers;
}

} // namespace

Result<std::vector<SlotFormula>> ReadUsedFormulas(const EquationRecord &equation) {
    std::vector<SlotFormula> formulas;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        if (!equation.used(slot))
            continue;
        const Result<ChemicalFormula> formula =
            ChemicalFormula::parse(equation.symbol[static_cast<std::size_t>(slot)]);
        if (!formula.ok())
            return Result<std::vector<SlotFormula>>::failure(
                QCoreApplication::translate("EquationTally", "Slot %1: %2")
                    .arg(slot + 1)
                    .arg(formula.error()));
        formulas.push_back({slot, equation.symbol[static_cast<std::size_t>(slot)], formula.value()});
    }
    return formulas;
}

EquationTally::EquationTally(const std::vector<SlotFormula> &formulas, const Coefficients &coefficients)
    : EquationTally(formulas, asNumbers(coefficients)) {}

EquationTally::EquationTally(const std::vector<SlotFormula> &formulas, const Numbers &numbers) {
    for (const SlotFormula &used : formulas) {
        const Fraction &times = numbers[static_cast<std::size_t>(used.slot)];
        for (const QString &element : ChemicalFormula::elementsAsWritten(used.symbol)) {
            auto row =
                std::find_if(m_elements.begin(), m_elements.end(),
                             [&element](const SideCounts &counts) { return counts.element == element; });
            if (row == m_elements.end())
                row = m_elements.insert(m_elements.end(), SideCounts{element, {}, {}, false});
            (used.onLeft() ? row->left : row->right) += times * Fraction(used.formula.atoms().at(element));
            row->counted = row->counted || times != Fraction(0);
        }
        (used.onLeft() ? m_charge.left : m_charge.right) += times * Fraction(used.formula.charge());
        const bool ion = used.formula.charge() != 0;
        m_hasIons = m_hasIons || ion;
        m_charge.counted = m_charge.counted || (ion && times != Fraction(0));
    }
}

bool EquationTally::balanced() const {
    return m_charge.balanced() && std::all_of(m_elements.begin(), m_elements.end(),
                                              [](const SideCounts &counts) { return counts.balanced(); });
}
