#include "selftest/SummaryPrintout.h"

#include <algorithm>

namespace {
constexpr int kColumnGap = 2;

PrintLine textLine(const QString &text, bool bold = false) {
    return {{{1, text}}, bold};
}

// Pieces of the row at the columns' starts.
PrintLine tableLine(const QStringList &texts, const QList<int> &starts, bool bold = false) {
    PrintLine line;
    line.bold = bold;
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty())
            line.pieces.append({starts[i], texts[i]});
    return line;
}
} // namespace

Printout summaryPrintout(const TestSummary &test) {
    QList<QStringList> table{summaryColumns()};
    for (qsizetype i = 0; i < test.questions.size(); ++i)
        table.append(summaryRow(test.questions[i], static_cast<int>(i) + 1));
    QList<int> starts{1};
    for (qsizetype column = 0; column + 1 < table.first().size(); ++column) {
        qsizetype widest = 0;
        for (const QStringList &row : table)
            widest = std::max(widest, row[column].size());
        starts.append(starts.last() + static_cast<int>(widest) + kColumnGap);
    }

    PrintPage page{textLine(QStringLiteral("Self Test summary"), true), {}};
    for (const QString &line : summaryHeading(test))
        page.append(textLine(line));
    page.append(PrintLine{});
    page.append(tableLine(table.first(), starts, true));
    for (qsizetype row = 1; row < table.size(); ++row)
        page.append(tableLine(table[row], starts));
    return {QStringLiteral("Self Test summary %1").arg(test.finishedText().replace(u':', u'-')),
            QStringLiteral("Courier New"),
            9,
            {page}};
}
