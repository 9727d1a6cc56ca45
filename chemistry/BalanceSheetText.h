#pragma once

#include "chemistry/AnswerJudgement.h"

#include <QString>
#include <QStringList>

// The words of the balance sheet, plain enough for a student of fourteen.
namespace BalanceSheetText {
// "oxygen", "oxygen and the charge", "carbon, oxygen and the charge".
QString listed(const QStringList &items);
// "oxygen" for an element's row, "charge" for the charge's.
QString rowName(const SideCounts &counts);
// The row's first column: "oxygen (O)", "charge".
QString rowCaption(const SideCounts &counts);
// The row's mark: a tick when both sides hold the same, a cross when not, nothing for an element
// that no typed number counts yet.
QString mark(const SideCounts &counts);
// A side's count as the sheet shows it: atoms as they are, a charge with its sign ("+2", "-1", "0").
QString countText(const SideCounts &counts, const Fraction &count);
// One row as a sentence, for screen readers: "oxygen: 2 on the left, 1 on the right, not balanced".
QString rowSentence(const SideCounts &counts);
// The one line of verdict under the rows.
QString verdictLine(const AnswerJudgement &judgement);
// What the sheet made of the boxes whose text is not plainly a number, one line each, slot 1 to 6:
// "“2x” counts as 2.", "“two” is no number.".
QStringList readingNotes(const AnswerJudgement &judgement);
// The same for one box; empty when its text is plainly a number, or empty.
QString readingNote(const SheetCoefficient &reading);
} // namespace BalanceSheetText
