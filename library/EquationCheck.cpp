#include "library/EquationCheck.h"

#include "library/ChemicalFormula.h"

#include <cmath>
#include <map>
#include <numeric>

namespace {

// Coefficients past this are no equation a student balances; the limit keeps the sums in range.
constexpr double kLargestCoefficient = 999;

struct SideTotals {
    std::map<QString, long long> atoms;
    long long charge = 0;
};

QString slotText(int slotIndex) {
    return QStringLiteral("Slot %1").arg(slotIndex + 1);
}

Status checkLayout(const EquationRecord &equation) {
    for (int slot : {0, 3})
        if (!equation.used(slot))
            return Status::failure(
                QStringLiteral("%1 is empty; every equation uses slots 1 and 4.").arg(slotText(slot)));
    for (int slot : {2, 5})
        if (equation.used(slot) && !equation.used(slot - 1))
            return Status::failure(QStringLiteral("%1 is used while %2 is empty: fill the slots of each side "
                                                  "from the left.")
                                       .arg(slotText(slot), slotText(slot - 1).toLower()));
    return Status::success();
}

} // namespace

Status checkEquation(const EquationRecord &equation) {
    const Status layout = checkLayout(equation);
    if (!layout.ok())
        return layout;

    SideTotals sides[2];
    long long divisor = 0;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        if (!equation.used(slot))
            continue;
        const auto index = static_cast<std::size_t>(slot);
        const double coefficient = equation.coefficient[index];
        if (coefficient != std::floor(coefficient) || coefficient > kLargestCoefficient)
            return Status::failure(
                QStringLiteral("The coefficient %1 of %2 is not a whole number from 1 to %3.")
                    .arg(coefficient)
                    .arg(slotText(slot).toLower())
                    .arg(kLargestCoefficient));
        const Result<ChemicalFormula> formula = ChemicalFormula::parse(equation.symbol[index]);
        if (!formula.ok())
            return Status::failure(QStringLiteral("%1: %2").arg(slotText(slot), formula.error()));
        const auto times = static_cast<long long>(coefficient);
        SideTotals &side = sides[slot < 3 ? 0 : 1];
        for (const auto &[element, count] : formula.value().atoms())
            side.atoms[element] += times * count;
        side.charge += times * formula.value().charge();
        divisor = std::gcd(divisor, times);
    }

    std::map<QString, long long> elements = sides[0].atoms;
    elements.insert(sides[1].atoms.begin(), sides[1].atoms.end());
    for (const auto &entry : elements) {
        const QString &element = entry.first;
        const long long left = sides[0].atoms[element];
        const long long right = sides[1].atoms[element];
        if (left != right)
            return Status::failure(QStringLiteral("The equation is not balanced: %1 atoms of %2 on the left, "
                                                  "%3 on the right.")
                                       .arg(QString::number(left), element, QString::number(right)));
    }
    if (sides[0].charge != sides[1].charge)
        return Status::failure(QStringLiteral("The charges do not balance: %1 on the left, %2 on the right.")
                                   .arg(sides[0].charge)
                                   .arg(sides[1].charge));
    if (divisor > 1)
        return Status::failure(
            QStringLiteral("The coefficients are not in lowest terms: all of them divide by %1.")
                .arg(divisor));
    return Status::success();
}
