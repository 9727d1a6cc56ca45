#pragma once

#include "board/MoleculeLayout.h"
#include "chemistry/EquationTally.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// One compound of an equation as the molecule view draws it: as many molecules as its
// coefficient; a coefficient too large to draw in full as a few molecules and "× 25"; a fraction
// as whole molecules and a part of one when that part is whole atoms, else as "× 12.5". A
// molecule of more atoms than any picture could show is not laid out at all: its formula and
// "× 2" stand for it.
struct DrawnCompound {
    QString symbol;
    MoleculeShape molecule;
    std::map<QString, int> atomsEach; // of one molecule, by element
    double coefficient = 0;
    int molecules = 0; // drawn in full
    // The atoms of the molecule (indexes into molecule.atoms) drawn as a part of one.
    std::vector<std::size_t> part;
    // "× 25" when the molecules drawn stand for many; empty when they are all there is.
    QString times;

    // The atoms of each element this compound puts on its side, and its charge.
    std::map<QString, double> atoms() const;
    double charge() const;
};

// One side of the arrow.
struct DrawnSide {
    std::vector<DrawnCompound> compounds;

    std::map<QString, double> atoms() const;
    double charge() const;
};

namespace DrawnMolecules {
// At most this many molecules of a compound are drawn in full; past it a few and the multiplier.
constexpr int kMostDrawn = 6;
constexpr int kFewDrawn = 3;
constexpr int kMostAtomsLaidOut = 1000;
using Numbers = std::array<double, EquationRecord::kSlots>;

DrawnCompound compound(const SlotFormula &formula, double coefficient);
// The left side (slots 1 to 3) or the right side of an equation for one number per slot.
DrawnSide side(const std::vector<SlotFormula> &formulas, const Numbers &numbers, bool left);
} // namespace DrawnMolecules
