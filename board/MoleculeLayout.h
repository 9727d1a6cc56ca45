#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// One atom of a drawn molecule: its element and its centre, in atom radii (every atom is a
// circle of radius 1, so that each carries its symbol at one readable size).
struct PlacedAtom {
    QString element;
    QPointF centre;
};

// One molecule (or formula unit) of a compound as it is drawn: the atoms of its main part, then
// the water of a hydrate as molecules of their own beside it, and the charge of an ion.
struct MoleculeShape {
    std::vector<PlacedAtom> atoms;
    int charge = 0;
    // Every atom's circle lies inside; its top-left corner is (0, 0).
    QRectF bounds;
};

// Where the atoms of a molecule go. The central atom is the element other than hydrogen and
// oxygen that the formula holds fewest of, the last written on a tie (the S of CuSO4, the C of
// CaCO3 and of glucose), or oxygen when there is no other; the others follow as the formula
// writes them, hydrogen last, so that hydrogen stands outside. A molecule of up to seven atoms with a
// single central atom is drawn as that atom with the others evenly round it, touching it (water
// bent, as it is); a larger one as a compact cluster, atoms packed ring by ring round the central
// one on a hexagonal grid, so that it stays small and recognisable. After a dot, each molecule of
// the hydrate's water is drawn as water, in a column to the right of the main part.
namespace MoleculeLayout {
// The shape of one molecule of `symbol`; empty when the symbol is no formula.
MoleculeShape shape(const QString &symbol);
} // namespace MoleculeLayout
