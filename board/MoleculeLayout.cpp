#include "board/MoleculeLayout.h"

#include "chemistry/ChemicalFormula.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Atoms touch: their centres stand two radii apart.
constexpr double kBond = 2.0;
// Up to this many atoms round one central atom keep the evenly spaced ring; six round one is
// as many as touch it without touching each other too closely.
constexpr int kMostRoundOne = 6;
// Space between the main part and the hydrate's water, and between the water molecules.
constexpr double kGap = 0.6;

// The atoms of one part of a formula (before or after a dot, without its count) in drawing
// order: the central atom first, then the rest as written, hydrogen last.
QStringList atomsInOrder(const QString &part) {
    const Result<ChemicalFormula> formula = ChemicalFormula::parse(part);
    if (!formula.ok())
        return {};
    const std::map<QString, int> &counts = formula.value().atoms();
    QStringList written = ChemicalFormula::elementsAsWritten(part);
    const auto notHydrogen = std::stable_partition(written.begin(), written.end(),
                                                   [](const QString &element) { return element != "H"; });
    // Fewest atoms, oxygen only when nothing else is left, the last written on a tie.
    const auto rank = [&counts](const QString &element) {
        return std::make_pair(element == "O", counts.at(element));
    };
    auto central = notHydrogen;
    for (auto at = written.begin(); at != notHydrogen; ++at)
        if (central == notHydrogen || rank(*at) <= rank(*central))
            central = at;
    if (central != notHydrogen)
        std::rotate(written.begin(), central, central + 1);
    QStringList atoms;
    for (const QString &element : written)
        atoms.append(QStringList(counts.at(element), element));
    return atoms;
}

// Points of a hexagonal grid with neighbours kBond apart, ring by ring round the origin and
// round each ring by angle, as many as asked for.
std::vector<QPointF> hexagonalRings(std::size_t wanted) {
    std::vector<QPointF> points{QPointF(0, 0)};
    for (int ring = 1; points.size() < wanted; ++ring) {
        // Walk the ring's six sides, starting at the corner to the right.
        const QPointF directions[] = {{-0.5, qSqrt(3) / 2}, {-1, 0}, {-0.5, -qSqrt(3) / 2},
                                      {0.5, -qSqrt(3) / 2}, {1, 0},  {0.5, qSqrt(3) / 2}};
        QPointF at(ring * kBond, 0);
        for (const QPointF &direction : directions)
            for (int step = 0; step < ring; ++step) {
                points.push_back(at);
                at += direction * kBond;
            }
    }
    points.resize(wanted);
    return points;
}

// One central atom with the others evenly round it; two hydrogens bend below it as water's do.
std::vector<QPointF> roundOne(const QStringList &atoms) {
    const int others = static_cast<int>(atoms.size()) - 1;
    std::vector<QPointF> points{QPointF(0, 0)};
    const bool bent = others == 2 && atoms[1] == "H" && atoms[2] == "H";
    for (int at = 0; at < others; ++at) {
        double degrees = others == 1 ? 0 : 90 + 360.0 * at / others + (others == 2 ? 90 : 0);
        if (bent)
            degrees = 90 + (at == 0 ? -52.25 : 52.25);
        const double angle = qDegreesToRadians(degrees);
        points.emplace_back(kBond * std::cos(angle), kBond * std::sin(angle));
    }
    return points;
}

std::vector<PlacedAtom> placed(const QStringList &atoms) {
    const bool oneCentral = atoms.size() <= kMostRoundOne + 1 && atoms.count(atoms.value(0)) == 1;
    const std::vector<QPointF> points =
        oneCentral ? roundOne(atoms) : hexagonalRings(static_cast<std::size_t>(atoms.size()));
    std::vector<PlacedAtom> result;
    for (qsizetype at = 0; at < atoms.size(); ++at)
        result.push_back({atoms[at], points[static_cast<std::size_t>(at)]});
    return result;
}

QRectF boundsOf(const std::vector<PlacedAtom> &atoms, std::size_t from = 0) {
    QRectF bounds;
    for (std::size_t at = from; at < atoms.size(); ++at)
        bounds = bounds.united(QRectF(atoms[at].centre - QPointF(1, 1), QSizeF(2, 2)));
    return bounds;
}

void shift(std::vector<PlacedAtom> &atoms, std::size_t from, const QPointF &by) {
    for (std::size_t at = from; at < atoms.size(); ++at)
        atoms[at].centre += by;
}

// "5H2O" -> 5 and "H2O"; a part without a count is one molecule.
std::pair<int, QString> countedPart(const QString &part) {
    qsizetype digits = 0;
    while (digits < part.size() && part[digits].isDigit())
        ++digits;
    return {digits == 0 ? 1 : part.left(digits).toInt(), part.mid(digits)};
}

} // namespace

MoleculeShape MoleculeLayout::shape(const QString &symbol) {
    const Result<ChemicalFormula> whole = ChemicalFormula::parse(symbol);
    if (!whole.ok())
        return {};
    MoleculeShape shape;
    shape.charge = whole.value().charge();
    const QString uncharged = symbol.section(u'^', 0, 0);
    const QStringList parts = uncharged.split(u'.');

    shape.atoms = placed(atomsInOrder(parts.first()));
    const QRectF main = boundsOf(shape.atoms);
    // The hydrate's molecules in a grid as near square as their number allows, right of the main part.
    double x = main.right() + kGap;
    for (qsizetype at = 1; at < parts.size(); ++at) {
        const auto [count, part] = countedPart(parts[at]);
        const std::vector<PlacedAtom> molecule = placed(atomsInOrder(part));
        const QRectF size = boundsOf(molecule);
        const int rows = static_cast<int>(std::ceil(std::sqrt(count)));
        const int columns = (count + rows - 1) / rows;
        const double top = main.center().y() - (rows * size.height() + (rows - 1) * kGap) / 2;
        for (int copy = 0; copy < count; ++copy) {
            const std::size_t first = shape.atoms.size();
            shape.atoms.insert(shape.atoms.end(), molecule.begin(), molecule.end());
            const QPointF corner(x + (copy / rows) * (size.width() + kGap),
                                 top + (copy % rows) * (size.height() + kGap));
            shift(shape.atoms, first, corner - size.topLeft());
        }
        x += columns * (size.width() + kGap);
    }

    shape.bounds = boundsOf(shape.atoms);
    shift(shape.atoms, 0, -shape.bounds.topLeft());
    shape.bounds.moveTopLeft(QPointF(0, 0));
    return shape;
}
