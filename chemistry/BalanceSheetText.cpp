#include "chemistry/BalanceSheetText.h"

#include "chemistry/Elements.h"

#include <QStringList>

namespace {

// "oxygen", "oxygen and the charge", "carbon, oxygen and the charge".
QString listed(const QStringList &items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString notBalanced(const EquationTally &tally) {
    QStringList differing;
    for (const SideCounts &counts : tally.elements())
        if (!counts.balanced())
            differing << BalanceSheetText::rowName(counts);
    if (!tally.charge().balanced())
        differing << QStringLiteral("the charge");
    return QStringLiteral("Not balanced: %1 %2 not the same on both sides.")
        .arg(listed(differing), differing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

// No typed number counts in the row yet: the boxes of the element's compounds, or of the ions, are
// still empty. (Once an ion is counted, the charge may rightly be 0 on both sides.)
bool nothingTypedYet(const SideCounts &counts) {
    return !counts.counted;
}

} // namespace

QString BalanceSheetText::rowName(const SideCounts &counts) {
    if (counts.element.isEmpty())
        return QStringLiteral("charge");
    return Elements::name(counts.element);
}

QString BalanceSheetText::rowCaption(const SideCounts &counts) {
    if (counts.element.isEmpty())
        return rowName(counts);
    return QStringLiteral("%1 (%2)").arg(rowName(counts), counts.element);
}

QString BalanceSheetText::mark(const SideCounts &counts) {
    if (nothingTypedYet(counts))
        return QString();
    return counts.balanced() ? QStringLiteral("\u2713") : QStringLiteral("\u2717");
}

QString BalanceSheetText::countText(const SideCounts &counts, long long count) {
    if (counts.element.isEmpty() && count > 0)
        return QStringLiteral("+%1").arg(count);
    return QString::number(count);
}

QString BalanceSheetText::rowSentence(const SideCounts &counts) {
    const QString state = nothingTypedYet(counts) ? QStringLiteral("nothing typed yet")
                          : counts.balanced()     ? QStringLiteral("balanced")
                                                  : QStringLiteral("not balanced");
    return QStringLiteral("%1: %2 on the left, %3 on the right, %4")
        .arg(rowName(counts), countText(counts, counts.left), countText(counts, counts.right), state);
}

QString BalanceSheetText::verdictLine(const AnswerJudgement &judgement) {
    switch (judgement.verdict()) {
    case AnswerJudgement::Verdict::RightAsStored:
        return QStringLiteral("Balanced, in lowest terms: correct.");
    case AnswerJudgement::Verdict::RightOtherBalance:
        return QStringLiteral(
            "Balanced, in lowest terms: correct. Show Answer gives another correct balance.");
    case AnswerJudgement::Verdict::NotLowestTerms:
        return QStringLiteral("Balanced, but not in lowest terms: every number divides by %1.")
            .arg(judgement.commonFactor());
    case AnswerJudgement::Verdict::NotBalanced:
        return notBalanced(*judgement.tally());
    case AnswerJudgement::Verdict::NotComplete:
        switch (judgement.unfinished()) {
        case AnswerJudgement::Unfinished::AboveLargest:
            return QStringLiteral("Not finished: the largest coefficient a box takes is %1.")
                .arg(EquationTally::kLargestCoefficient);
        case AnswerJudgement::Unfinished::BelowOne:
            return QStringLiteral("Not finished: a coefficient is at least 1.");
        case AnswerJudgement::Unfinished::NoWholeNumber:
            break;
        }
        return QStringLiteral("Not finished: type a whole number in every box (1 counts too).");
    case AnswerJudgement::Verdict::CannotCount:
        break;
    }
    return QStringLiteral("The formulas of this equation cannot be counted.");
}
