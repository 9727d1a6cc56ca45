#include "utilities/PrintLayout.h"

#include "chemistry/EquationRecord.h"
#include "chemistry/TypedCoefficient.h"
#include "library/EquationTitle.h"
#include "utilities/PrintoutWriter.h"

#include <QStringBuilder>

namespace {
constexpr int kLeftColumn = 20;
constexpr int kPageColumn = 100;
constexpr int kEquationsPerPage = 10;
constexpr int kNamesPerPage = 30;

// "Page", the number with a blank either side, `blanks` more blanks and the date.
void printHeading(PrintoutWriter &out, const QString &title, int page, int blanks, QDate date) {
    out.tab(kLeftColumn);
    out.print(title);
    out.tab(kPageColumn);
    out.print(QStringLiteral("Page  %1 ").arg(page) + QString(blanks, u' ') + date.toString(u"MM-dd-yyyy"));
    out.endLine();
}

// A record as printed: its lead line, then coefficient and symbol line of slots 1 to 6 (indexes
// 0 to 5).
class PrintedRecord {
public:
    explicit PrintedRecord(const QStringList &lines) : m_lines(lines) {}

    const QString &lead() const { return m_lines[0]; }
    bool present(int slot) const { return ReadTypedCoefficient(coefficient(slot)) > 0.5; }
    // Coefficient, two blanks, symbol, two blanks: the part of the equation line every slot shares.
    void appendSlot(QString &line, int slot) const {
        line.append(coefficient(slot))
            .append(QLatin1String("  "))
            .append(m_lines[2 + 2 * slot])
            .append(QLatin1String("  "));
    }

private:
    const QString &coefficient(int slot) const { return m_lines[1 + 2 * slot]; }
    const QStringList &m_lines;
};

void printEquation(PrintoutWriter &out, const PrintedRecord &record) {
    out.tab(kLeftColumn);
    out.print(record.lead());
    out.endLine();
    out.emptyLines(1);
    QString line;
    line.reserve(128);
    record.appendSlot(line, 0);
    for (int slot = 1; slot < EquationRecord::kSlots; ++slot) {
        if (slot == 3) { // slot 4 stands behind the arrow whatever its coefficient
            line.append(QLatin1String("  ----->  "));
            record.appendSlot(line, slot);
        } else if (record.present(slot)) {
            line.append(QLatin1String(" + "));
            record.appendSlot(line, slot);
        }
    }
    out.tab(kLeftColumn);
    out.print(line);
    // After slot 6 the line ends; without it the first single blank below ends it.
    if (record.present(5))
        out.endLine();
}

// A master line that leads to no record: the line itself, marked, where the equation would be.
void printMissingRecord(PrintoutWriter &out, const QString &masterLine) {
    out.tab(kLeftColumn);
    out.print(masterLine + QStringLiteral("  (no record)"));
    out.endLine();
}
} // namespace

namespace PrintLayout {

Printout equationList(const QStringList &masterLines, const QHash<QString, QStringList> &records,
                      QDate date) {
    const QString title = QStringLiteral("Chemical Equation List");
    PrintoutWriter out(title, QStringLiteral("Time Roman"), 8);
    qsizetype next = 0;
    for (int page = 1;; ++page) {
        out.emptyLines(6);
        printHeading(out, title, page, page == 1 ? 4 : 6, date);
        for (int onPage = 0; onPage < kEquationsPerPage; ++onPage) {
            if (next == masterLines.size()) {
                out.endJob();
                return out.printout();
            }
            const QString &masterLine = masterLines[next++];
            const auto record = records.constFind(EquationKey(masterLine));
            out.emptyLines(2);
            if (record != records.cend() && record->size() >= EquationRecord::kLines)
                printEquation(out, PrintedRecord(*record));
            else
                printMissingRecord(out, masterLine);
            for (int i = 0; i < 2; ++i) {
                out.print(QStringLiteral(" "));
                out.endLine();
            }
        }
        out.endJob();
    }
}

Printout namesList(const QStringList &namesLines, QDate date) {
    const QString title = QStringLiteral("Chemical Names List");
    PrintoutWriter out(title, QStringLiteral("courier"), 8);
    const auto printHead = [&](int page, int linesUnderColumns) {
        out.emptyLines(4);
        printHeading(out, title, page, 4, date);
        out.emptyLines(2);
        out.tab(kLeftColumn);
        out.print(QStringLiteral("ChemNo."));
        out.tab(30);
        out.print(QStringLiteral("Symbol"));
        out.tab(50);
        out.print(QStringLiteral("Name"));
        out.endLine();
        out.emptyLines(linesUnderColumns);
    };
    int page = 1;
    printHead(page, 2);
    int onPage = 0;
    // A file that ends inside a pair gives its last symbol an empty name.
    for (qsizetype line = 0, entry = 1; line < namesLines.size(); line += 2, ++entry) {
        out.tab(kLeftColumn);
        out.print(QChar(u' ') % QString::number(entry)); // one allocation for the joined text
        out.tab(30);
        out.print(namesLines[line]);
        out.tab(50);
        out.print(namesLines.value(line + 1));
        out.endLine();
        out.emptyLines(1);
        if (++onPage == kNamesPerPage) {
            out.endJob();
            printHead(++page, 1);
            onPage = 0;
        }
    }
    out.endJob();
    return out.printout();
}

Printout printerTest() {
    const QString testLine = QStringLiteral("This is a test and another test");
    PrintoutWriter out(QStringLiteral("Printer test"), QStringLiteral("courier"), 10);
    out.emptyLines(2);
    out.tab(kLeftColumn);
    out.print(testLine);
    out.endLine();
    out.emptyLines(2);
    out.setBold(true);
    out.tab(kLeftColumn);
    out.print(testLine + QStringLiteral("   ") + QStringLiteral(" 0"));
    out.endLine();
    out.endJob();
    return out.printout();
}

} // namespace PrintLayout
