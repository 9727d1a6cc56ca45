#include "board/AtomColours.h"
#include "board/DrawnMolecules.h"
#include "chemistry/Elements.h"

#include <QtTest>

#include <cmath>

namespace {

std::vector<SlotFormula> formulas(const QStringList &symbols) {
    std::vector<SlotFormula> read;
    for (int slot = 0; slot < symbols.size(); ++slot)
        if (!symbols[slot].isEmpty())
            read.push_back({slot, symbols[slot], ChemicalFormula::parse(symbols[slot]).value()});
    return read;
}

// "O 2 2" for each element of one side against the other, and "charge -1 -1".
QStringList countsOf(const DrawnSide &left, const DrawnSide &right, const QStringList &elements) {
    QStringList counts;
    for (const QString &element : elements)
        counts << QStringLiteral("%1 %2 %3")
                      .arg(element)
                      .arg(left.atoms().count(element) ? left.atoms().at(element) : 0)
                      .arg(right.atoms().count(element) ? right.atoms().at(element) : 0);
    return counts << QStringLiteral("charge %1 %2").arg(left.charge()).arg(right.charge());
}

} // namespace

class DrawnMoleculesTest : public QObject {
    Q_OBJECT

private slots:
    // The atoms the view draws (or stands for with "× n") on each side are the tally's, for
    // whole numbers and fractions alike.
    void eachSideHoldsTheTalliedAtoms_data() {
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("drawn"); // per compound: molecules, part atoms, multiplier
        QTest::newRow("hydrate") << QStringList{"CuSO4.5H2O", "", "", "CuSO4", "H2O", ""}
                                 << QList<double>{1, 0, 0, 1, 5, 0} << QStringList{"1 0 ", "1 0 ", "5 0 "};
        QTest::newRow("complex ion") << QStringList{"Cu^2+", "NH3", "", "[Cu(NH3)4]^2+", "", ""}
                                     << QList<double>{1, 4, 0, 1, 0, 0}
                                     << QStringList{"1 0 ", "4 0 ", "1 0 "};
        QTest::newRow("ion pair") << QStringList{"Na^+", "Cl^-", "", "NaCl", "", ""}
                                  << QList<double>{1, 1, 0, 1, 0, 0} << QStringList{"1 0 ", "1 0 ", "1 0 "};
        QTest::newRow("7 and 250") << QStringList{"C8H18", "O2", "", "CO2", "H2O", ""}
                                   << QList<double>{2, 25, 0, 16, 250, 0}
                                   << QStringList{"2 0 ", "3 0 × 25", "3 0 × 16", "3 0 × 250"};
        QTest::newRow("7 drawn as a few")
            << QStringList{"Fe", "", "", "Fe", "", ""} << QList<double>{7, 0, 0, 6, 0, 0}
            << QStringList{"3 0 × 7", "6 0 "};
        QTest::newRow("redox") << QStringList{"MnO4^-", "H2O2", "H^+", "Mn^2+", "O2", "H2O"}
                               << QList<double>{2, 5, 6, 2, 5, 8}
                               << QStringList{"2 0 ", "5 0 ", "6 0 ", "2 0 ", "5 0 ", "3 0 × 8"};
        QTest::newRow("empty box") << QStringList{"H2", "O2", "", "H2O", "", ""}
                                   << QList<double>{2, 0, 0, 2, 0, 0} << QStringList{"2 0 ", "0 0 ", "2 0 "};
        QTest::newRow("half a molecule")
            << QStringList{"H2", "O2", "", "H2O", "", ""} << QList<double>{1, 0.5, 0, 1, 0, 0}
            << QStringList{"1 0 ", "0 1 ", "1 0 "};
        QTest::newRow("fraction as a multiplier")
            << QStringList{"C8H18", "O2", "", "CO2", "H2O", ""} << QList<double>{1, 12.5, 0, 8, 9, 0}
            << QStringList{"1 0 ", "3 0 × 12.5", "3 0 × 8", "3 0 × 9"};
        QTest::newRow("half a molecule on the right")
            << QStringList{"H2O", "", "", "H2", "O2", ""} << QList<double>{1, 0, 0, 1, 0.5, 0}
            << QStringList{"1 0 ", "1 0 ", "0 1 "};
        QTest::newRow("too many atoms to draw")
            << QStringList{"(C500H998)2", "", "", "C", "H2", ""} << QList<double>{1, 0, 0, 1000, 999, 0}
            << QStringList{"0 0 × 1", "3 0 × 1000", "3 0 × 999"};
        QTest::newRow("half a water")
            << QStringList{"H2O", "", "", "H2", "", ""} << QList<double>{1.5, 0, 0, 1, 0, 0}
            << QStringList{"1 0 × 1.5", "1 0 "};
    }
    void eachSideHoldsTheTalliedAtoms() {
        QFETCH(QStringList, symbols);
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, drawn);
        const std::vector<SlotFormula> read = formulas(symbols);
        DrawnMolecules::Numbers typed{};
        std::copy(numbers.begin(), numbers.end(), typed.begin());
        const DrawnSide left = DrawnMolecules::side(read, typed, true);
        const DrawnSide right = DrawnMolecules::side(read, typed, false);

