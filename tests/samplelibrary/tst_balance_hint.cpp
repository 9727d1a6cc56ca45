#include "chemistry/AnswerJudgement.h"
#include "chemistry/BalanceHint.h"
#include "chemistry/OtherBalance.h"
#include "library/EquationLibrary.h"
#include "library/LibraryFolder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

namespace {

using Names = std::array<QString, EquationRecord::kSlots>;

// Equations are written "coefficient symbol" per slot, empty slots as "0 -", slots 1 to 6.
EquationRecord equation(const QStringList &slotTexts) {
    EquationRecord record;
    for (std::size_t slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const QStringList parts = slotTexts[static_cast<qsizetype>(slot)].split(u' ');
        record.coefficient[slot] = parts[0].toDouble();
        record.symbol[slot] = parts[1] == u'-' ? QString() : parts[1];
    }
    return record;
}

int compounds(const EquationRecord &record) {
    int used = 0;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        used += record.used(slot);
    return used;
}

// Types what each second press says, from `boxes`, until the hint calls the answer correct.
// Returns what went wrong, or nothing; `steps` counts the hints followed.
QString follow(const EquationRecord &record, TypedCoefficients boxes, int &steps, int mostSteps) {
    const Names names{};
    for (steps = 0; steps <= mostSteps; ++steps) {
        const BalanceHint hint = BalanceHint::next(record, boxes, names);
        if (hint.look.isEmpty() || hint.number.isEmpty())
            return QStringLiteral("a hint without words");
        if (hint.step == BalanceHint::Step::Done)
            return AnswerJudgement::judge(boxes, record).correct() ? QString()
                                                                   : QStringLiteral("done, but not correct");
        if (hint.step == BalanceHint::Step::NoHint)
            return QStringLiteral("no hint: ") + hint.look;
        std::vector<Fraction> numbers;
        if (hint.slot >= 0) {
            if (!record.used(hint.slot) || hint.look == hint.number)
                return QStringLiteral("a step for slot %1 without its number").arg(hint.slot + 1);
            numbers.push_back(hint.value);
            boxes[static_cast<std::size_t>(hint.slot)] = hint.value.text();
        } else {
            const AnswerJudgement judgement = AnswerJudgement::judge(boxes, record);
            for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
                if (record.used(slot)) {
                    const Fraction value =
                        judgement.readings()[static_cast<std::size_t>(slot)].value * hint.factor;
                    numbers.push_back(value);
                    boxes[static_cast<std::size_t>(slot)] = value.text();
                }
        }
        for (const Fraction &number : numbers)
            if (number <= Fraction(0) || number > Fraction(999))
                return QStringLiteral("suggested %1").arg(number.text());
    }
    return QStringLiteral("no balance after %1 hints").arg(mostSteps);
}

TypedCoefficients startingWith(const EquationRecord &record, const std::function<long long(int)> &number) {
    TypedCoefficients boxes;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (record.used(slot))
            boxes[static_cast<std::size_t>(slot)] = QString::number(number(slot));
    return boxes;
}

// The wrong starts a student makes: every number doubled, all ones, one number off by one,
// numbers at random.
QList<std::pair<QString, TypedCoefficients>> wrongStarts(const EquationRecord &record,
                                                         QRandomGenerator &random) {
    const auto stored = [&record](int slot) {
        return static_cast<long long>(record.coefficient[std::size_t(slot)]);
    };
    QList<std::pair<QString, TypedCoefficients>> starts{
        {"doubled", startingWith(record, [&](int slot) { return 2 * stored(slot); })},
        {"all ones", startingWith(record, [](int) { return 1; })}};
    for (int off = 0; off < EquationRecord::kSlots; ++off)
        if (record.used(off))
            starts.append({QStringLiteral("slot %1 off by one").arg(off + 1),
                           startingWith(record, [&](int slot) { return stored(slot) + (slot == off); })});
    for (int round = 0; round < 3; ++round)
        starts.append(
            {QStringLiteral("random"), startingWith(record, [&](int) { return random.bounded(1, 13); })});
    return starts;
}

// Balanced equations of made-up compounds: up to five elements over three to six compounds,
// some of them ions or elements on their own, kept when they have exactly one balance that
// needs no number above 999.
QList<EquationRecord> generatedEquations(int count, QRandomGenerator &random) {
    static const QStringList elements{"H", "C", "N", "O", "Na", "S", "Cl", "Fe", "Cu", "Mn"};
    QList<EquationRecord> made;
    // As many of three, four, five and six compounds.
    std::array<int, 7> ofSize{};
    while (made.size() < count) {
        const int left = random.bounded(1, 4), right = random.bounded(1, 4);
        if (left + right < 3 || ofSize[std::size_t(left + right)] >= count / 4)
            continue;
        const bool ions = random.bounded(4) == 0;
        const int elementCount = std::clamp(left + right - (ions ? 2 : 1), 1, 5);
        QStringList chosen;
        while (chosen.size() < elementCount) {
            const QString element = elements[random.bounded(elements.size())];
            if (!chosen.contains(element))
                chosen << element;
        }
        EquationRecord record;
        for (int at = 0; at < left + right; ++at) {
            const int slot = at < left ? at : 3 + at - left;
            QString symbol;
            const bool alone = random.bounded(5) == 0;
            const int parts = alone ? 1 : random.bounded(1, std::min(3, int(chosen.size())) + 1);
            QStringList in;
            while (in.size() < parts) {
                const QString element = chosen[random.bounded(chosen.size())];
                if (!in.contains(element))
                    in << element;
            }
            for (const QString &element : in) {
                const int atoms = random.bounded(1, 5);
                symbol += element + (atoms > 1 ? QString::number(atoms) : QString());
            }
            if (ions && !alone && random.bounded(2) == 0) {
                const int charge = random.bounded(-2, 3);
                if (charge != 0)
                    symbol += QStringLiteral("^%1%2").arg(
                        std::abs(charge) > 1 ? QString::number(std::abs(charge)) : QString(),
                        charge > 0 ? "+" : "-");
            }
            record.symbol[std::size_t(slot)] = symbol;
            record.coefficient[std::size_t(slot)] = 1;
        }
        const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(record);
        if (!formulas.ok())
            continue;
        QSet<QString> symbols;
        for (const SlotFormula &used : formulas.value())
            symbols << used.symbol;
        if (symbols.size() != int(formulas.value().size()))
            continue;
        const std::optional<EquationTally::Coefficients> balance = OnlyBalance(formulas.value());
        if (!balance)
            continue;
        for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
            record.coefficient[std::size_t(slot)] = double((*balance)[std::size_t(slot)]);
        made.append(record);
        ++ofSize[std::size_t(left + right)];
    }
    return made;
}

} // namespace

