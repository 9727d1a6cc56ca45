#include "widgets/Controls.h"
#include "widgets/ReportFill.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {
QString numberedLines(int count, const QString &lineEnd) {
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("line %1").arg(i) + lineEnd;
    return text;
}

// What a text box holds when given `text` in one piece.
QString shownAtOnce(const QString &text) {
    QPlainTextEdit box;
    box.setPlainText(text);
    return box.toPlainText();
}

// What the box holds once every piece has arrived.
QString filled(QPlainTextEdit *box) {
    if (!QTest::qWaitFor([box] { return !ReportFill::of(box)->filling(); }, 10000))
        return QStringLiteral("still filling");
    return box->toPlainText();
}
} // namespace

class ReportBoxTest : public QObject {
    Q_OBJECT

private slots:
    void longReportArrivesWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inPieces");
        QTest::newRow("short") << numberedLines(10, "\n") << false;
        QTest::newRow("one piece exactly") << numberedLines(ReportFill::kFirstLines, "\n") << false;
        QTest::newRow("one line more") << numberedLines(ReportFill::kFirstLines + 1, "\n") << true;
        QTest::newRow("first piece and one more exactly")
            << numberedLines(ReportFill::kFirstLines + ReportFill::kLinesAtOnce, "\n") << true;
        QTest::newRow("long, LF") << numberedLines(5 * ReportFill::kLinesAtOnce + 7, "\n") << true;
        QTest::newRow("long, CR LF") << numberedLines(3 * ReportFill::kLinesAtOnce, "\r\n") << true;
        QTest::newRow("long, last line open")
            << numberedLines(ReportFill::kLinesAtOnce * 2, "\n") + "end" << true;
    }
    void longReportArrivesWhole() {
        QFETCH(QString, text);
        QFETCH(bool, inPieces);
        QWidget window;
        QPlainTextEdit *box = Controls::reportBox(&window, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});

        Controls::showReport(box, text);
        QCOMPARE(ReportFill::of(box)->filling(), inPieces);
        QCOMPARE(box->isReadOnly(), inPieces);
        QVERIFY(box->toPlainText().size() <= shownAtOnce(text).size());
        QCOMPARE(filled(box), shownAtOnce(text));
        QVERIFY(!box->isReadOnly());
        QVERIFY(!box->document()->isModified());
        QVERIFY(!box->document()->isUndoAvailable());
    }

    // A second report while the first is still arriving replaces it: no line of the first stays.
    void newReportReplacesOneStillArriving() {
        QWidget window;
        QPlainTextEdit *box = Controls::reportBox(&window, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});
        Controls::showReport(box, numberedLines(4 * ReportFill::kLinesAtOnce, "\n"));
        QCoreApplication::processEvents();
        QVERIFY(ReportFill::of(box)->filling());
        const QString second =
            QString(numberedLines(3 * ReportFill::kLinesAtOnce, "\n")).replace("line", "pair");
        Controls::showReport(box, second);
        QCOMPARE(filled(box), shownAtOnce(second));
    }

    // Text typed over a report is replaced by the same report shown again.
    void typedOverReportIsShownAgain() {
        QWidget window;
        QPlainTextEdit *box = Controls::reportBox(&window, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});
        const QString report = numberedLines(2 * ReportFill::kLinesAtOnce + 1, "\n");
        Controls::showReport(box, report);
        QCOMPARE(filled(box), shownAtOnce(report));
        box->appendPlainText(QStringLiteral("typed"));
        Controls::showReport(box, report);
        QCOMPARE(filled(box), shownAtOnce(report));
    }
};

QTEST_MAIN(ReportBoxTest)
#include "tst_report_box.moc"
