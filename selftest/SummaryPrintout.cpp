#include "selftest/SummaryPrintout.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
constexpr int kColumnGap = 2;
constexpr int kIndent = 5; // where the second line of a question starts

PrintLine textLine(const QString &text, bool bold = false) {
    return {{{1, text}}, bold};
}

// Pieces of the texts at the columns' starts; an empty text has none.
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
    // Each row of the summary's table as a first line (number, equation) and a second (the rest).
    const QStringList columns = summaryColumns();
    QList<QStringList> rows{columns};
    for (qsizetype i = 0; i < test.questions.size(); ++i)
        rows.append(summaryRow(test.questions[i], static_cast<int>(i) + 1));
    QList<int> starts{1, kIndent, kIndent};
    for (qsizetype column = 2; column + 1 < columns.size(); ++column) {
        qsizetype widest = 0;
        for (const QStringList &row : rows)
            widest = std::max(widest, row[column].size());
        starts.append(starts.last() + static_cast<int>(widest) + kColumnGap);
    }
    const auto linesOf = [&](const QStringList &row, bool bold) {
        return PrintPage{tableLine(row.mid(0, 2), starts, bold),
                         tableLine(QStringList(2, QString()) + row.mid(2), starts, bold)};
    };

    PrintPage page{textLine(QCoreApplication::translate("SummaryPrintout", "Self Test summary"), true), {}};
    for (const QString &line : summaryHeading(test))
        page.append(textLine(line));
    page.append(PrintLine{});
    page += linesOf(rows.first(), true);
    for (qsizetype row = 1; row < rows.size(); ++row)
        page += linesOf(rows[row], false);
    return {QCoreApplication::translate("SummaryPrintout", "Self Test summary %1")
                .arg(test.finishedText().replace(u':', u'-')),
            QStringLiteral("Courier New"),
            8,
            {page}};
}