class BalanceHintTest : public QObject {
    Q_OBJECT

    QList<std::pair<QString, EquationRecord>> m_equations;

    void followEveryStart(const QString &name, const EquationRecord &record, QRandomGenerator &random) {
        int steps = 0;
        const QString fromEmpty = follow(record, TypedCoefficients{}, steps, compounds(record) + 3);
        QVERIFY2(fromEmpty.isEmpty(), qPrintable(name + ", from empty boxes: " + fromEmpty));
        for (const auto &[start, boxes] : wrongStarts(record, random)) {
            const QString fromWrong = follow(record, boxes, steps, 2 * compounds(record) + 4);
            QVERIFY2(fromWrong.isEmpty(), qPrintable(name + ", " + start + ": " + fromWrong));
        }
    }

private slots:
    void initTestCase() {
        const LibraryFolder library{QStringLiteral(QV_SAMPLE_LIBRARY_DIR)};
        for (const QString &file : QDir(library.dir()).entryList({"*.dat"}, QDir::Files)) {
            const Result<EquationRecord> record = ReadEquationRecord(library, file.chopped(4));
            QVERIFY2(record.ok(), qPrintable(record.error()));
            m_equations.append({file, record.value()});
        }
        QVERIFY(m_equations.size() > 150);
    }

    // The words of each kind of step, checked by hand: what to look at, then the number.
    void saysEachKindOfStep_data() {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("number");
        using S = BalanceHint::Step;
        const QStringList glucose{"1 C6H12O6", "6 O2", "0 -", "6 CO2", "6 H2O", "0 -"};
        const QStringList glucoseNames{"glucose", "oxygen", "", "carbon dioxide", "water", ""};
        const QStringList octane{"2 C8H18", "25 O2", "0 -", "16 CO2", "18 H2O", "0 -"};
        const QStringList octaneNames{"octane", "oxygen", "", "carbon dioxide", "water", ""};
        const QStringList silver{"1 Cu", "2 Ag^+", "0 -", "1 Cu^2+", "2 Ag", "0 -"};
        const QStringList silverNames{"copper", "silver ion", "", "copper(II) ion", "silver", ""};
        const QStringList iron{"1 MnO4^-", "5 Fe^2+", "8 H^+", "1 Mn^2+", "5 Fe^3+", "4 H2O"};
        const QStringList none(6);
        QTest::newRow("start: the most atoms")
            << glucose << glucoseNames << QStringList(6) << int(S::Start)
            << "Start with glucose (C6H12O6): it has the most atoms. Give it a 1 and work out the other "
               "numbers from it."
            << "Put 1 in front of C6H12O6.";
        QTest::newRow("start: an element in one compound on each side")
            << silver << silverNames << QStringList(6) << int(S::Start)
            << "Start with copper (Cu): its copper stands in just one compound on each side. Give it a 1 and "
               "work out the other numbers from it."
            << "Put 1 in front of Cu.";
        QTest::newRow("start again: nothing fits")
            << octane << octaneNames << QStringList{"", "7", "", "5", "", ""} << int(S::Start)
            << "These numbers do not fit one balance yet, so start again. Start with octane (C8H18): it has "
               "the most atoms. Give it a 1 and work out the other numbers from it."
            << "Put 1 in front of C8H18.";
        QTest::newRow("single element")
            << glucose << glucoseNames << QStringList{"1", "", "", "", "", ""} << int(S::SingleElement)
            << "Look at carbon: the left has 6 and the right has none so far. Each carbon dioxide (CO2) on "
               "the right has 1 atom of carbon."
            << "Put 6 in front of CO2: then carbon is 6 on both sides.";
        QTest::newRow("single element: a wrong number changed, the right ones kept")
            << glucose << glucoseNames << QStringList{"1", "", "", "6", "5", ""} << int(S::SingleElement)
            << "Look at hydrogen: leaving out your 5 in front of H2O, the left has 12 and the right has "
               "none. "
               "Each water (H2O) on the right has 2 atoms of hydrogen."
            << "Change the 5 in front of H2O to 6: then hydrogen is 12 on both sides.";
        QTest::newRow("free element last, a half")
            << octane << octaneNames << QStringList{"1", "", "", "8", "9", ""} << int(S::FreeElementLast)
            << "Oxygen comes last, as O2 is oxygen on its own: the left has none and the right has 25 so "
               "far. "
               "Each oxygen (O2) has 2 atoms."
            << "Put 12.5 in front of O2: then oxygen is 25 on both sides. A fraction is fine for now; you "
               "will clear it at the end.";
        QTest::newRow("fraction cleared")
            << octane << octaneNames << QStringList{"1", "12.5", "", "8", "9", ""} << int(S::ClearFraction)
            << "Balanced with a fraction: multiply every number by 2 to make them whole."
            << "Multiply every number by 2: 2\u00A0C8H18 + 25\u00A0O2 → 16\u00A0CO2 + 18\u00A0H2O.";
        QTest::newRow("lowest terms")
            << octane << octaneNames << QStringList{"4", "50", "", "32", "36", ""} << int(S::LowestTerms)
            << "Balanced, but not in lowest terms: every number divides by 2."
            << "Divide every number by 2: 2\u00A0C8H18 + 25\u00A0O2 → 16\u00A0CO2 + 18\u00A0H2O.";
        QTest::newRow("charge")
            << silver << silverNames << QStringList{"1", "", "", "1", "", ""} << int(S::Charge)
            << "Silver alone cannot decide this number, so look at the charge: the left has 0 and the right "
               "has +2 so far. Each silver ion (Ag^+) on the left brings +1. Each Cu that becomes Cu^2+ "
               "gives away 2 electrons. Each Ag^+ that becomes Ag takes 1 electron."
            << "Put 2 in front of Ag^+: then the charge is +2 on both sides.";
        QTest::newRow("charge: electrons given")
            << iron << none << QStringList{"1", "", "8", "1", "", "4"} << int(S::Charge)
            << "Iron stands in Fe^2+ and Fe^3+, which both still need a number, so iron alone cannot "
               "decide them. The charge decides: the left has +7 and the right has +2 so far. Each Fe^2+ "
               "that "
               "becomes Fe^3+ gives away 1 electron."
            << "Put 5 in front of Fe^2+.";
        QTest::newRow("two compounds share the last element")
            << QStringList{"2 MnO4^-", "5 H2O2", "6 H^+", "2 Mn^2+", "5 O2", "8 H2O"} << none
            << QStringList{"1", "", "3", "1", "", ""} << int(S::Together)
            << "Hydrogen stands in H2O2 and H2O, which both still need a number, so hydrogen alone cannot "
               "decide them. Begin with H2O2; the others follow from it."
            << "Put 2.5 in front of H2O2. A fraction is fine for now; you will clear it at the end.";
        QTest::newRow("a box with no number")
            << octane << octaneNames << QStringList{"1", "two", "", "8", "9", ""} << int(S::FixBox)
            << "“two” is no number. The box in front of oxygen (O2) needs a number."
            << "Put 12.5 in front of O2 in place of “two”. A fraction is fine for now; you will clear it at "
               "the end.";
        QTest::newRow("a zero")
            << octane << octaneNames << QStringList{"2", "0", "", "16", "18", ""} << int(S::FixBox)
            << "“0” cannot be a coefficient: they go from 1 to 999. The box in front of oxygen (O2) needs a "
               "number."
            << "Put 25 in front of O2 in place of “0”.";
        QTest::newRow("correct") << octane << octaneNames << QStringList{"2", "25", "", "16", "18", ""}
                                 << int(S::Done) << "Balanced, in lowest terms: correct."
                                 << "Balanced, in lowest terms: correct.";
        QTest::newRow("no balance to aim at")
            << QStringList{"1 H2", "1 O2", "0 -", "1 NaCl", "0 -", "0 -"} << none << QStringList(6)
            << int(S::NoHint)
            << "There is no hint for this equation: the numbers the library keeps for it do not balance it. "
               "Show Answer gives them."
            << "There is no hint for this equation: the numbers the library keeps for it do not balance it. "
               "Show Answer gives them.";
        QTest::newRow("formulas that cannot be counted")
            << QStringList{"1 h2o", "0 -", "0 -", "1 H2O", "0 -", "0 -"} << none << QStringList(6)
            << int(S::NoHint) << "The formulas of this equation cannot be counted."
            << "The formulas of this equation cannot be counted.";
    }
    void saysEachKindOfStep() {
        QFETCH(QStringList, slotTexts);
        QFETCH(QStringList, names);
        QFETCH(QStringList, boxes);
        QFETCH(int, step);
        QFETCH(QString, look);
        QFETCH(QString, number);
        Names slotNames;
        TypedCoefficients typed;
        std::copy(names.begin(), names.end(), slotNames.begin());
        std::copy(boxes.begin(), boxes.end(), typed.begin());
        const BalanceHint hint = BalanceHint::next(equation(slotTexts), typed, slotNames);
        QCOMPARE(hint.look, look);
        QCOMPARE(hint.number, number);
        QCOMPARE(int(hint.step), step);
    }

