#include "chemistry/BalanceHint.h"

#include "chemistry/AnswerJudgement.h"
#include "chemistry/BalanceSheetText.h"
#include "chemistry/Elements.h"
#include "chemistry/OtherBalance.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace {

using Names = std::array<QString, EquationRecord::kSlots>;
using Numbers = EquationTally::Numbers;

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A charge as the sheet shows it: "+2", "-1", "0".
QString chargeText(const Fraction &charge) {
    return BalanceSheetText::countText(SideCounts(), charge);
}

QString atomsText(long long count) {
    return (count == 1 ? QCoreApplication::translate("BalanceHint", "%1 atom")
                       : QCoreApplication::translate("BalanceHint", "%1 atoms"))
        .arg(count);
}

QString sideName(int slot) {
    return slot < 3 ? QCoreApplication::translate("BalanceHint", "on the left")
                    : QCoreApplication::translate("BalanceHint", "on the right");
}

BalanceHint said(BalanceHint::Step step, const QString &words) {
    BalanceHint hint;
    hint.step = step;
    hint.look = words;
    hint.number = words;
    return hint;
}

// The balance the method works towards: the stored numbers in lowest terms when they balance,
// otherwise the formulas' only balance.
std::optional<EquationTally::Coefficients> targetBalance(const EquationRecord &equation,
                                                         const std::vector<SlotFormula> &formulas) {
    EquationTally::Coefficients stored{};
    long long divisor = 0;
    bool whole = true;
    for (const SlotFormula &used : formulas) {
        const double coefficient = equation.coefficient[static_cast<std::size_t>(used.slot)];
        whole = whole && coefficient == std::floor(coefficient) &&
                coefficient <= EquationTally::kLargestCoefficient;
        if (!whole)
            break;
        stored[static_cast<std::size_t>(used.slot)] = static_cast<long long>(coefficient);
        divisor = std::gcd(divisor, stored[static_cast<std::size_t>(used.slot)]);
    }
    if (whole && divisor > 0 && EquationTally(formulas, stored).balanced()) {
        for (long long &value : stored)
            value /= divisor;
        return stored;
    }
    return OnlyBalance(formulas);
}

// One step of the method, worked out from the boxes, the formulas and the balance they aim at.
class Method {
public:
    Method(const AnswerJudgement &judgement, std::vector<SlotFormula> formulas,
           const EquationTally::Coefficients &target, const Names &names)
        : m_judgement(judgement), m_formulas(std::move(formulas)), m_target(target), m_names(names) {
        EquationTally::Coefficients ones{};
        for (const SlotFormula &used : m_formulas)
            ones[index(used.slot)] = 1;
        const EquationTally tally(m_formulas, ones);
        for (const SideCounts &counts : tally.elements())
            m_elements << counts.element;
        m_hasIons = tally.hasIons();
    }