        QStringList seen;
        for (const DrawnSide *side : {&left, &right})
            for (const DrawnCompound &compound : side->compounds)
                seen << QStringLiteral("%1 %2 %3")
                            .arg(compound.molecules)
                            .arg(compound.part.size())
                            .arg(compound.times);
        QCOMPARE(seen, drawn);

        // The table's fractions are halves.
        EquationTally::Numbers exact;
        for (std::size_t slot = 0; slot < exact.size(); ++slot)
            exact[slot] = Fraction(std::llround(typed[slot] * 2), 2);
        const EquationTally tally(read, exact);
        QStringList elements, expected;
        for (const SideCounts &counts : tally.elements()) {
            elements << counts.element;
            expected << QStringLiteral("%1 %2 %3")
                            .arg(counts.element)
                            .arg(counts.left.toDouble())
                            .arg(counts.right.toDouble());
        }
        expected << QStringLiteral("charge %1 %2")
                        .arg(tally.charge().left.toDouble())
                        .arg(tally.charge().right.toDouble());
        QCOMPARE(countsOf(left, right, elements), expected);
    }

    // No two atoms of a molecule overlap, every atom lies in the bounds, and the main part keeps
    // its central atom first.
    void atomsNeverOverlap_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("central");
        for (const auto &[symbol, central] : std::vector<std::pair<QString, QString>>{{"H2O", "O"},
                                                                                      {"CO2", "C"},
                                                                                      {"C6H12O6", "C"},
                                                                                      {"C8H18", "C"},
                                                                                      {"[Cu(NH3)4]^2+", "Cu"},
                                                                                      {"CuSO4.5H2O", "S"},
                                                                                      {"MnO4^-", "Mn"},
                                                                                      {"SF6", "S"},
                                                                                      {"H2", "H"},
                                                                                      {"Na2CO3.10H2O", "C"},
                                                                                      {"C12H22O11", "C"}})
            QTest::newRow(qPrintable(symbol)) << symbol << central;
    }
    void atomsNeverOverlap() {
        QFETCH(QString, symbol);
        QFETCH(QString, central);
        const MoleculeShape shape = MoleculeLayout::shape(symbol);
        const ChemicalFormula formula = ChemicalFormula::parse(symbol).value();
        int total = 0;
        for (const auto &entry : formula.atoms())
            total += entry.second;
        QCOMPARE(static_cast<int>(shape.atoms.size()), total);
        QCOMPARE(shape.atoms.front().element, central);
        for (std::size_t a = 0; a < shape.atoms.size(); ++a) {
            const QPointF at = shape.atoms[a].centre;
            QVERIFY(shape.bounds.adjusted(-1e-9, -1e-9, 1e-9, 1e-9)
                        .contains(QRectF(at - QPointF(1, 1), QSizeF(2, 2))));
            for (std::size_t b = a + 1; b < shape.atoms.size(); ++b) {
                const QPointF apart = at - shape.atoms[b].centre;
                QVERIFY2(std::hypot(apart.x(), apart.y()) >= 2 - 1e-9, qPrintable(QString::number(b)));
            }
        }
        QCOMPARE(shape.bounds.topLeft(), QPointF(0, 0));
    }

    // A hydrate's water is drawn as molecules of water: each oxygen of it has its own two
    // hydrogens touching it, apart from the main part.
    void hydrateWaterIsDrawnAsWater() {
        const MoleculeShape shape = MoleculeLayout::shape("CuSO4.5H2O");
        // The main part: S, Cu, 4 O; then five waters of O, H, H.
        QCOMPARE(shape.atoms.size(), std::size_t(21));
        for (std::size_t water = 6; water < 21; water += 3) {
            QCOMPARE(shape.atoms[water].element, QStringLiteral("O"));
            for (std::size_t h : {water + 1, water + 2}) {
                QCOMPARE(shape.atoms[h].element, QStringLiteral("H"));
                const QPointF bond = shape.atoms[h].centre - shape.atoms[water].centre;
                QCOMPARE(std::hypot(bond.x(), bond.y()), 2.0);
            }
            QVERIFY(shape.atoms[water].centre.x() > shape.atoms[0].centre.x() + 2);
        }
    }

    // Every symbol is readable on its atom, and every mark stands out from the background.
    void coloursMeetTheContrastGuidelines() {
        for (const char *element :
             {"H",  "C",  "N",  "O",  "F",  "Cl", "Br", "I",  "S",  "P",  "Na", "K",   "Mg",
              "Ca", "Fe", "Cu", "Zn", "Mn", "Ag", "Al", "Pb", "Sn", "Ba", "Cr", "Uut", "Xe"}) {
            const QColor fill = AtomColours::fill(element);
            QVERIFY2(AtomColours::contrast(AtomColours::textOn(fill), fill) >= 4.5, qPrintable(element));
        }
        QCOMPARE(AtomColours::contrast(Qt::black, Qt::white), 21.0);
        QVERIFY(AtomColours::contrast(AtomColours::kOutline, AtomColours::kBackground) >= 3);
        for (const QColor &bar : {AtomColours::kLeftBar, AtomColours::kRightBar}) {
            QVERIFY(AtomColours::contrast(bar, AtomColours::kBackground) >= 3);
            QVERIFY(AtomColours::contrast(AtomColours::textOn(bar), bar) >= 4.5);
        }
    }
};

QTEST_GUILESS_MAIN(DrawnMoleculesTest)
#include "tst_drawn_molecules.moc"
