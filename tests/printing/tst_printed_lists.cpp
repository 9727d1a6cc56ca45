/*
 * Drives the three print actions of PrintedLists against a small library folder, with recorders in
 * place of the message boxes and the printer. A test loads the replies into messages.answers, runs
 * an action, then compares the messages shown and what was printed or saved. The expected path is
 * that a missing list file is reported first, and without a printer a PDF is offered. With a
 * printer the two lists ask for confirmation and whether it is on, while the printer test asks
 * nothing.
 */
#include "tests/printing/PrintoutText.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordingPrinter.h"
#include "utilities/PrintedLists.h"

#include <QtTest>

namespace {
using Icon = Messages::Icon;

// Compared as a whole string, so each blank and line break counts; both lists show this same text.
const QString kAreYouSure = QStringLiteral("Your are about to print the equations \n\n               \n\n"
                                           "Do you really want to print ");

// The values fill slots 1, 2 and 4, which print as "2  H2   + 1  O2    ----->  2  H2O   ".
QByteArray record(const QByteArray &title) {
    return LibraryFixture::record(title, {"2", "H2", "1", "O2", "", "", "2", "H2O"});
}

// A library with the master list written as "Master.txt" (printing reads "master.txt").
LibraryFixture library() {
    // A record file is named after the first four characters of its master line, so the two blanks
    // in "S1  .dat" belong to the name.
    return LibraryFixture({{"Master.txt", "S1  water\r\nS2  salt\r\n"},
                           {"S1  .dat", record("S1  water")},
                           {"S2  .dat", record("S2  salt")},
                           {"names.txt", "H2O\r\nwater\r\n"}});
}

// Any text other than equations or names starts the printer test, so a misspelt button in a data
// row would exercise the wrong action.
void press(PrintedLists &lists, const QString &button) {
    if (button == "equations")
        lists.printEquations();
    else if (button == "names")
        lists.printNames();
    else
        lists.printerTest();
}
} // namespace