    BalanceHint next() const;

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot); }
    const SheetCoefficient &reading(int slot) const { return m_judgement.readings()[index(slot)]; }
    bool isSet(int slot) const { return reading(slot).usable(); }
    Fraction wanted(const Fraction &scale, int slot) const { return scale * Fraction(m_target[index(slot)]); }
    const SlotFormula &formulaOf(int slot) const {
        return *std::find_if(m_formulas.begin(), m_formulas.end(),
                             [slot](const SlotFormula &used) { return used.slot == slot; });
    }
    long long atomsOf(int slot, const QString &element) const {
        const auto &atoms = formulaOf(slot).formula.atoms();
        const auto found = atoms.find(element);
        return found == atoms.end() ? 0 : found->second;
    }
    long long atomCount(int slot) const {
        long long count = 0;
        for (const auto &[element, atoms] : formulaOf(slot).formula.atoms())
            count += atoms;
        return count;
    }
    // A compound of one element and no charge: O2, H2, Fe.
    bool standsAlone(int slot) const {
        return formulaOf(slot).formula.atoms().size() == 1 && formulaOf(slot).formula.charge() == 0;
    }
    QString symbol(int slot) const { return formulaOf(slot).symbol; }
    QStringList elementsAsWritten(int slot) const {
        QStringList in;
        for (const QString &element : m_elements)
            if (atomsOf(slot, element) > 0)
                in << element;
        return in;
    }
    // "carbon dioxide (CO2)", or the formula alone when the library names none.
    QString compound(int slot) const {
        const QString &name = m_names[index(slot)];
        return name.isEmpty() ? symbol(slot) : QStringLiteral("%1 (%2)").arg(name, symbol(slot));
    }

    bool fits(const Fraction &scale) const;
    std::optional<Fraction> keptScale() const;
    int startSlot() const;
    QString startReason(int slot) const;
    Fraction startScale() const;
    Numbers keptNumbers(const Fraction &scale, const std::vector<int> &kept) const;

    QString electrons(int from, int to) const;

    BalanceHint setting(BalanceHint::Step step, int slot, const Fraction &value, const QString &look,
                        const QString &after) const;
    BalanceHint start(const Fraction &scale, bool again) const;
    BalanceHint fixBox(int slot, const Fraction &scale) const;
    BalanceHint byElement(const QString &element, int slot, const Fraction &scale,
                          const std::vector<int> &kept) const;
    BalanceHint byCharge(int slot, const Fraction &scale, const std::vector<int> &kept) const;
    BalanceHint together(const std::vector<int> &open, const Fraction &scale,
                         const std::vector<int> &kept) const;

    const AnswerJudgement &m_judgement;
    std::vector<SlotFormula> m_formulas;
    EquationTally::Coefficients m_target;
    const Names &m_names;
    QStringList m_elements; // as first written, slot 1 to 6
    bool m_hasIons = false;
};

// Whether the balance at this scale is one a student can type: every number at most 999 in parts
// no finer than a twelfth, and still at most 999 once its fractions are cleared.
bool Method::fits(const Fraction &scale) const {
    long long denominators = 1;
    for (const SlotFormula &used : m_formulas) {
        const Fraction value = wanted(scale, used.slot);
        if (value > Fraction(EquationTally::kLargestCoefficient) ||
            value.denominator() > SheetCoefficient::kFinestPart)
            return false;
        denominators = std::lcm(denominators, value.denominator());
    }
    for (const SlotFormula &used : m_formulas)
        if (wanted(scale, used.slot) * Fraction(denominators) > Fraction(EquationTally::kLargestCoefficient))
            return false;
    return true;
}

