#include "chemistry/BalanceSheetText.h"

#include "chemistry/Elements.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString notBalanced(const EquationTally &tally) {
    QStringList differing;
    for (const SideCounts &counts : tally.elements())
        if (!counts.balanced())
            differing << BalanceSheetText::rowName(counts);
    if (!tally.charge().balanced())
        differing << QCoreApplication::translate("BalanceSheetText", "the charge");
    return (differing.size() == 1
                ? QCoreApplication::translate("BalanceSheetText",
                                              "Not balanced: %1 is not the same on both sides.")
                : QCoreApplication::translate("BalanceSheetText",
                                              "Not balanced: %1 are not the same on both sides."))
        .arg(BalanceSheetText::listed(differing));
}

// No typed number counts in the row yet: the boxes of the element's compounds, or of the ions, are
// still empty. (Once an ion is counted, the charge may rightly be 0 on both sides.)
bool nothingTypedYet(const SideCounts &counts) {
    return !counts.counted;
}

} // namespace

QString BalanceSheetText::listed(const QStringList &items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QCoreApplication::translate("BalanceSheetText", ", ")) +
           QCoreApplication::translate("BalanceSheetText", " and ") + items.last();
}

QString BalanceSheetText::rowName(const SideCounts &counts) {
    if (counts.element.isEmpty())
        return QCoreApplication::translate("BalanceSheetText", "charge");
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

QString BalanceSheetText::countText(const SideCounts &counts, const Fraction &count) {
    if (counts.element.isEmpty() && count > Fraction(0))
        return QStringLiteral("+%1").arg(count.text());
    return count.text();
}

QString BalanceSheetText::rowSentence(const SideCounts &counts) {
    const QString state =
        nothingTypedYet(counts) ? QCoreApplication::translate("BalanceSheetText", "nothing typed yet")
        : counts.balanced()     ? QCoreApplication::translate("BalanceSheetText", "balanced")
                                : QCoreApplication::translate("BalanceSheetText", "not balanced");
    return QCoreApplication::translate("BalanceSheetText", "%1: %2 on the left, %3 on the right, %4")
        .arg(rowName(counts), countText(counts, counts.left), countText(counts, counts.right), state);
}

QString BalanceSheetText::verdictLine(const AnswerJudgement &judgement) {
    switch (judgement.verdict()) {
    case AnswerJudgement::Verdict::RightAsStored:
        return QCoreApplication::translate("BalanceSheetText", "Balanced, in lowest terms: correct.");
    case AnswerJudgement::Verdict::RightOtherBalance:
        return QCoreApplication::translate(
            "BalanceSheetText",
            "Balanced, in lowest terms: correct. Show Answer gives another correct balance.");
    case AnswerJudgement::Verdict::NotLowestTerms:
        return QCoreApplication::translate("BalanceSheetText",
                                           "Balanced, but not in lowest terms: every number divides by %1.")
            .arg(judgement.commonFactor());
    case AnswerJudgement::Verdict::BalancedWithFraction:
        return QCoreApplication::translate(
                   "BalanceSheetText",
                   "Balanced with a fraction: multiply every number by %1 to make them whole.")
            .arg(judgement.commonFactor());
    case AnswerJudgement::Verdict::NotBalanced:
        return notBalanced(*judgement.tally());
    case AnswerJudgement::Verdict::NotComplete:
        switch (judgement.unfinished()) {
        case AnswerJudgement::Unfinished::AboveLargest:
            return QCoreApplication::translate("BalanceSheetText",
                                               "Not finished: the largest coefficient a box takes is %1.")
                .arg(EquationTally::kLargestCoefficient);
        case AnswerJudgement::Unfinished::BelowOne:
            return QCoreApplication::translate("BalanceSheetText",
                                               "Not finished: a coefficient is at least 1.");
        case AnswerJudgement::Unfinished::NoWholeNumber:
            break;
        }
        return QCoreApplication::translate("BalanceSheetText",
                                           "Not finished: type a whole number in every box (1 counts too).");
    case AnswerJudgement::Verdict::CannotCount:
        break;
    }
    return QCoreApplication::translate("BalanceSheetText",
                                       "The formulas of this equation cannot be counted.");
}

QString BalanceSheetText::readingNote(const SheetCoefficient &reading) {
    const QString quoted = QStringLiteral("\u201C%1\u201D").arg(reading.typed);
    switch (reading.kind) {
    case SheetCoefficient::Kind::ReadAsCheck:
        return QCoreApplication::translate("BalanceSheetText", "%1 counts as %2.")
            .arg(quoted, QString::number(reading.readAs));
    case SheetCoefficient::Kind::NoNumber:
        return QCoreApplication::translate("BalanceSheetText", "%1 is no number.").arg(quoted);
    case SheetCoefficient::Kind::Number:
        if (reading.value.denominator() > SheetCoefficient::kFinestPart)
            return QCoreApplication::translate(
                       "BalanceSheetText",
                       "%1 is too fine a part to count: write a third as 1/3, a half as 0.5.")
                .arg(quoted);
        break;
    case SheetCoefficient::Kind::Empty:
        break;
    }
    return QString();
}

QStringList BalanceSheetText::readingNotes(const AnswerJudgement &judgement) {
    QStringList notes;
    for (const SheetCoefficient &reading : judgement.readings())
        if (const QString note = readingNote(reading); !note.isEmpty())
            notes << note;
    return notes;
}
