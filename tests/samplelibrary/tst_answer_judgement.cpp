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
        QTest::newRow("a fraction alone") << water << QStringList{"2", "0.5", "", "2", "", ""}
                                          << int(V::NotComplete) << "type a whole number" << QStringList{};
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