// The scale of the balance that most of the typed numbers fit. A single number is kept when it
// stands in front of the start compound, or when the others then come out whole; otherwise none
// is, and the method starts again.
std::optional<Fraction> Method::keptScale() const {
    std::vector<std::pair<Fraction, int>> scales;
    for (const SlotFormula &used : m_formulas) {
        if (!isSet(used.slot))
            continue;
        const Fraction scale = reading(used.slot).value / Fraction(m_target[index(used.slot)]);
        if (!fits(scale))
            continue;
        int agreeing = 0;
        for (const SlotFormula &other : m_formulas)
            agreeing += isSet(other.slot) && reading(other.slot).value == wanted(scale, other.slot);
        scales.emplace_back(scale, agreeing);
    }
    const auto whole = [this](const Fraction &scale) {
        return std::all_of(m_formulas.begin(), m_formulas.end(),
                           [&](const SlotFormula &used) { return wanted(scale, used.slot).isWhole(); });
    };
    std::optional<std::pair<Fraction, int>> best;
    for (const auto &candidate : scales) {
        if (!best || candidate.second > best->second ||
            (candidate.second == best->second && whole(candidate.first) && !whole(best->first)))
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    if (best->second >= 2)
        return best->first;
    const int first = startSlot();
    if (isSet(first)) {
        const Fraction scale = reading(first).value / Fraction(m_target[index(first)]);
        if (fits(scale))
            return scale;
    }
    for (const auto &candidate : scales)
        if (whole(candidate.first))
            return candidate.first;
    return std::nullopt;
}

// The compound with the most atoms; among equals, one with an element that stands in just one
// compound on each side; then the first.
int Method::startSlot() const {
    int best = m_formulas.front().slot;
    bool bestPaired = false;
    for (const SlotFormula &used : m_formulas) {
        const bool paired = !startReason(used.slot).isEmpty();
        if (atomCount(used.slot) > atomCount(best) ||
            (atomCount(used.slot) == atomCount(best) && paired && !bestPaired)) {
            best = used.slot;
            bestPaired = paired;
        }
    }
    return best;
}

// "its carbon stands in one compound on each side", or empty.
QString Method::startReason(int slot) const {
    for (const QString &element : m_elements) {
        if (atomsOf(slot, element) == 0)
            continue;
        int left = 0, right = 0;
        for (const SlotFormula &used : m_formulas)
            if (atomsOf(used.slot, element) > 0)
                ++(used.onLeft() ? left : right);
        if (left == 1 && right == 1)
            return QCoreApplication::translate("BalanceHint",
                                               "its %1 stands in just one compound on each side")
                .arg(Elements::name(element));
    }
    return QString();
}

// 1 in front of the start compound, unless that leaves parts finer than a twelfth elsewhere.
Fraction Method::startScale() const {
    const long long start = m_target[index(startSlot())];
    for (long long value = 1; value < start; ++value)
        if (fits(Fraction(value, start)))
            return Fraction(value, start);
    return Fraction(1);
}

Numbers Method::keptNumbers(const Fraction &scale, const std::vector<int> &kept) const {
    Numbers numbers;
    for (int slot : kept)
        numbers[index(slot)] = wanted(scale, slot);
    return numbers;
}

// " Each Fe^2+ that becomes Fe^3+ gives away 1 electron.": for two compounds, one on each side,
// of one element only and as many atoms of it, whose charges differ; empty for any others.
QString Method::electrons(int from, int to) const {
    const ChemicalFormula &before = formulaOf(from).formula, &after = formulaOf(to).formula;
    if (before.atoms().size() != 1 || before.atoms() != after.atoms() || before.charge() == after.charge())
        return QString();
    const int change = after.charge() - before.charge();
    const bool one = std::abs(change) == 1;
    const QString said =
        change > 0
            ? (one ? QCoreApplication::translate("BalanceHint",
                                                 " Each %1 that becomes %2 gives away %3 electron.")
                   : QCoreApplication::translate("BalanceHint",
                                                 " Each %1 that becomes %2 gives away %3 electrons."))
            : (one ? QCoreApplication::translate("BalanceHint", " Each %1 that becomes %2 takes %3 electron.")
                   : QCoreApplication::translate("BalanceHint",
                                                 " Each %1 that becomes %2 takes %3 electrons."));
    return said.arg(symbol(from), symbol(to)).arg(std::abs(change));
}

BalanceHint Method::setting(BalanceHint::Step step, int slot, const Fraction &value, const QString &look,
                            const QString &after) const {
    BalanceHint hint;
    hint.step = step;
    hint.slot = slot;
    hint.value = value;
    hint.look = look;
    const SheetCoefficient &typed = reading(slot);
    if (typed.kind == SheetCoefficient::Kind::Empty)
        hint.number = QCoreApplication::translate("BalanceHint", "Put %1 in front of %2")
                          .arg(value.text(), symbol(slot));
    else if (typed.usable())
        hint.number = QCoreApplication::translate("BalanceHint", "Change the %1 in front of %2 to %3")
                          .arg(typed.typed, symbol(slot), value.text());
    else
        hint.number =
            QCoreApplication::translate("BalanceHint", "Put %1 in front of %2 in place of \u201C%3\u201D")
                .arg(value.text(), symbol(slot), typed.typed);
    hint.number += after.isEmpty() ? QCoreApplication::translate("BalanceHint", ".")
                                   : QCoreApplication::translate("BalanceHint", ": %1.").arg(after);
    if (!value.isWhole())
        hint.number += QCoreApplication::translate(
            "BalanceHint", " A fraction is fine for now; you will clear it at the end.");
    return hint;
}

BalanceHint Method::start(const Fraction &scale, bool again) const {
    const int slot = startSlot();
    long long most = 0;
    int withMost = 0;
    for (const SlotFormula &used : m_formulas)
        most = std::max(most, atomCount(used.slot));
    for (const SlotFormula &used : m_formulas)
        withMost += atomCount(used.slot) == most;
    QString reason = withMost == 1 ? QCoreApplication::translate("BalanceHint", "it has the most atoms")
                                   : startReason(slot);
    QString look = again ? QCoreApplication::translate(
                               "BalanceHint", "These numbers do not fit one balance yet, so start again. ")
                         : QString();
    look +=
        reason.isEmpty()
            ? QCoreApplication::translate("BalanceHint", "Start with %1.").arg(compound(slot))
            : QCoreApplication::translate("BalanceHint", "Start with %1: %2.").arg(compound(slot), reason);
    const Fraction value = wanted(scale, slot);
    look +=
        QCoreApplication::translate("BalanceHint", " Give it a %1 and work out the other numbers from it.")
            .arg(value.text());
    return setting(BalanceHint::Step::Start, slot, value, look, QString());
}

BalanceHint Method::fixBox(int slot, const Fraction &scale) const {
    QString note = BalanceSheetText::readingNote(reading(slot));
    if (note.isEmpty())
        note = QCoreApplication::translate("BalanceHint",
                                           "\u201C%1\u201D cannot be a coefficient: they go from 1 to 999.")
                   .arg(reading(slot).typed);
    return setting(BalanceHint::Step::FixBox, slot, wanted(scale, slot),
                   QCoreApplication::translate("BalanceHint", "%1 The box in front of %2 needs a number.")
                       .arg(note, compound(slot)),
                   QString());
}

BalanceHint Method::byElement(const QString &element, int slot, const Fraction &scale,
                              const std::vector<int> &kept) const {
    const EquationTally before(m_formulas, keptNumbers(scale, kept));
    const SideCounts &counts =
        *std::find_if(before.elements().begin(), before.elements().end(),
                      [&element](const SideCounts &row) { return row.element == element; });
    const QString name = Elements::name(element);
    const auto count = [](const Fraction &atoms) {
        return atoms == Fraction(0) ? QCoreApplication::translate("BalanceHint", "none") : atoms.text();
    };
    // The counts leave out the number this step changes; a student who sees it on the board is told so.
    const QString soFar =
        isSet(slot)
            ? QCoreApplication::translate("BalanceHint",
                                          "leaving out your %3 in front of %4, the left has %1 and the "
                                          "right has %2")
                  .arg(count(counts.left), count(counts.right), reading(slot).typed.trimmed(), symbol(slot))
            : QCoreApplication::translate("BalanceHint", "the left has %1 and the right has %2 so far")
                  .arg(count(counts.left), count(counts.right));
    const bool alone = standsAlone(slot);
    const QString look =
        alone ? QCoreApplication::translate("BalanceHint",
                                            "%1 comes last, as %2 is %3 on its own: %4. Each %5 has %6.")
                    .arg(capitalised(name), symbol(slot), name, soFar, compound(slot),
                         atomsText(atomsOf(slot, element)))
              : QCoreApplication::translate("BalanceHint", "Look at %1: %2. Each %3 %4 has %5 of %1.")
                    .arg(name, soFar, compound(slot), sideName(slot), atomsText(atomsOf(slot, element)));
    const Fraction total = slot < 3 ? counts.right : counts.left;
    return setting(
        alone ? BalanceHint::Step::FreeElementLast : BalanceHint::Step::SingleElement, slot,
        wanted(scale, slot), look,
        QCoreApplication::translate("BalanceHint", "then %1 is %2 on both sides").arg(name, total.text()));
}

BalanceHint Method::byCharge(int slot, const Fraction &scale, const std::vector<int> &kept) const {
    const EquationTally before(m_formulas, keptNumbers(scale, kept));
    const SideCounts &charge = before.charge();
    QString look =
        QCoreApplication::translate(
            "BalanceHint",
            "%1 alone cannot decide this number, so look at the charge: the left has %2 and the right "
            "has %3 so far. Each %4 %5 brings %6.")
            .arg(capitalised(Elements::name(elementsAsWritten(slot).value(0))), chargeText(charge.left),
                 chargeText(charge.right), compound(slot), sideName(slot),
                 chargeText(Fraction(formulaOf(slot).formula.charge())));
    // The electrons a class would count: those of the ions already numbered, then this one's.
    QString given, taken;
    for (const SlotFormula &from : m_formulas)
        for (const SlotFormula &to : m_formulas) {
            const bool numbered = std::find(kept.begin(), kept.end(), from.slot) != kept.end() &&
                                  std::find(kept.begin(), kept.end(), to.slot) != kept.end();
            if (from.onLeft() && !to.onLeft() && (numbered || from.slot == slot || to.slot == slot))
                (numbered ? given : taken) += electrons(from.slot, to.slot);
        }
    look += given + taken;
    const Fraction total = slot < 3 ? charge.right : charge.left;
    return setting(BalanceHint::Step::Charge, slot, wanted(scale, slot), look,
                   QCoreApplication::translate("BalanceHint", "then the charge is %1 on both sides")
                       .arg(chargeText(total)));
}

// No element stands in just one compound still to number: name the element with the fewest
// such compounds, and give the number of the first of them that is not an element on its own.
BalanceHint Method::together(const std::vector<int> &open, const Fraction &scale,
                             const std::vector<int> &kept) const {
    QString element;
    std::vector<int> sharing;
    for (const QString &candidate : m_elements) {
        std::vector<int> in;
        for (int slot : open)
            if (atomsOf(slot, candidate) > 0)
                in.push_back(slot);
        if (in.size() >= 2 && (sharing.empty() || in.size() < sharing.size())) {
            element = candidate;
            sharing = in;
        }
    }
    if (sharing.empty())
        sharing = open;
    int slot = sharing.front();
    for (int candidate : sharing)
        if (!standsAlone(candidate)) {
            slot = candidate;
            break;
        }
    QStringList compounds;
    for (int candidate : sharing)
        compounds << symbol(candidate);
    const QString name = element.isEmpty() ? QCoreApplication::translate("BalanceHint", "every element")
                                           : Elements::name(element);
    QString look =
        (compounds.size() == 2
             ? QCoreApplication::translate(
                   "BalanceHint", "%1 stands in %2, which both still need a number, so %3 alone cannot "
                                  "decide them.")
             : QCoreApplication::translate(
                   "BalanceHint", "%1 stands in %2, which all still need a number, so %3 alone cannot "
                                  "decide them."))
            .arg(capitalised(name), BalanceSheetText::listed(compounds), name);
    const bool chargeOpen =
        std::any_of(open.begin(), open.end(), [this](int at) { return formulaOf(at).formula.charge() != 0; });
    if (chargeOpen) {
        const EquationTally before(m_formulas, keptNumbers(scale, kept));
        look += QCoreApplication::translate(
                    "BalanceHint", " The charge decides: the left has %1 and the right has %2 so far.")
                    .arg(chargeText(before.charge().left), chargeText(before.charge().right));
        if (sharing.size() == 2)
            look += electrons(std::min(sharing[0], sharing[1]), std::max(sharing[0], sharing[1]));
    } else {
        look += QCoreApplication::translate("BalanceHint", " Begin with %1; the others follow from it.")
                    .arg(compound(slot));
    }
    return setting(chargeOpen ? BalanceHint::Step::Charge : BalanceHint::Step::Together, slot,
                   wanted(scale, slot), look, QString());
}

BalanceHint Method::next() const {
    const std::optional<Fraction> kept = keptScale();
    const Fraction scale = kept ? *kept : startScale();
    for (const SlotFormula &used : m_formulas)
        if (reading(used.slot).kind != SheetCoefficient::Kind::Empty && !isSet(used.slot))
            return fixBox(used.slot, scale);
    if (!kept) {
        bool anySet = false;
        for (const SlotFormula &used : m_formulas)
            anySet = anySet || isSet(used.slot);
        return start(scale, anySet);
    }

    std::vector<int> keeping, open;
    for (const SlotFormula &used : m_formulas)
        (isSet(used.slot) && reading(used.slot).value == wanted(scale, used.slot) ? keeping : open)
            .push_back(used.slot);
    const auto onlyOpen = [&](auto &&counts) {
        int found = -1;
        for (int slot : open)
            if (counts(slot) != 0) {
                if (found >= 0)
                    return -1;
                found = slot;
            }
        return found;
    };
    std::optional<std::pair<QString, int>> alone;
    for (const QString &element : m_elements) {
        const int slot = onlyOpen([&](int at) { return atomsOf(at, element); });
        if (slot < 0)
            continue;
        if (!standsAlone(slot))
            return byElement(element, slot, scale, keeping);
        if (!alone)
            alone.emplace(element, slot);
    }
    if (alone)
        return byElement(alone->first, alone->second, scale, keeping);
    if (m_hasIons)
        if (const int slot = onlyOpen([&](int at) { return formulaOf(at).formula.charge(); }); slot >= 0)
            return byCharge(slot, scale, keeping);
    return together(open, scale, keeping);
}

// "2 C8H18 + 25 O2 -> 16 CO2 + 18 H2O": the boxes' numbers times `factor`.
QString multiplied(const EquationRecord &equation, const AnswerJudgement &judgement, const Fraction &factor) {
    QStringList sides[2];
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot)
        if (equation.used(slot))
            sides[slot < 3 ? 0 : 1]
                << QStringLiteral("%1\u00A0%2")
                       .arg((judgement.readings()[static_cast<std::size_t>(slot)].value * factor).text(),
                            equation.symbol[static_cast<std::size_t>(slot)]);
    return sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" \u2192 ") +
           sides[1].join(QStringLiteral(" + "));
}

} // namespace

