#include "chemistry/EquationTally.h"

#include <algorithm>

namespace {

// The elements of a formula in the order they are written: the atom counts of a parsed formula
// are kept by symbol, which would list NaCl's chlorine before its sodium.
QStringList elementsAsWritten(const QString &symbol) {
    QStringList elements;
    for (qsizetype at = 0; at < symbol.size(); ++at) {
        if (!symbol[at].isUpper())
            continue;
        QString element(symbol[at]);
        if (at + 1 < symbol.size() && symbol[at + 1].isLower())
            element += symbol[at + 1];
        if (!elements.contains(element))
            elements.append(element);
    }
    return elements;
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
                QStringLiteral("Slot %1: %2").arg(slot + 1).arg(formula.error()));
        formulas.push_back({slot, equation.symbol[static_cast<std::size_t>(slot)], formula.value()});
    }
    return formulas;
}

EquationTally::EquationTally(const std::vector<SlotFormula> &formulas, const Coefficients &coefficients) {
    for (const SlotFormula &used : formulas) {
        const long long times = coefficients[static_cast<std::size_t>(used.slot)];
        for (const QString &element : elementsAsWritten(used.symbol)) {
            auto row =
                std::find_if(m_elements.begin(), m_elements.end(),
                             [&element](const SideCounts &counts) { return counts.element == element; });
            if (row == m_elements.end())
                row = m_elements.insert(m_elements.end(), SideCounts{element});
            (used.onLeft() ? row->left : row->right) += times * used.formula.atoms().at(element);
            row->counted = row->counted || times != 0;
        }
        (used.onLeft() ? m_charge.left : m_charge.right) += times * used.formula.charge();
        const bool ion = used.formula.charge() != 0;
        m_hasIons = m_hasIons || ion;
        m_charge.counted = m_charge.counted || (ion && times != 0);
    }
}

bool EquationTally::balanced() const {
    return m_charge.balanced() && std::all_of(m_elements.begin(), m_elements.end(),
                                              [](const SideCounts &counts) { return counts.balanced(); });
}