    // A stored balance that is not in lowest terms, or not a balance at all, still gives a hint
    // that ends in a correct answer.
    void aimsAtTheBalanceOfAFaultyRecord_data() {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::newRow("doubled") << QStringList{"4 H2", "2 O2", "0 -", "4 H2O", "0 -", "0 -"};
        QTest::newRow("not balanced") << QStringList{"1 H2", "1 O2", "0 -", "1 H2O", "0 -", "0 -"};
    }
    void aimsAtTheBalanceOfAFaultyRecord() {
        QFETCH(QStringList, slotTexts);
        int steps = 0;
        const QString fault = follow(equation(slotTexts), TypedCoefficients{}, steps, 6);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void followsTheMethodOnEverySampleEquation() {
        QRandomGenerator random(37);
        for (const auto &[name, record] : m_equations)
            followEveryStart(name, record, random);
    }

    void followsTheMethodOnGeneratedEquations() {
        QRandomGenerator random(3737);
        const QList<EquationRecord> generated = generatedEquations(600, random);
        for (const EquationRecord &record : generated) {
            QStringList symbols;
            for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
                if (record.used(slot))
                    symbols << QStringLiteral("%1 %2")
                                   .arg(record.coefficient[std::size_t(slot)])
                                   .arg(record.symbol[std::size_t(slot)]);
            followEveryStart(symbols.join(" | "), record, random);
        }
    }
};

QTEST_GUILESS_MAIN(BalanceHintTest)
#include "tst_balance_hint.moc"