BalanceHint BalanceHint::next(const EquationRecord &equation, const TypedCoefficients &typed,
                              const Names &names) {
    const AnswerJudgement judgement = AnswerJudgement::judge(typed, equation);
    const QString verdict = BalanceSheetText::verdictLine(judgement);
    switch (judgement.verdict()) {
    case AnswerJudgement::Verdict::RightAsStored:
    case AnswerJudgement::Verdict::RightOtherBalance:
        return said(Step::Done, verdict);
    case AnswerJudgement::Verdict::CannotCount:
        return said(Step::NoHint, verdict);
    case AnswerJudgement::Verdict::NotLowestTerms:
    case AnswerJudgement::Verdict::BalancedWithFraction: {
        const bool fraction = judgement.verdict() == AnswerJudgement::Verdict::BalancedWithFraction;
        BalanceHint hint = said(fraction ? Step::ClearFraction : Step::LowestTerms, verdict);
        hint.factor = fraction ? Fraction(judgement.commonFactor()) : Fraction(1, judgement.commonFactor());
        hint.number =
            (fraction ? QCoreApplication::translate("BalanceHint", "Multiply every number by %1: %2.")
                      : QCoreApplication::translate("BalanceHint", "Divide every number by %1: %2."))
                .arg(judgement.commonFactor())
                .arg(multiplied(equation, judgement, hint.factor));
        return hint;
    }
    case AnswerJudgement::Verdict::NotBalanced:
    case AnswerJudgement::Verdict::NotComplete:
        break;
    }
    for (int slot : judgement.incompleteSlots())
        if (!equation.used(slot))
            return said(Step::NoHint, verdict);
    const Result<std::vector<SlotFormula>> formulas = ReadUsedFormulas(equation);
    const std::optional<EquationTally::Coefficients> target =
        formulas.ok() ? targetBalance(equation, formulas.value()) : std::nullopt;
    if (!formulas.ok() || formulas.value().empty() || !target)
        return said(Step::NoHint,
                    QCoreApplication::translate("BalanceHint",
                                                "There is no hint for this equation: the numbers the library "
                                                "keeps for it do not balance it. Show Answer gives them."));
    return Method(judgement, formulas.value(), *target, names).next();
}
