/*
 * Checks the printouts that PrintLayout builds as plain text, with no printer involved. Small
 * builders make a master list with matching records, or a names file; PrintLayout turns them into
 * pages, and pageLines flattens a page so that blank lines and columns can be compared exactly.
 * Slots ending in _data fill a table, and Qt Test runs the slot of the same name once for each
 * row.
 */
#include "tests/printing/PrintoutText.h"
#include "utilities/PrintLayout.h"

#include <QtTest>

namespace {
// Day and month differ, so the expected 05-04-2024 also proves that the month comes first.
const QDate kDate(2024, 5, 4);
const QString kTab20(19, u' ');

// Text at column 20.
QString at20(const QString &text) {
    return kTab20 + text;
}

// The title starts at column 20; padding to 99 characters puts the page number at column 100.
QString heading(const QString &title, const QString &pageAndDate) {
    return at20(title).leftJustified(99) + pageAndDate;
}

// A record of the given coefficient and symbol lines (12 values after the lead line).
QStringList record(const QString &lead, const QStringList &values) {
    return QStringList{lead} + values;
}

// `count` equations "E1 ..." to "E<count>", each with its record.
std::pair<QStringList, QHash<QString, QStringList>> equations(int count) {
    QStringList master;
    QHash<QString, QStringList> records;
    for (int n = 1; n <= count; ++n) {
        // The record's key is the first four characters, blanks included: n = 1 gives "E1  " and n
        // = 10 gives "E10 ".
        const QString line = QStringLiteral("E%1").arg(n).leftJustified(4) + "  a ------> b";
        master << line;
        records.insert(line.left(4), record(line, {"1", "A", "", "", "", "", "1", "B", "", "", "", ""}));
    }
    return {master, records};
}

QStringList names(int count) {
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("X%1").arg(n) << QStringLiteral("name %1").arg(n);
    return lines;
}
} // namespace

class PrintLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void equationBlock_data() {
        QTest::addColumn<QStringList>("recordLines");
        QTest::addColumn<QStringList>("expected");
        const QString lead = QStringLiteral("S1  lead line");
        // The values are pairs of coefficient and symbol: slots 1 to 3 go left of the arrow, 4 to
        // 6 right. A printed slot 6 adds a second " " line at the end.
        QTest::newRow("all six slots")
            << record(lead, {"2", "A", "1", "B", "3", "C", "4", "D", "1", "E", "5", "F"})
            << QStringList{"",
                           "",
                           at20(lead),
                           "",
                           at20("2  A   + 1  B   + 3  C    ----->  4  D   + 1  E   + 5  F  "),
                           " ",
                           " "};
        // A coefficient of 0 drops the slot even when it has a symbol, as B has here.
        QTest::newRow("slots 2 3 5 6 at 0")
            << record(lead, {"1", "A", "0", "B", "0", "", "1", "D", "0", "", "0", ""})
            << QStringList{"", "", at20(lead), "", at20("1  A    ----->  1  D   "), " "};
        QTest::newRow("zero in slots 1 and 4 is printed")
            << record(lead, {"0", "A", "", "", "", "", "0", "D", "", "", "", ""})
            << QStringList{"", "", at20(lead), "", at20("0  A    ----->  0  D   "), " "};
        // In slot 2 the 0.5 drops out, as does the x in slot 3, while 0.6 in slot 5 stays. Printed
        // coefficients keep their text, so " 2" keeps its blank and 2.0 its decimal.
        QTest::newRow("present above one half, printed as read")
            << record(lead, {" 2", "A", "0.5", "B", "x", "C", "2.0", "D", "0.6", "E", "", ""})
            << QStringList{"", "", at20(lead), "", at20(" 2  A    ----->  2.0  D   + 0.6  E   "), " "};
        QTest::newRow("slot 6 without slot 5 ends the line")
            << record(lead, {"1", "A", "", "", "", "", "1", "D", "", "", "1", "F"})
            << QStringList{"", "", at20(lead), "", at20("1  A    ----->  1  D   + 1  F  "), " ", " "};
        QTest::newRow("lines past the thirteenth are ignored")
            << record(lead, {"1", "A", "", "", "", "", "1", "D", "", "", "", "", "extra"})
            << QStringList{"", "", at20(lead), "", at20("1  A    ----->  1  D   "), " "};
        // The lead and eleven values make twelve lines, one short of a full record, so the master
        // line is printed with the note in place of the lead.
        QTest::newRow("record of twelve lines")
            << record(lead, {"1", "A", "", "", "", "", "1", "D", "", "", ""})
            << QStringList{"", "", at20("S1  master line  (no record)"), " ", " "};
    }
    void equationBlock() {
        QFETCH(QStringList, recordLines);
        QFETCH(QStringList, expected);
        // The master line and the record's lead differ in wording, so the expected lines show
        // which of them was printed.
        const Printout out = PrintLayout::equationList({"S1  master line"}, {{"S1  ", recordLines}}, kDate);
        QCOMPARE(out.pages.size(), 1);
        QCOMPARE(pageLines(out.pages[0]).mid(7), expected);
    }

    void masterLinesWithoutRecordsGoOn() {
        auto [master, records] = equations(2);
        // The list becomes E1, the dashes, X9, an empty line and E2; E2 must still come out after
        // three lines without a record.
        master.insert(1, QString(48, u'-'));
        master.insert(2, QStringLiteral("X9  missing"));
        master.insert(3, QString());
        const QStringList lines = pageLines(PrintLayout::equationList(master, records, kDate).pages[0]);
        QCOMPARE(lines.filter("(no record)"),
                 QStringList({at20(QString(48, u'-') + "  (no record)"), at20("X9  missing  (no record)"),
                              at20("  (no record)")}));
        QCOMPARE(lines.filter("E2").size(), 1);
        QCOMPARE(lines.last(), " ");
    }

    void equationPageHeadings() {
        const auto [master, records] = equations(11);
        const Printout out = PrintLayout::equationList(master, records, kDate);
        QCOMPARE(out.title, QStringLiteral("Chemical Equation List"));
        QCOMPARE(out.face, QStringLiteral("Time Roman"));
        QCOMPARE(out.points, 8);
        QCOMPARE(out.pages.size(), 2);
        const QStringList first = pageLines(out.pages[0]);
        QCOMPARE(first.mid(0, 7), QStringList(6, QString())
                                      << heading("Chemical Equation List", "Page  1     05-04-2024"));
        // Page 2 has seven blanks before the date where page 1 has five; namesPages expects five
        // on both.
        QCOMPARE(pageLines(out.pages[1])[6], heading("Chemical Equation List", "Page  2       05-04-2024"));
        // Six empty lines, the heading, ten equations of six lines.
        QCOMPARE(first.size(), 7 + 10 * 6);
        QCOMPARE(pageLines(out.pages[1]).size(), 7 + 6);
    }

    // A page is closed as soon as it holds ten equations or thirty names, so an exact multiple
    // leaves a last page with headings only. An equation takes 6 lines below 7 top lines; a name
    // takes 2, below 10 top lines on the first page and 9 on later ones. Twenty-one equations thus
    // end with 7 + 6 = 13 lines on page 3.
    void pageCount_data() {
        QTest::addColumn<bool>("namesList");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("linesOnLastPage");
        QTest::newRow("empty master list") << false << 0 << 1 << 7;
        QTest::newRow("nine equations") << false << 9 << 1 << 7 + 9 * 6;
        QTest::newRow("exactly ten equations") << false << 10 << 2 << 7;
        QTest::newRow("exactly twenty equations") << false << 20 << 3 << 7;
        QTest::newRow("twenty-one equations") << false << 21 << 3 << 7 + 6;
        QTest::newRow("empty names file") << true << 0 << 1 << 10;
        QTest::newRow("twenty-nine names") << true << 29 << 1 << 10 + 29 * 2;
        QTest::newRow("exactly thirty names") << true << 30 << 2 << 9;
        QTest::newRow("exactly sixty names") << true << 60 << 3 << 9;
        QTest::newRow("thirty-one names") << true << 31 << 2 << 9 + 2;
    }
    void pageCount() {
        QFETCH(bool, namesList);
        QFETCH(int, entries);
        QFETCH(int, pages);
        QFETCH(int, linesOnLastPage);
        const auto [master, records] = equations(entries);
        const Printout out = namesList ? PrintLayout::namesList(names(entries), kDate)
                                       : PrintLayout::equationList(master, records, kDate);
        QCOMPARE(out.pages.size(), pages);
        QCOMPARE(out.pages.last().size(), linesOnLastPage);
    }

    void namesPages() {
        const Printout out = PrintLayout::namesList(names(31), kDate);
        QCOMPARE(out.title, QStringLiteral("Chemical Names List"));
        QCOMPARE(out.face, QStringLiteral("courier"));
        QCOMPARE(out.points, 8);
        const QString columns = at20("ChemNo.   Symbol              Name");
        const QStringList first = pageLines(out.pages[0]);
        QCOMPARE(first.mid(0, 12),
                 QStringList({"", "", "", "", heading("Chemical Names List", "Page  1     05-04-2024"), "",
                              "", columns, "", "", at20(" 1        X1                  name 1"), ""}));
        // Entry 30 follows 10 top lines and 29 entries of two lines: 10 + 29 * 2 = 68.
        QCOMPARE(first[68], at20(" 30       X30                 name 30"));
        QCOMPARE(pageLines(out.pages[1]),
                 QStringList({"", "", "", "", heading("Chemical Names List", "Page  2     05-04-2024"), "",
                              "", columns, "", at20(" 31       X31                 name 31"), ""}));
    }

    void passedColumnStopMovesToNextLine() {
        // The symbol starts at column 30 and its 22 characters run through column 51, past the
        // name's stop at 50, so the name goes to the next line at that stop. The last symbol has
        // no name line; its empty name still pads the line to 49 characters.
        const QStringList lines =
            pageLines(PrintLayout::namesList({"A-symbol-of-twenty-one", "its name", "odd"}, kDate).pages[0]);
        QCOMPARE(lines.mid(10),
                 QStringList({at20(" 1        A-symbol-of-twenty-one"), QString(49, u' ') + "its name", "",
                              at20(" 2        odd").leftJustified(49), ""}));
    }

    void printerTest() {
        const Printout out = PrintLayout::printerTest();
        QCOMPARE(out.face, QStringLiteral("courier"));
        QCOMPARE(out.points, 10);
        QCOMPARE(out.pages.size(), 1);
        QCOMPARE(pageLines(out.pages[0]), QStringList({"", "", at20("This is a test and another test"), "",
                                                       "", at20("This is a test and another test    0")}));
        // The text from pageLines carries no bold flag, so it is read from the page itself.
        QList<bool> bold;
        for (const PrintLine &line : out.pages[0])
            bold << line.bold;
        QCOMPARE(bold, QList<bool>({false, false, false, false, false, true}));
    }
};

// These tests run under a QCoreApplication, so nothing called here may need a QGuiApplication, as
// font measuring does.
QTEST_GUILESS_MAIN(PrintLayoutTest)
#include "tst_print_layout.moc"
