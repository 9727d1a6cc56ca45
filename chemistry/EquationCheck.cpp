#include "chemistry/EquationCheck.h"

#include "chemistry/EquationTally.h"

#include <QCoreApplication>
#include <cmath>
#include <numeric>

namespace {

QString slotText(int slotIndex) {
    return QCoreApplication::translate("EquationCheck", "Slot %1").arg(slotIndex + 1);
}

Status checkLayout(const EquationRecord &equation) {
    for (int slot : {0, 3})
        if (!equation.used(slot))
            return Status::failure(QCoreApplication::translate(
                                       "EquationCheck", "%1 is empty; every equation uses slots 1 and 4.")
                                       .arg(slotText(slot)));
    for (int slot : {2, 5})
        if (equation.used(slot) && !equation.used(slot - 1))
            return Status::failure(
                QCoreApplication::translate("EquationCheck",
                                            "%1 is used while %2 is empty: fill the slots of each side "
                                            "from the left.")
                    .arg(slotText(slot), slotText(slot - 1).toLower()));
    return Status::success();
}

} // namespace

Status checkEquation(const EquationRecord &equation) {
    const Status layout = checkLayout(equation);
    if (!layout.ok())
        return layout;

    EquationTally::Coefficients whole{};
    long long divisor = 0;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        if (!equation.used(slot))
            continue;
        const auto index = static_cast<std::size_t>(slot);
        const double coefficient = equation.coefficient[index];
        if (coefficient != std::floor(coefficient) || coefficient > EquationTally::kLargestCoefficient)
            return Status::failure(
                QCoreApplication::translate("EquationCheck",
                                            "The coefficient %1 of %2 is not a whole number from 1 to %3.")
                    .arg(coefficient)
                    .arg(slotText(slot).toLower())
                    .arg(EquationTally::kLargestCoefficient));
        whole[index] = static_cast<long long>(coefficient);
        divisor = std::gcd(divisor, whole[index]);
    }
    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    if (!formulas.ok())
        return Status::failure(formulas.error());

    const EquationTally tally(formulas.value(), whole);
    for (const SideCounts &element : tally.elements())
        if (!element.balanced())
            return Status::failure(
                QCoreApplication::translate("EquationCheck",
                                            "The equation is not balanced: %1 atoms of %2 on the left, "
                                            "%3 on the right.")
                    .arg(element.left.text(), element.element, element.right.text()));
    if (!tally.charge().balanced())
        return Status::failure(
            QCoreApplication::translate("EquationCheck",
                                        "The charges do not balance: %1 on the left, %2 on the right.")
                .arg(tally.charge().left.text(), tally.charge().right.text()));
    if (divisor > 1)
        return Status::failure(
            QCoreApplication::translate("EquationCheck",
                                        "The coefficients are not in lowest terms: all of them divide by %1.")
                .arg(divisor));
    return Status::success();
}