class PrintedListsTest : public QObject {
    Q_OBJECT

private slots:
    void questionsBeforeListPrintout_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("printed");
        const QString on = QStringLiteral("Is the printer on");
        const QString turnOn = QStringLiteral("Turn the printer on");
        for (const QString button : {"equations", "names"}) {
            const QByteArray list = button.toLatin1();
            QTest::addRow("%s: no", list.data())
                << button << QList<bool>{false} << QStringList{kAreYouSure} << false;
            QTest::addRow("%s: yes, printer on", list.data())
                << button << QList<bool>{true, true} << QStringList{kAreYouSure, on} << true;
            // A no to "Is the printer on" brings the request to turn it on, which takes no answer,
            // and then the question once more: three answers for four texts.
            QTest::addRow("%s: yes, turned on", list.data())
                << button << QList<bool>{true, false, true} << QStringList{kAreYouSure, on, turnOn, on}
                << true;
            // The second no ends the action; there is no third try.
            QTest::addRow("%s: yes, never on", list.data())
                << button << QList<bool>{true, false, false} << QStringList{kAreYouSure, on, turnOn, on}
                << false;
        }
    }
    void questionsBeforeListPrintout() {
        QFETCH(QString, button);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, texts);
        QFETCH(bool, printed);
        const LibraryFixture fixture = library();
        RecordingMessages messages;
        messages.answers = answers;
        RecordingPrinter printer;
        PrintedLists lists(fixture.folder(), messages, printer);
        press(lists, button);
        QCOMPARE(messages.texts, texts);
        // An answer left over would mean that an expected question did not take one.
        QVERIFY(messages.answers.isEmpty());
        // These are the icons and titles of the longest sequence; a row that stops earlier is
        // compared with its beginning, so the "no" row checks just the first entry. The titles say
        // Print Equations for the names list too.
        const QList<Icon> icons{Icon::None, Icon::Question, Icon::Warning, Icon::Question};
        const QStringList titles{"", "Print Equations", "Print Equations", "Print Equations"};
        QCOMPARE(messages.icons, icons.mid(0, texts.size()));
        QCOMPARE(messages.titles, titles.mid(0, texts.size()));
        QCOMPARE(printer.printed.size(), printed ? 1 : 0);
    }

    // No answers are loaded: the test page goes out without even the question whether the printer
    // is on.
    void printerTestAsksNothing() {
        const LibraryFixture fixture;
        RecordingMessages messages;
        RecordingPrinter printer;
        PrintedLists(fixture.folder(), messages, printer).printerTest();
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(printer.printed.size(), 1);
        QCOMPARE(printer.printed[0].title, QStringLiteral("Printer test"));
    }

    void printsEveryMasterLine() {
        LibraryFixture fixture = library();
        // The dashes and S9 have no record file, yet each must be printed with the note, and S2
        // after them must still get its equation.
        fixture.write("Master.txt", "S1  water\r\n------\r\nS9  gone\r\nS2  salt\r\n");
        RecordingMessages messages;
        messages.answers = {true, true};
        RecordingPrinter printer;
        PrintedLists(fixture.folder(), messages, printer).printEquations();
        QCOMPARE(printer.printed.size(), 1);
        const QStringList lines = pageLines(printer.printed[0].pages[0]);
        QCOMPARE(lines.filter(QRegularExpression("^ +(S1  water|------|S9  gone|S2  salt)")),
                 QStringList({QString(19, u' ') + "S1  water", QString(19, u' ') + "------  (no record)",
                              QString(19, u' ') + "S9  gone  (no record)", QString(19, u' ') + "S2  salt"}));
        QCOMPARE(lines.filter("----->").size(), 2);
    }

    // Records are kept between printouts; one changed or removed in between is printed as it now is.
    void recordsChangedBetweenPrintoutsAreSeen() {
        LibraryFixture fixture = library();
        RecordingMessages messages;
        messages.answers = {true, true, true, true};
        RecordingPrinter printer;
        // One PrintedLists serves both printouts; a new one for the second would start without
        // kept records, and the test would prove nothing.
        PrintedLists lists(fixture.folder(), messages, printer);
        lists.printEquations();
        const QDateTime modified = QFileInfo(fixture.path("S2  .dat")).lastModified();
        // HCl is as long as H2O, so the file keeps its size and the size cannot reveal the change.
        fixture.write("S2  .dat", fixture.read("S2  .dat").replace("H2O", "HCl"));
        // Append opens the file without emptying it, and setFileTime needs an open file. Moving
        // the time two seconds on makes it differ even where both writes fall within one step of
        // the file system's clock.
        QFile changed(fixture.path("S2  .dat"));
        QVERIFY(changed.open(QIODevice::Append) &&
                changed.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime));
        QVERIFY(QFile::remove(fixture.path("S1  .dat")));
        lists.printEquations();
        QCOMPARE(printer.printed.size(), 2);
        const QStringList after = pageLines(printer.printed[1].pages[0]);
        QVERIFY(after.contains(QString(19, u' ') + "S1  water  (no record)"));
        QCOMPARE(after.filter("----->"),
                 QStringList(QString(19, u' ') + "2  H2   + 1  O2    ----->  2  HCl   "));
    }

    // In the last row both the file and the printer are missing: the file must be reported and no
    // PDF offered.
    void missingFileIsSaidBeforeAnyQuestion_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("printerInstalled");
        QTest::newRow("master list") << "equations"
                                     << "Master.txt" << true;
        QTest::newRow("names file") << "names"
                                    << "names.txt" << true;
        QTest::newRow("master list, no printer") << "equations"
                                                 << "Master.txt" << false;
    }
    void missingFileIsSaidBeforeAnyQuestion() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, printerInstalled);
        const LibraryFixture fixture = library();
        QVERIFY(QFile::remove(fixture.path(file)));
        RecordingMessages messages;
        // Yes answers and a chosen PDF file are ready, so that the missing file alone has to stop
        // the action.
        messages.answers = {true, true, true};
        RecordingPrinter printer;
        printer.installed = printerInstalled;
        printer.chosenFile = "/tmp/never.pdf";
        PrintedLists lists(fixture.folder(), messages, printer);
        press(lists, button);
        QCOMPARE(messages.texts.size(), 1);
        // Case is ignored because printing reads "master.txt" while the row says "Master.txt".
        QVERIFY2(messages.texts[0].contains(file, Qt::CaseInsensitive), qPrintable(messages.texts[0]));
        QVERIFY2(messages.texts[0].contains("nothing was printed", Qt::CaseInsensitive),
                 qPrintable(messages.texts[0]));
        QCOMPARE(messages.icons, QList<Icon>{Icon::Warning});
        QVERIFY(printer.printed.isEmpty() && printer.saved.isEmpty());
    }

    // The suggested name is the printout's title with .pdf added. It is empty where the offer is
    // declined, since no file may be asked for then; a cancelled dialog has received its
    // suggestion but gives back an empty file name.
    void noPrinterOffersPdf_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("chosenFile");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("equations saved") << "equations" << true << "/docs/eq.pdf"
                                         << "Chemical Equation List.pdf";
        QTest::newRow("names saved") << "names" << true << "/docs/n.pdf"
                                     << "Chemical Names List.pdf";
        QTest::newRow("printer test saved") << "test" << true << "/docs/t.pdf"
                                            << "Printer test.pdf";
        QTest::newRow("offer declined") << "equations" << false << "/docs/eq.pdf"
                                        << "";
        QTest::newRow("file dialog cancelled") << "names" << true << ""
                                               << "Chemical Names List.pdf";
    }
    void noPrinterOffersPdf() {
        QFETCH(QString, button);
        QFETCH(bool, accept);
        QFETCH(QString, chosenFile);
        QFETCH(QString, suggested);
        const LibraryFixture fixture = library();
        RecordingMessages messages;
        messages.answers = {accept};
        RecordingPrinter printer;
        printer.installed = false;
        printer.chosenFile = chosenFile;
        PrintedLists lists(fixture.folder(), messages, printer);
        press(lists, button);
        // One offer and no printer questions, whatever the answer.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains("No printer is installed"), qPrintable(messages.texts[0]));
        QVERIFY(messages.texts[0].contains("PDF"));
        QCOMPARE(printer.suggested, suggested.isEmpty() ? QStringList() : QStringList{suggested});
        // A cancelled dialog, with accept true and an empty file name, gives false here, so
        // savedTo must stay empty.
        const bool saved = accept && !chosenFile.isEmpty();
        QCOMPARE(printer.savedTo, saved ? QStringList{chosenFile} : QStringList());
        QVERIFY(printer.printed.isEmpty());
    }

    void printerFailureIsSaid_data() {
        QTest::addColumn<bool>("printerInstalled");
        QTest::newRow("printer") << true;
        QTest::newRow("pdf file") << false;
    }
    void printerFailureIsSaid() {
        QFETCH(bool, printerInstalled);
        const LibraryFixture fixture = library();
        RecordingMessages messages;
        // This accepts the PDF offer; with a printer installed the test page asks nothing.
        messages.answers = {true};
        RecordingPrinter printer;
        printer.installed = printerInstalled;
        printer.chosenFile = "/docs/t.pdf";
        printer.outcome = Status::failure("Page 1 of the Printer test could not be printed.");
        PrintedLists(fixture.folder(), messages, printer).printerTest();
        // The last message is compared because the PDF row shows its offer first. The printer's
        // error must arrive word for word.
        QCOMPARE(messages.texts.last(), printer.outcome.error());
        QCOMPARE(messages.icons.last(), Icon::Warning);
    }
};

QTEST_GUILESS_MAIN(PrintedListsTest)
#include "tst_printed_lists.moc"
