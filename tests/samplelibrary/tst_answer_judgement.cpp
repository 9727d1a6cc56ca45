#include "chemistry/AnswerJudgement.h"
#include "chemistry/BalanceSheetText.h"
#include "chemistry/OtherBalance.h"

#include <QtTest>

// Equations are written "coefficient symbol" per slot, empty slots as "0 -", slots 1 to 6.
class AnswerJudgementTest : public QObject {
    Q_OBJECT

    static EquationRecord equation(const QStringList &slotTexts) {
        EquationRecord record;
        for (std::size_t slot = 0; slot < EquationRecord::kSlots; ++slot) {
            const QStringList parts = slotTexts[static_cast<qsizetype>(slot)].split(u' ');
            record.coefficient[slot] = parts[0].toDouble();
            record.symbol[slot] = parts[1] == u'-' ? QString() : parts[1];
        }
        return record;
    }

    static TypedCoefficients typed(const QStringList &boxes) {
        TypedCoefficients texts;
        std::copy(boxes.begin(), boxes.end(), texts.begin());
        return texts;
    }

    static const QStringList &octane() {
        static const QStringList slotTexts{"2 C8H18", "25 O2", "0 -", "16 CO2", "18 H2O", "0 -"};
        return slotTexts;
    }

    static const QStringList &permanganate() {
        static const QStringList slotTexts{"2 MnO4^-", "5 H2O2", "6 H^+", "2 Mn^2+", "5 O2", "8 H2O"};
        return slotTexts;
    }

