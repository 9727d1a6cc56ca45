#include "library/CsvText.h"
#include "selftest/ResultsRecord.h"
#include "selftest/SummaryPrintout.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"

#include <QtTest>

namespace {
TestSummary sampleTest() {
    TestSummary test{QDateTime(QDate(2027, 1, 2), QTime(20, 51, 38)),
                     "Zoë, \"Z\" O'Neil",
                     "lab-3",
                     {"Synthesis", "Ionic"},
                     {}};
    test.questions.append({"S1", "S1  hydrogen + oxygen ------> water", "2 H2 + 1 O2 -> 2 H2O",
                           "2 H2 + 1 O2 -> 2 H2O", true, false});
    test.questions.append({"I12", "I12 silver ion + chloride ion ------> silver chloride",
                           "2 Ag^+ + 1 Cl^- -> 1 AgCl", "1 Ag^+ + 1 Cl^- -> 1 AgCl", false, true});
    test.questions.append({"S7", "S7  a, b", "0 A -> 1 B", "1 A -> 1 B", false, false});
    return test;
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}
} // namespace

class ResultsRecordTest : public QObject {
    Q_OBJECT

private slots:
    // Fields come back as they went in, and a spreadsheet sees them quoted as RFC 4180 says.
    void csvQuotesWhatNeedsIt_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QStringList{"a", "b c", ""} << QByteArray("a,b c,\r\n");
        QTest::newRow("comma") << QStringList{"a,b"} << QByteArray("\"a,b\"\r\n");
        QTest::newRow("double quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
        QTest::newRow("line ends") << QStringList{"one\r\ntwo", "x\ny"}
                                   << QByteArray("\"one\r\ntwo\",\"x\ny\"\r\n");
        QTest::newRow("formula") << QStringList{"=1+1", "-3", "@SUM(A1)", "a=b"}
                                 << QByteArray("'=1+1,'-3,'@SUM(A1),a=b\r\n");
        QTest::newRow("apostrophe") << QStringList{"'=1", "'tis", "O'Neil"}
                                    << QByteArray("''=1,''tis,O'Neil\r\n");
        QTest::newRow("one empty field") << QStringList{""} << QByteArray("\"\"\r\n");
        QTest::newRow("starts with a byte order mark") << QStringList{QChar(0xFEFF) + QStringLiteral("a")}
                                                       << QByteArray("\"\xEF\xBB\xBF"
                                                                     "a\"\r\n");
        QTest::newRow("not Latin") << QStringList{"Zoë", "Ωμέγα"}
                                   << QStringList{"Zoë", "Ωμέγα"}.join(',').toUtf8() + "\r\n";
    }
    void csvQuotesWhatNeedsIt() {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, line);
        QCOMPARE(CsvText::line(fields), line);
        QCOMPARE(CsvText::records(CsvText::kByteOrderMark + line + line),
                 (QList<QStringList>{fields, fields}));
    }

    void csvReadsWhatEditorsLeave() {
        QCOMPARE(CsvText::records("a,b\n\nc,\"d\"\"\""), (QList<QStringList>{{"a", "b"}, {"c", "d\""}}));
        QCOMPARE(CsvText::records(""), QList<QStringList>{});
    }

    // A new record is a byte order mark, one header line and the test's line; the next test adds
    // one line, and each reads back as its summary says.
    void recordLineMatchesTheSummary() {
        const QTemporaryDir folder;
        const TestSummary test = sampleTest();
        QVERIFY(ResultsRecord::add(folder.path(), test, false).ok());
        const QByteArray first =
            "\xEF\xBB\xBF"
            "Date and time,Name,Computer,Questions,Correct,Wrong,Percent,Types,Wrong questions\r\n"
            "2027-01-02T20:51:38,\"Zoë, \"\"Z\"\" O'Neil\",lab-3,3,1,2,33,Synthesis; Ionic,I12; S7\r\n";
        const QString path = folder.filePath(ResultsRecord::kFileName);
        QCOMPARE(fileBytes(path), first);
        TestSummary second = test;
        second.questions.removeLast();
        QVERIFY(ResultsRecord::add(folder.path(), second, false).ok());
        QCOMPARE(fileBytes(path).count("Date and time"), 1);

        const Result<ResultsRecord::PastTests> past = ResultsRecord::read(folder.path());
        QVERIFY(past.ok());
        QCOMPARE(past.value().unreadable, 0);
        QCOMPARE(past.value().tests.size(), 2);
        const ResultsRecord::PastTest &read = past.value().tests.first();
        QCOMPARE((QStringList{read.finished, read.name, read.computer, QString::number(read.questions),
                              QString::number(read.correct), QString::number(read.wrong),
                              QString::number(read.percent), read.types, read.wrongKeys}),
                 ResultsRecord::fields(test));
        QCOMPARE(past.value().tests.last().percent, 50);
    }

    // Lines that hold no test (torn, or edited by hand) are counted and left out; a missing record
    // is no failure.
    void readingPassesOverWhatIsNoTest() {
        const QTemporaryDir folder;
        QCOMPARE(ResultsRecord::read(folder.path()).value().tests.size(), 0);
        writeFile(folder.filePath(ResultsRecord::kFileName),
                  CsvText::line(ResultsRecord::header()) +
                      CsvText::line(ResultsRecord::fields(sampleTest())) +
                      "2027-01-03T08:00:00,Ann,pc,5,\r\n" +
                      CsvText::line({"2027-01-03T09:00:00", "Ann", "pc", "five", "1", "4", "20", "", ""}));
        const ResultsRecord::PastTests past = ResultsRecord::read(folder.path()).value();
        QCOMPARE(past.tests.size(), 1);
        QCOMPARE(past.unreadable, 2);
    }

    // A folder that cannot take the line fails with a message and leaves a record already there
    // as it was.
    void failedWriteLeavesTheRecordWhole_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder missing") << "missing";
        QTest::newRow("parent is a file") << "file";
        QTest::newRow("disk full") << "full";
    }
    void failedWriteLeavesTheRecordWhole() {
        QFETCH(QString, fault);
        const QTemporaryDir scratch;
        QString folder = scratch.filePath("class");
        if (fault == "file") {
            writeFile(scratch.filePath("server"), "not a folder");
            folder = scratch.filePath("server/class");
        }
        if (fault == "missing" || fault == "file") {
            const Status added = ResultsRecord::add(folder, sampleTest(), false);
            QVERIFY(!added.ok());
            QVERIFY2(added.error().contains(QDir::toNativeSeparators(folder)), qPrintable(added.error()));
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
#ifdef Q_OS_UNIX
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(ResultsRecord::kFileName);
        QByteArray before = CsvText::kByteOrderMark + CsvText::line(ResultsRecord::header());
        while (before.size() < 20000)
            before += CsvText::line(ResultsRecord::fields(sampleTest()));
        writeFile(path, before);
        const ChildOutcome outcome = runInChild([&] {
            const FileSizeLimit limit(static_cast<rlim_t>(before.size() + 10));
            const Status added = ResultsRecord::add(folder, sampleTest(), false);
            return QStringList{added.ok() ? QStringLiteral("written") : added.error()};
        });
        QVERIFY(outcome.exitedNormally);
        QVERIFY(outcome.lines.value(0) != "written");
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{ResultsRecord::kFileName});
#else
        QSKIP(kNoFileSizeLimit);
#endif
    }

    // The printed summary: the heading, then two lines a question, whose columns line up with
    // the titles'.
    void printoutListsEveryQuestion() {
        const Printout printout = summaryPrintout(sampleTest());
        QCOMPARE(printout.pages.size(), 1);
        const PrintPage &page = printout.pages.first();
        QCOMPARE(page.size(), 7 + 2 * 4);
        QCOMPARE(page[0].pieces.first().text, QStringLiteral("Self Test summary"));
        QCOMPARE(page[5].pieces.first().text,
                 QStringLiteral("Questions: 3    Correct: 1    Wrong: 2    Percent: 33"));
        const auto texts = [](const PrintLine &line) {
            QStringList all;
            for (const PrintPiece &piece : line.pieces)
                all.append(QString::number(piece.column) + ':' + piece.text);
            return all;
        };
        QCOMPARE(texts(page[7]), (QStringList{"1:No.", "5:Equation"}));
        QCOMPARE(texts(page[8]), (QStringList{"5:You typed", "32:Right answer", "59:Result", "67:Why?"}));
        QCOMPARE(texts(page[11]),
                 (QStringList{"1:2", "5:I12 silver ion + chloride ion ------> silver chloride"}));
        QCOMPARE(texts(page[12]), (QStringList{"5:2 Ag^+ + 1 Cl^- -> 1 AgCl", "32:1 Ag^+ + 1 Cl^- -> 1 AgCl",
                                               "59:wrong", "67:opened"}));
        QCOMPARE(texts(page[14]), (QStringList{"5:0 A -> 1 B", "32:1 A -> 1 B", "59:wrong"}));
    }
};

QTEST_GUILESS_MAIN(ResultsRecordTest)
#include "tst_results_record.moc"
