/*
 * Checks the rules for reading a formula, for accepting a whole equation and for naming a file.
 * ChemicalFormula::parse turns a symbol into atom counts and a charge or refuses it with a
 * message; checkEquation applies that to the used slots and then weighs layout, atoms, charge and
 * divisors. Failures are compared by a fragment of their message, so rewording an error can break
 * a row here. Many rows come in pairs on either side of a limit, and a change to a limit has to
 * move both.
 */
#include "chemistry/ChemicalFormula.h"
#include "chemistry/EquationCheck.h"
#include "platform/PortableFileName.h"
#include "platform/ShortQuote.h"

#include <QtTest>

// Formulas are given with their atoms as "El:n El:n" in element order, then the charge.
class BalanceCheckerTest : public QObject {
    Q_OBJECT

    static QString atomsText(const ChemicalFormula &formula) {
        // The text follows the iteration order of atoms(), so rows list elements sorted by symbol,
        // not as written: NaCl gives "Cl:1 Na:1".
        QStringList parts;
        for (const auto &[element, count] : formula.atoms())
            parts << QStringLiteral("%1:%2").arg(element).arg(count);
        return parts.join(u' ');
    }

private slots:
    void parsesFormulas_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("atoms");
        QTest::addColumn<int>("charge");
        QTest::newRow("element") << "Fe"
                                 << "Fe:1" << 0;
        QTest::newRow("water") << "H2O"
                               << "H:2 O:1" << 0;
        QTest::newRow("two-letter elements") << "NaCl"
                                             << "Cl:1 Na:1" << 0;
        // Letter case decides: a capital starts a new element, a small letter continues one. This
        // row and the next differ in nothing else.
        QTest::newRow("CO is carbon and oxygen") << "CO"
                                                 << "C:1 O:1" << 0;
        QTest::newRow("Co is cobalt") << "Co"
                                      << "Co:1" << 0;
        QTest::newRow("group with count") << "Ca(OH)2"
                                          << "Ca:1 H:2 O:2" << 0;
        // Counts of a repeated element add up: 1 + 1 carbon, 3 + 1 hydrogen, 1 + 1 oxygen.
        QTest::newRow("element repeated") << "CH3COOH"
                                          << "C:2 H:4 O:2" << 0;
        // The inner H3 is multiplied by the outer 4, giving 12 H. The 2 after the caret is the
        // charge and multiplies nothing.
        QTest::newRow("nested groups") << "[Cu(NH3)4]^2+"
                                       << "Cu:1 H:12 N:4" << 2;
        QTest::newRow("two groups") << "(NH4)2Cr2O7"
                                    << "Cr:2 H:8 N:2 O:7" << 0;
        // The number after the dot multiplies all that follows it: H is 5 x 2 = 10, O is 4 + 5 =
        // 9. Without a number, as in the next row, the part counts once.
        QTest::newRow("hydrate") << "CuSO4.5H2O"
                                 << "Cu:1 H:10 O:9 S:1" << 0;
        QTest::newRow("monohydrate") << "CuSO4.H2O"
                                     << "Cu:1 H:2 O:5 S:1" << 0;
        // A sign without a number means a charge of one; writing the 1 is refused below.
        QTest::newRow("plus one") << "Na^+"
                                  << "Na:1" << 1;
        QTest::newRow("minus one") << "OH^-"
                                   << "H:1 O:1" << -1;
        QTest::newRow("minus two") << "SO4^2-"
                                   << "O:4 S:1" << -2;
        QTest::newRow("plus three") << "Fe^3+"
                                    << "Fe:1" << 3;
        QTest::newRow("three-digit count") << "C100H202"
                                           << "C:100 H:202" << 0;
        // The deepest nesting allowed; one more level is refused in the malformed rows.
        QTest::newRow("32 groups deep") << QString(32, u'(') + "H" + QString(32, u')') << "H:1" << 0;
    }
    void parsesFormulas() {
        QFETCH(QString, symbol);
        QFETCH(QString, atoms);
        QFETCH(int, charge);
        const Result<ChemicalFormula> formula = ChemicalFormula::parse(symbol);
        // The value may be read just after this check, since a refused symbol has an error
        // instead.
        QVERIFY2(formula.ok(), qPrintable(formula.error()));
        QCOMPARE(atomsText(formula.value()), atoms);
        QCOMPARE(formula.value().charge(), charge);
    }

    void refusesMalformedSymbols_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("empty") << ""
                               << "empty";
        QTest::newRow("lower case start") << "h2o"
                                          << "\"h\"";
        QTest::newRow("no such element") << "Xx2"
                                         << "\"Xx\"";
        // One atom is written without a count, so a symbol has a single spelling for it. Leading
        // zeros are refused on the same footing in the next row.
        QTest::newRow("count of one") << "H1Cl"
                                      << "\"1\"";
        QTest::newRow("leading zero") << "H02"
                                      << "\"02\"";
        // Counts have at most three digits; "C100H202" above is the accepted side of this limit.
        QTest::newRow("count too long") << "C1000"
                                        << "\"1000\"";
        QTest::newRow("coefficient in symbol") << "2H2O"
                                               << "coefficient";
        QTest::newRow("unclosed group") << "Ca(OH2"
                                        << "never closed";
        // Positions in messages count from 1: the bracket is the fifth character of "CaOH)2".
        QTest::newRow("stray closing") << "CaOH)2"
                                       << "character 5";
        QTest::newRow("mismatched brackets") << "[Cu(NH3]4"
                                             << "another bracket";
        QTest::newRow("empty group") << "Ca()2"
                                     << "element is missing";
        QTest::newRow("dot at end") << "CuSO4."
                                    << "element is missing";
        QTest::newRow("count after dot only") << "CuSO4.5"
                                              << "element is missing";
        QTest::newRow("charge without sign") << "Fe^3"
                                             << "sign";
        // The sign closes the charge, so the 3 behind it is reported as the character that does
        // not belong.
        QTest::newRow("charge sign first") << "Fe^+3"
                                           << "\"3\"";
        QTest::newRow("charge of one written") << "Na^1+"
                                               << "\"1\"";
        QTest::newRow("charge not at end") << "SO4^2-.H2O"
                                           << "\".\"";
        // The bracket opens a group, and the small "a" cannot start an element, so state suffixes
        // fail without a rule of their own.
        QTest::newRow("state suffix") << "NaCl(aq)"
                                      << "\"a\"";
        // U+0662 is an Arabic-Indic digit two. QChar::isDigit accepts such digits, so a parser
        // that relied on it would let this symbol through.
        QTest::newRow("other script's digit") << QString("H") + QChar(0x0662) << QString(QChar(0x0662));
        QTest::newRow("blank inside") << "Na Cl"
                                      << "\" \"";
        // Each count is within three digits, but together they make 999 x 999 x 999 x 999 =
        // 996,005,996,001 atoms, far beyond a 32-bit int. The total has to be limited while
        // multiplying, not afterwards.
        QTest::newRow("too many atoms") << "((((H999)999)999)999)"
                                        << "more than";
        QTest::newRow("33 groups deep")
            << QString(33, u'[') + "H" + QString(33, u']') << "more than 32 groups";
        // The refusal must come at the 33rd opening bracket, not after reading all 4,000, so that
        // the depth of nesting stays bounded whatever the input.
        QTest::newRow("4,000 nested parentheses")
            << QString(4000, u'(') + "H" + QString(4000, u')') << "character 33 opens more than 32 groups";
    }
    void refusesMalformedSymbols() {
        QFETCH(QString, symbol);
        QFETCH(QString, mentions);
        const Result<ChemicalFormula> formula = ChemicalFormula::parse(symbol);
        QVERIFY(!formula.ok());
        QVERIFY2(formula.error().contains(mentions), qPrintable(formula.error()));
        // A symbol is quoted whole up to the length a message quotes.
        QVERIFY2(formula.error().contains(QStringLiteral("\"%1\"").arg(shortQuote(symbol))),
                 qPrintable(formula.error()));
        // The longest symbol above has 8,001 characters; quoting it whole would break this limit,
        // which is why the check before it expects the shortened quote.
        QVERIFY(formula.error().size() < 500);
    }

    void checksEquations_data() {
        QTest::addColumn<QList<double>>("coefficients");
        QTest::addColumn<QStringList>("symbols");
        // The test turns on this column: an empty text expects success, anything else a failure
        // whose message contains it.
        QTest::addColumn<QString>("fault"); // empty for a sound equation
        QTest::newRow("water") << QList<double>{2, 1, 0, 2, 0, 0}
                               << QStringList{"H2", "O2", "", "H2O", "", ""} << "";
        // Charges must be weighed by coefficient: -1 + 10 + 8 = 17 on the left and 2 + 15 = 17 on
        // the right.
        QTest::newRow("three and three with charges")
            << QList<double>{1, 5, 8, 1, 5, 4}
            << QStringList{"MnO4^-", "Fe^2+", "H^+", "Mn^2+", "Fe^3+", "H2O"} << "";
        QTest::newRow("hydrate") << QList<double>{1, 0, 0, 1, 5, 0}
                                 << QStringList{"CuSO4.5H2O", "", "", "CuSO4", "H2O", ""} << "";
        // Oxygen agrees at 2 and 2, so the message has to name hydrogen, with 2 x 1 against 2 x 2.
        QTest::newRow("atoms off") << QList<double>{1, 1, 0, 2, 0, 0}
                                   << QStringList{"H2", "O2", "", "H2O", "", ""}
                                   << "2 atoms of H on the left, 4 on the right";
        QTest::newRow("charge off") << QList<double>{1, 1, 0, 1, 1, 0}
                                    << QStringList{"Fe^3+", "Cu", "", "Fe^2+", "Cu^2+", ""}
                                    << "charges do not balance: 3 on the left, 4 on the right";
        QTest::newRow("not lowest terms")
            << QList<double>{4, 2, 0, 4, 0, 0} << QStringList{"H2", "O2", "", "H2O", "", ""} << "divide by 2";
        // Half an O2 makes the atoms come out even, so this fails for the fraction and not for the
        // balance.
        QTest::newRow("fraction") << QList<double>{1, 0.5, 0, 1, 0, 0}
                                  << QStringList{"H2", "O2", "", "H2O", "", ""} << "whole number";
        // Atoms agree here; what is wrong is the layout. A side fills its slots from the first
        // one, so 1 and 4 must be used.
        QTest::newRow("slot 1 empty") << QList<double>{0, 2, 0, 2, 0, 0}
                                      << QStringList{"", "H2", "", "H2", "", ""} << "Slot 1 is empty";
        QTest::newRow("slot 4 empty") << QList<double>{2, 0, 0, 0, 2, 0}
                                      << QStringList{"H2", "", "", "", "H2", ""} << "Slot 4 is empty";
        // 2 H2 + O2 = 2 H2O is balanced, yet the gap at slot 2 is refused. The next row tests the
        // same rule on the right side.
        QTest::newRow("slot 3 without 2") << QList<double>{2, 0, 1, 2, 0, 0}
                                          << QStringList{"H2", "", "O2", "H2O", "", ""} << "slot 2 is empty";
        QTest::newRow("slot 6 without 5") << QList<double>{2, 0, 0, 2, 0, 1}
                                          << QStringList{"H2O", "", "", "H2", "", "O2"} << "slot 5 is empty";
        // The parser's message is passed on with the slot in front, counted from 1.
        QTest::newRow("bad symbol") << QList<double>{1, 0, 0, 1, 0, 0}
                                    << QStringList{"H2O", "", "", "h2o", "", ""}
                                    << "Slot 4: The symbol \"h2o\"";
    }
    void checksEquations() {
        QFETCH(QList<double>, coefficients);
        QFETCH(QStringList, symbols);
        QFETCH(QString, fault);
        EquationRecord equation;
        for (std::size_t slot = 0; slot < EquationRecord::kSlots; ++slot) {
            equation.coefficient[slot] = coefficients[static_cast<qsizetype>(slot)];
            equation.symbol[slot] = symbols[static_cast<qsizetype>(slot)];
        }
        const Status checked = checkEquation(equation);
        if (fault.isEmpty()) {
            QVERIFY2(checked.ok(), qPrintable(checked.error()));
        } else {
            QVERIFY(!checked.ok());
            QVERIFY2(checked.error().contains(fault), qPrintable(checked.error()));
        }
    }

    void portableFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("portable");
        QTest::newRow("charge") << "SO4^2-.bmp" << true;
        QTest::newRow("brackets") << "[Cu(NH3)4]^2+.bmp" << true;
        // Blanks inside the name are allowed, even right before the extension; just a blank or dot
        // at the very end is refused.
        QTest::newRow("record") << "S7  .dat" << true;
        QTest::newRow("slash") << "a/b.bmp" << false;
        QTest::newRow("star") << "a*b.bmp" << false;
        QTest::newRow("quote") << "\"a.bmp" << false;
        QTest::newRow("bar") << "a|b" << false;
        // Windows drops a dot or blank at the end of a file name, so such a file would be stored
        // under another name.
        QTest::newRow("trailing dot") << "CuSO4." << false;
        QTest::newRow("trailing blank") << "CuSO4 " << false;
        QTest::newRow("device name") << "CON.bmp" << false;
        QTest::newRow("device name in any case") << "CoN.bmp" << false;
        // The device word is what stands before the first dot, less the blanks at its end: "CON
        // .dat" still means CON, and "com7.x.bmp" means com7.
        QTest::newRow("device name, blank before the extension") << "CON .dat" << false;
        QTest::newRow("device-like") << "CONE.bmp" << true;
        QTest::newRow("numbered device") << "com7.x.bmp" << false;
        QTest::newRow("numbered device without extension") << "LPT9" << false;
        // Port numbers run from 1 to 9 as a single digit, so 0 and 10 make ordinary names.
        QTest::newRow("port number 0") << "COM0.bmp" << true;
        QTest::newRow("port number 10") << "LPT10.bmp" << true;
        // Windows also takes the superscripts 1, 2 and 3 as port digits. Superscript 4 is not
        // among them, and the digit matters just after COM or LPT, as the rows below show.
        QTest::newRow("superscript port number 1") << QStringLiteral("COM\u00B9.bmp") << false;
        QTest::newRow("superscript port number 2") << QStringLiteral("lpt\u00B2") << false;
        QTest::newRow("superscript port number 3") << QStringLiteral("LPT\u00B3.dat") << false;
        QTest::newRow("superscript 4 is no port number") << QStringLiteral("COM\u2074.bmp") << true;
        QTest::newRow("superscript 2 after another word") << QStringLiteral("CO\u00B2.bmp") << true;
        // A blank in front is part of the name, so this is not the device NUL. Trimming both ends
        // would wrongly refuse it.
        QTest::newRow("blank before the device word") << " NUL.txt" << true;
        QTest::newRow("empty") << "" << false;
    }
    void portableFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, portable);
        QCOMPARE(isPortableFileName(name), portable);
    }
};

QTEST_GUILESS_MAIN(BalanceCheckerTest)
#include "tst_balance_checker.moc"