    // Every row of the sheet as its sentence, the charge last when it is shown.
    static QStringList sentences(const AnswerJudgement &judgement) {
        QStringList rows;
        for (const SideCounts &counts : judgement.tally()->elements())
            rows << BalanceSheetText::rowSentence(counts);
        if (judgement.tally()->hasIons())
            rows << BalanceSheetText::rowSentence(judgement.tally()->charge());
        return rows;
    }

private slots:
    void judgesTypedAnswers_data() {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("rows");
        using V = AnswerJudgement::Verdict;
        const QStringList water{"2 H2", "1 O2", "0 -", "2 H2O", "0 -", "0 -"};
        QTest::newRow("right as stored") << water << QStringList{"2", "1", "", "2", "", ""}
                                         << int(V::RightAsStored) << "Balanced, in lowest terms: correct."
                                         << QStringList{"hydrogen: 4 on the left, 4 on the right, balanced",
                                                        "oxygen: 2 on the left, 2 on the right, balanced"};
        QTest::newRow("typed as the check reads it: blanks, 2.0, 2x")
            << water << QStringList{" 2", "1", "", "2x", "", ""} << int(V::RightAsStored)
            << "Balanced, in lowest terms: correct." << QStringList{};
        QTest::newRow("another balance in lowest terms")
            << permanganate() << QStringList{"2", "7", "6", "2", "6", "10"} << int(V::RightOtherBalance)
            << "Show Answer gives another" << QStringList{};
        QTest::newRow("doubled: not in lowest terms")
            << water << QStringList{"4", "2", "", "4", "", ""} << int(V::NotLowestTerms)
            << "Balanced, but not in lowest terms: every number divides by 2."
            << QStringList{"hydrogen: 8 on the left, 8 on the right, balanced",
                           "oxygen: 4 on the left, 4 on the right, balanced"};
        QTest::newRow("one element off")
            << water << QStringList{"2", "1", "", "1", "", ""} << int(V::NotBalanced)
            << "Not balanced: hydrogen and oxygen are not the same on both sides."
            << QStringList{"hydrogen: 4 on the left, 2 on the right, not balanced",
                           "oxygen: 2 on the left, 1 on the right, not balanced"};
        QTest::newRow("charge off, atoms equal")
            << QStringList{"2 Fe^3+", "1 Cu", "0 -", "2 Fe^2+", "1 Cu^2+", "0 -"}
            << QStringList{"1", "1", "", "1", "1", ""} << int(V::NotBalanced)
            << "Not balanced: the charge is not the same on both sides."
            << QStringList{"iron: 1 on the left, 1 on the right, balanced",
                           "copper: 1 on the left, 1 on the right, balanced",
                           "charge: +3 on the left, +4 on the right, not balanced"};
        QTest::newRow("an empty box")
            << water << QStringList{"2", "", "", "2", "", ""} << int(V::NotComplete) << "Not finished"
            << QStringList{"hydrogen: 4 on the left, 4 on the right, balanced",
                           "oxygen: 0 on the left, 2 on the right, not balanced"};
        QTest::newRow("an element that no typed number counts yet")
            << water << QStringList{"2", "", "", "", "", ""} << int(V::NotComplete) << "Not finished"
            << QStringList{"hydrogen: 4 on the left, 0 on the right, not balanced",
                           "oxygen: 0 on the left, 0 on the right, nothing typed yet"};
        QTest::newRow("a box that holds no number") << water << QStringList{"2", "x", "", "2", "", ""}
                                                    << int(V::NotComplete) << "Not finished" << QStringList{};
        QTest::newRow("the hidden box of an empty slot holds a number")
            << water << QStringList{"2", "1", "1", "2", "", ""} << int(V::NotComplete) << "Not finished"
            << QStringList{};
        const QString atLeastOne = "Not finished: a coefficient is at least 1.";
        const QString atMost999 = "Not finished: the largest coefficient a box takes is 999.";
        QTest::newRow("a zero") << water << QStringList{"2", "0", "", "2", "", ""} << int(V::NotComplete)
                                << atLeastOne
                                << QStringList{"hydrogen: 4 on the left, 4 on the right, balanced",
                                               "oxygen: 0 on the left, 2 on the right, not balanced"};
        QTest::newRow("a negative number") << water << QStringList{"2", "-1", "", "2", "", ""}
                                           << int(V::NotComplete) << atLeastOne << QStringList{};
        QTest::newRow("a fraction and a zero") << water << QStringList{"2", "0.5", "", "0", "", ""}
                                               << int(V::NotComplete) << atLeastOne << QStringList{};
        // Half-then-double: the sheet counts the half as it is, where it once counted it as nothing.
        QTest::newRow("balanced with a half")
            << octane() << QStringList{"1", "12.5", "", "8", "9", ""} << int(V::BalancedWithFraction)
            << "Balanced with a fraction: multiply every number by 2 to make them whole."
            << QStringList{"carbon: 8 on the left, 8 on the right, balanced",
                           "hydrogen: 18 on the left, 18 on the right, balanced",
                           "oxygen: 25 on the left, 25 on the right, balanced"};
        QTest::newRow("a half written with a comma")
            << octane() << QStringList{"1", "12,5", "", "8", "9", ""} << int(V::BalancedWithFraction)
            << "multiply every number by 2" << QStringList{};
        QTest::newRow("a half as 25/2") << octane() << QStringList{"1", "25/2", "", "8", "9", ""}
                                        << int(V::BalancedWithFraction) << "by 2" << QStringList{};
        QTest::newRow("a half as 12½") << octane() << QStringList{"1", "12½", "", "8", "9", ""}
                                       << int(V::BalancedWithFraction) << "by 2" << QStringList{};
        QTest::newRow("halves and thirds: the smallest whole multiple")
            << QStringList{"2 C2H6", "7 O2", "0 -", "4 CO2", "6 H2O", "0 -"}
            << QStringList{"1/3", "7/6", "", "2/3", "1", ""} << int(V::BalancedWithFraction) << "by 6"
            << QStringList{};
        QTest::newRow("a fraction that does not balance")
            << octane() << QStringList{"1", "12.5", "", "8", "8", ""} << int(V::NotBalanced)
            << "Not balanced: hydrogen and oxygen"
            << QStringList{"carbon: 8 on the left, 8 on the right, balanced",
                           "hydrogen: 18 on the left, 16 on the right, not balanced",
                           "oxygen: 25 on the left, 24 on the right, not balanced"};
        QTest::newRow("half an atom on one side")
            << water << QStringList{"1", "0.25", "", "1", "", ""} << int(V::NotBalanced)
            << "oxygen is not the same"
            << QStringList{"hydrogen: 2 on the left, 2 on the right, balanced",
                           "oxygen: 0.5 on the left, 1 on the right, not balanced"};
        QTest::newRow("a part finer than a twelfth")
            << water << QStringList{"2", "0.333", "", "2", "", ""} << int(V::NotComplete) << "Not finished"
            << QStringList{};
        QTest::newRow("a fraction alone")
            << water << QStringList{"2", "0.5", "", "2", "", ""} << int(V::NotBalanced)
            << "oxygen is not the same"
            << QStringList{"hydrogen: 4 on the left, 4 on the right, balanced",
                           "oxygen: 1 on the left, 2 on the right, not balanced"};
        QTest::newRow("twenty digits") << water << QStringList{"2", "12345678901234567890", "", "2", "", ""}
                                       << int(V::NotComplete) << atMost999 << QStringList{};
        QTest::newRow("1000 beside a zero and an empty box")
            << water << QStringList{"0", "1000", "", "", "", ""} << int(V::NotComplete) << atMost999
            << QStringList{};
        QTest::newRow("999 counts, 1998 does not")
            << QStringList{"1 H2", "1 Cl2", "0 -", "2 HCl", "0 -", "0 -"}
            << QStringList{"999", "999", "", "1998", "", ""} << int(V::NotComplete) << atMost999
            << QStringList{"hydrogen: 1998 on the left, 0 on the right, not balanced",
                           "chlorine: 1998 on the left, 0 on the right, not balanced"};
        QTest::newRow("ions: nothing typed yet")
            << permanganate() << QStringList{"", "", "", "", "", ""} << int(V::NotComplete)
            << "type a whole number"
            << QStringList{"manganese: 0 on the left, 0 on the right, nothing typed yet",
                           "oxygen: 0 on the left, 0 on the right, nothing typed yet",
                           "hydrogen: 0 on the left, 0 on the right, nothing typed yet",
                           "charge: 0 on the left, 0 on the right, nothing typed yet"};
        QTest::newRow("ions: only compounds without charge typed")
            << permanganate() << QStringList{"", "5", "", "", "5", "8"} << int(V::NotComplete)
            << "type a whole number"
            << QStringList{"manganese: 0 on the left, 0 on the right, nothing typed yet",
                           "oxygen: 10 on the left, 18 on the right, not balanced",
                           "hydrogen: 10 on the left, 16 on the right, not balanced",
                           "charge: 0 on the left, 0 on the right, nothing typed yet"};
        QTest::newRow("ions whose charges cancel")
            << QStringList{"1 H^+", "1 OH^-", "0 -", "1 H2O", "0 -", "0 -"}
            << QStringList{"1", "1", "", "1", "", ""} << int(V::RightAsStored) << "correct"
            << QStringList{"hydrogen: 2 on the left, 2 on the right, balanced",
                           "oxygen: 1 on the left, 1 on the right, balanced",
                           "charge: 0 on the left, 0 on the right, balanced"};
        QTest::newRow("hydrate") << QStringList{"1 CuSO4.5H2O", "0 -", "0 -", "1 CuSO4", "5 H2O", "0 -"}
                                 << QStringList{"1", "", "", "1", "4", ""} << int(V::NotBalanced)
                                 << "Not balanced: oxygen and hydrogen are not the same on both sides."
                                 << QStringList{"copper: 1 on the left, 1 on the right, balanced",
                                                "sulfur: 1 on the left, 1 on the right, balanced",
                                                "oxygen: 9 on the left, 8 on the right, not balanced",
                                                "hydrogen: 10 on the left, 8 on the right, not balanced"};
        QTest::newRow("groups") << QStringList{"3 Ca(OH)2", "2 H3PO4", "0 -", "1 Ca3(PO4)2", "6 H2O", "0 -"}
                                << QStringList{"3", "2", "", "1", "6", ""} << int(V::RightAsStored)
                                << "correct"
                                << QStringList{"calcium: 3 on the left, 3 on the right, balanced",
                                               "oxygen: 14 on the left, 14 on the right, balanced",
                                               "hydrogen: 12 on the left, 12 on the right, balanced",
                                               "phosphorus: 2 on the left, 2 on the right, balanced"};
        QTest::newRow("nothing read yet: six zeros")
            << QStringList{"0 -", "0 -", "0 -", "0 -", "0 -", "0 -"} << QStringList{"", "", "", "", "", ""}
            << int(V::RightAsStored) << "correct" << QStringList{};
        QTest::newRow("a symbol that is no formula")
            << QStringList{"1 H2O", "0 -", "0 -", "1 h2o", "0 -", "0 -"}
            << QStringList{"2", "", "", "2", "", ""} << int(V::CannotCount) << "cannot be counted"
            << QStringList{};
    }
    void judgesTypedAnswers() {
        QFETCH(QStringList, slotTexts);
        QFETCH(QStringList, boxes);
        QFETCH(int, verdict);
        QFETCH(QString, line);
        QFETCH(QStringList, rows);
        const AnswerJudgement judgement = AnswerJudgement::judge(typed(boxes), equation(slotTexts));
        QCOMPARE(int(judgement.verdict()), verdict);
        QCOMPARE(judgement.correct(), verdict == int(AnswerJudgement::Verdict::RightAsStored) ||
                                          verdict == int(AnswerJudgement::Verdict::RightOtherBalance));
        QVERIFY2(BalanceSheetText::verdictLine(judgement).contains(line),
                 qPrintable(BalanceSheetText::verdictLine(judgement)));
        if (!rows.isEmpty())
            QCOMPARE(sentences(judgement), rows);
    }

