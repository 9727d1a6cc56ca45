#include "board/DrawnMolecules.h"

#include <cmath>

namespace {

bool whole(double number) {
    return number == std::floor(number);
}

// The atoms of `fraction` of one molecule, as many of each element as the fraction makes of
// its count; none when that is not whole atoms (or not a whole charge) for every element.
std::vector<std::size_t> partOf(const MoleculeShape &molecule, const std::map<QString, int> &counts,
                                double fraction) {
    if (!whole(fraction * molecule.charge))
        return {};
    std::map<QString, int> wanted;
    for (const auto &[element, count] : counts) {
        const double atoms = fraction * count;
        if (!whole(atoms))
            return {};
        wanted[element] = static_cast<int>(atoms);
    }
    std::vector<std::size_t> part;
    for (std::size_t at = 0; at < molecule.atoms.size(); ++at)
        if (wanted[molecule.atoms[at].element]-- > 0)
            part.push_back(at);
    return part;
}

} // namespace

std::map<QString, double> DrawnCompound::atoms() const {
    std::map<QString, double> counts;
    if (!times.isEmpty()) {
        for (const auto &[element, count] : atomsEach)
            counts[element] += coefficient * count;
        return counts;
    }
    for (const PlacedAtom &atom : molecule.atoms)
        counts[atom.element] += molecules;
    for (std::size_t at : part)
        counts[molecule.atoms[at].element] += 1;
    return counts;
}

double DrawnCompound::charge() const {
    if (!times.isEmpty())
        return coefficient * molecule.charge;
    const double partCharge = part.empty() ? 0 : (coefficient - std::floor(coefficient)) * molecule.charge;
    return molecules * molecule.charge + partCharge;
}

std::map<QString, double> DrawnSide::atoms() const {
    std::map<QString, double> counts;
    for (const DrawnCompound &compound : compounds)
        for (const auto &[element, count] : compound.atoms())
            counts[element] += count;
    return counts;
}

double DrawnSide::charge() const {
    double sum = 0;
    for (const DrawnCompound &compound : compounds)
        sum += compound.charge();
    return sum;
}

DrawnCompound DrawnMolecules::compound(const SlotFormula &formula, double coefficient) {
    DrawnCompound drawn;
    drawn.symbol = formula.symbol;
    drawn.atomsEach = formula.formula.atoms();
    drawn.coefficient = coefficient;
    int atoms = 0;
    for (const auto &entry : drawn.atomsEach)
        atoms += entry.second;
    if (atoms > kMostAtomsLaidOut) {
        drawn.molecule.charge = formula.formula.charge();
        if (coefficient > 0)
            drawn.times = QStringLiteral("\u00d7 %1").arg(coefficient);
        return drawn;
    }
    drawn.molecule = MoleculeLayout::shape(formula.symbol);
    if (coefficient <= 0)
        return drawn;
    const double fraction = coefficient - std::floor(coefficient);
    if (coefficient <= kMostDrawn) {
        drawn.molecules = static_cast<int>(std::floor(coefficient));
        if (fraction == 0)
            return drawn;
        drawn.part = partOf(drawn.molecule, formula.formula.atoms(), fraction);
        if (!drawn.part.empty())
            return drawn;
    }
    drawn.part.clear();
    drawn.molecules = std::clamp(static_cast<int>(std::floor(coefficient)), 1, kFewDrawn);
    drawn.times = QStringLiteral("\u00d7 %1").arg(coefficient);
    return drawn;
}

DrawnSide DrawnMolecules::side(const std::vector<SlotFormula> &formulas, const Numbers &numbers, bool left) {
    DrawnSide side;
    for (const SlotFormula &formula : formulas)
        if (formula.onLeft() == left)
            side.compounds.push_back(compound(formula, numbers[static_cast<std::size_t>(formula.slot)]));
    return side;
}
