#include "chemistry/EquationRecord.h"
#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"
#include "utilities/PrintLayout.h"

// The input's lines up to the first empty one are the master list; the lines after it are
// records of 13 lines each, filed under the key of their first line. All lines together are
// also printed as the names list.
int fuzzPrintLayout(const std::uint8_t *data, std::size_t size) {
    const QStringList lines = LineReader::allLines(Cp1252::decode(fuzzInput(data, size)));
    const qsizetype blank = lines.indexOf(QString());
    const QStringList masterLines = lines.mid(0, blank);
    QHash<QString, QStringList> records;
    if (blank >= 0)
        for (qsizetype at = blank + 1; at < lines.size(); at += EquationRecord::kLines)
            records.insert(EquationKey(lines[at]), lines.mid(at, EquationRecord::kLines));
    const QDate date(2024, 2, 29);
    const Printout equations = PrintLayout::equationList(masterLines, records, date);
    fuzzCheck(!equations.pages.isEmpty(), "the equation list has a page");
    const Printout names = PrintLayout::namesList(lines, date);
    fuzzCheck(!names.pages.isEmpty(), "the names list has a page");
    return 0;
}
