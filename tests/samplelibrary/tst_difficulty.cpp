#include "chemistry/Difficulty.h"
#include "chemistry/EquationCheck.h"

#include <QtTest>

// The marks beside a title against equations whose balance a teacher would call easy, much to
// count or hard. Equations are written "2 H2 + 1 O2 = 2 H2O"; 0 marks stands for none.
class DifficultyTest : public QObject {
    Q_OBJECT

    static EquationRecord recordOf(const QString &equation) {
        EquationRecord record;
        const QStringList sides = equation.split(QStringLiteral(" = "));
        for (int side = 0; side < 2; ++side) {
            const QStringList terms = sides[side].split(QStringLiteral(" + "));
            for (int term = 0; term < terms.size(); ++term) {
                const auto slot = static_cast<std::size_t>(3 * side + term);
                record.coefficient[slot] = terms[term].section(u' ', 0, 0).toDouble();
                record.symbol[slot] = terms[term].section(u' ', 1);
            }
        }
        return record;
    }

private slots:
    void marksFollowTheBalance_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("marks");
        QTest::newRow("balanced as it stands") << "1 Fe + 1 S = 1 FeS" << 1;
        QTest::newRow("already balanced, shared elements")
            << "1 CH3COOH + 1 C2H5OH = 1 CH3COOC2H5 + 1 H2O" << 1;
        QTest::newRow("start from oxygen") << "2 H2 + 1 O2 = 2 H2O" << 1;
        QTest::newRow("4 is little to count") << "1 CH4 + 2 O2 = 1 CO2 + 2 H2O" << 1;
        QTest::newRow("charge read off") << "1 Cu + 2 Ag^+ = 1 Cu^2+ + 2 Ag" << 1;
        QTest::newRow("5 is much to count") << "1 C3H8 + 5 O2 = 3 CO2 + 4 H2O" << 2;
        QTest::newRow("read off a hydrate") << "1 CuSO4.5H2O = 1 CuSO4 + 5 H2O" << 2;
        QTest::newRow("read off a sugar") << "1 C12H22O11 = 12 C + 11 H2O" << 2;
        QTest::newRow("read off in a chain") << "1 S8 + 8 O2 = 8 SO2" << 2;
        QTest::newRow("odd/even, no coefficient 1") << "4 Fe + 3 O2 = 2 Fe2O3" << 3;
        QTest::newRow("odd/even in a combustion") << "2 C2H6 + 7 O2 = 4 CO2 + 6 H2O" << 3;
        QTest::newRow("sulfur and oxygen shared") << "2 SO2 + 1 O2 = 2 SO3" << 3;
        QTest::newRow("lead from two oxides") << "2 Pb3O4 = 6 PbO + 1 O2" << 3;
        QTest::newRow("iron from two oxides") << "6 Fe2O3 = 4 Fe3O4 + 1 O2" << 3;
        QTest::newRow("electrons to juggle") << "1 MnO4^- + 5 Fe^2+ + 8 H^+ = 1 Mn^2+ + 5 Fe^3+ + 4 H2O" << 3;
        QTest::newRow("a symbol that is no formula") << "2 H2 + 1 Q2 = 2 H2Q" << 0;
    }
    void marksFollowTheBalance() {
        QFETCH(QString, equation);
        QFETCH(int, marks);
        const EquationRecord record = recordOf(equation);
        if (marks > 0)
            QVERIFY2(checkEquation(record).ok(), qPrintable(checkEquation(record).error()));
        QCOMPARE(difficultyMarks(record).value_or(0), marks);
        QCOMPARE(isHardToBalance(record), marks == kHardMarks);
    }
};

QTEST_MAIN(DifficultyTest)
#include "tst_difficulty.moc"