    // Check Answer reads the boxes as it always has, whatever the sheet makes of a fraction.
    void checkAnswerKeepsItsReading_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("correct");
        QTest::newRow("whole") << QStringList{"2", "25", "", "16", "18", ""} << true;
        QTest::newRow("2x as 2") << QStringList{"2x", "25", "", "16", "18 molecules", ""} << true;
        QTest::newRow("a half balances, but is no answer")
            << QStringList{"1", "12.5", "", "8", "9", ""} << false;
        QTest::newRow("50/2 reads as 50") << QStringList{"2", "50/2", "", "16", "18", ""} << false;
        QTest::newRow("25,0 reads as 25") << QStringList{"2", "25,0", "", "16", "18", ""} << true;
        QTest::newRow("doubled") << QStringList{"4", "50", "", "32", "36", ""} << false;
    }
    void checkAnswerKeepsItsReading() {
        QFETCH(QStringList, boxes);
        QFETCH(bool, correct);
        QCOMPARE(AnswerJudgement::judge(typed(boxes), equation(octane())).correct(), correct);
    }

    void readsTheSheetsNumbers_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("usable");
        using K = SheetCoefficient::Kind;
        QTest::newRow("empty") << "  " << int(K::Empty) << "0" << false;
        QTest::newRow("whole, blanks round it") << " 12 " << int(K::Number) << "12" << true;
        QTest::newRow("point") << "12.5" << int(K::Number) << "12.5" << true;
        QTest::newRow("comma") << "12,5" << int(K::Number) << "12.5" << true;
        QTest::newRow("point first") << ".5" << int(K::Number) << "0.5" << true;
        QTest::newRow("slash") << "25/2" << int(K::Number) << "12.5" << true;
        QTest::newRow("fraction slash, blanks") << "25 \u2044 2" << int(K::Number) << "12.5" << true;
        QTest::newRow("whole and a fraction") << "12 1/2" << int(K::Number) << "12.5" << true;
        QTest::newRow("vulgar half") << "½" << int(K::Number) << "0.5" << true;
        QTest::newRow("whole and a vulgar third") << "2⅓" << int(K::Number) << "7/3" << true;
        QTest::newRow("a fraction in lowest terms") << "14/4" << int(K::Number) << "3.5" << true;
        QTest::newRow("a plus sign") << "+3" << int(K::Number) << "3" << true;
        QTest::newRow("zero") << "0" << int(K::Number) << "0" << false;
        QTest::newRow("negative") << "-2" << int(K::Number) << "-2" << false;
        QTest::newRow("over 999") << "1000" << int(K::Number) << "1000" << false;
        QTest::newRow("over 999 by a half") << "999.5" << int(K::Number) << "999.5" << false;
        QTest::newRow("finer than a twelfth") << "1/13" << int(K::Number) << "1/13" << false;
        QTest::newRow("divided by zero") << "3/0" << int(K::ReadAsCheck) << "3" << true;
        QTest::newRow("2x as Check Answer reads it") << "2x" << int(K::ReadAsCheck) << "2" << true;
        QTest::newRow("1 2 as Check Answer reads it") << "1 2" << int(K::ReadAsCheck) << "12" << true;
        QTest::newRow("an exponent as Check Answer reads it") << "1e3" << int(K::ReadAsCheck) << "0" << false;
        QTest::newRow("a word") << "two" << int(K::NoNumber) << "0" << false;
        QTest::newRow("a slash alone") << "/" << int(K::NoNumber) << "0" << false;
        QTest::newRow("digits past what fits") << "1234567890/3" << int(K::ReadAsCheck) << "0" << false;
        QTest::newRow("twenty digits") << "12345678901234567890" << int(K::Number) << "1000" << false;
        QTest::newRow("leading zeros") << "0000000000012" << int(K::Number) << "12" << true;
    }
    void readsTheSheetsNumbers() {
        QFETCH(QString, box);
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(bool, usable);
        const SheetCoefficient reading = ReadSheetCoefficient(box);
        QCOMPARE(int(reading.kind), kind);
        QCOMPARE(reading.value.text(), value);
        QCOMPARE(reading.usable(), usable);
    }

    // Text that is not plainly a number says what the sheet made of it.
    void notesWhatItRead() {
        const AnswerJudgement judgement =
            AnswerJudgement::judge(typed({"2x", "two", "", "0.333", "9", ""}), equation(octane()));
        QCOMPARE(BalanceSheetText::readingNotes(judgement),
                 (QStringList{"“2x” counts as 2.", "“two” is no number.",
                              "“0.333” is too fine a part to count: write a third as 1/3, a half as 0.5."}));
        QCOMPARE(judgement.incompleteSlots(), (QList<int>{1, 3}));
    }

    void emptyBoxesAreNamed() {
        const AnswerJudgement judgement = AnswerJudgement::judge(
            typed({"2", "", "", "abc", "", ""}), equation({"2 H2", "1 O2", "0 -", "2 H2O", "0 -", "0 -"}));
        QCOMPARE(judgement.incompleteSlots(), (QList<int>{1, 3}));
    }

    void findsAnotherBalance_data() {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<bool>("another");
        QTest::newRow("water: one balance")
            << QStringList{"2 H2", "1 O2", "0 -", "2 H2O", "0 -", "0 -"} << false;
        QTest::newRow("permanganate and peroxide: many") << permanganate() << true;
        QTest::newRow("iron(II) and permanganate: one")
            << QStringList{"1 MnO4^-", "5 Fe^2+", "8 H^+", "1 Mn^2+", "5 Fe^3+", "4 H2O"} << false;
        QTest::newRow("two reactions in one")
            << QStringList{"2 H2", "1 Cl2", "1 Br2", "2 HCl", "2 HBr", "0 -"} << true;
        QTest::newRow("not balanced as stored")
            << QStringList{"1 H2", "1 O2", "0 -", "1 H2O", "0 -", "0 -"} << false;
        QTest::newRow("a symbol that is no formula")
            << QStringList{"2 H2", "1 Cl2", "1 br2", "2 HCl", "2 HBr", "0 -"} << false;
    }
    void findsAnotherBalance() {
        QFETCH(QStringList, slotTexts);
        QFETCH(bool, another);
        const EquationRecord record = equation(slotTexts);
        const std::optional<EquationTally::Coefficients> other = OtherBalance(record);
        QCOMPARE(other.has_value(), another);
        if (!other)
            return;
        // The other balance is a balance, in lowest terms, and not the stored one.
        TypedCoefficients boxes;
        for (std::size_t slot = 0; slot < EquationRecord::kSlots; ++slot)
            boxes[slot] = record.used(int(slot)) ? QString::number((*other)[slot]) : QString();
        const AnswerJudgement judgement = AnswerJudgement::judge(boxes, record);
        QVERIFY2(judgement.verdict() == AnswerJudgement::Verdict::RightOtherBalance,
                 qPrintable(BalanceText(record, *other)));
    }

    void balanceTextReadsAsTheBoard() {
        const EquationRecord record = equation(permanganate());
        QCOMPARE(BalanceText(record, {2, 3, 6, 2, 4, 6}), QStringLiteral("2 + 3 + 6 -> 2 + 4 + 6"));
    }
};

QTEST_GUILESS_MAIN(AnswerJudgementTest)
#include "tst_answer_judgement.moc"
