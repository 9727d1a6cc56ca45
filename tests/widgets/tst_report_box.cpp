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
        // Long lines make shorter pieces: the first is in at once, not a whole report of them.
        QTest::newRow("long lines") << QString(ReportFill::kFirstLines, u'\n')
                                           .replace(u'\n', QString(1000, u'x') + QStringLiteral("\n"))
                                    << true;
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

    // A second report while the first is still arriving replaces it: no line of the first stays,
    // and the box is given back as it was once the second is in, however short that is.
    void newReportReplacesOneStillArriving_data() {
        QTest::addColumn<QString>("second");
        QTest::newRow("long")
            << QString(numberedLines(3 * ReportFill::kLinesAtOnce, "\n")).replace("line", "pair");
        QTest::newRow("short") << QStringLiteral("one pair\n");
        QTest::newRow("empty") << QString();
    }
    void newReportReplacesOneStillArriving() {
        QFETCH(QString, second);
        QWidget window;
        QPlainTextEdit *box = Controls::reportBox(&window, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});
        Controls::showReport(box, numberedLines(4 * ReportFill::kLinesAtOnce, "\n"));
        QCoreApplication::processEvents();
        QVERIFY(ReportFill::of(box)->filling());
        Controls::showReport(box, second);
        QCOMPARE(filled(box), shownAtOnce(second));
        QVERIFY(!box->isReadOnly());
        QVERIFY(box->document()->isUndoRedoEnabled());
    }

    // Two long reports arrive in turns: each turn of the event loop adds a piece to one box only,
    // so the window waits no longer between events than for one report.
    void twoReportsArriveInTurns() {
        QWidget window;
        QPlainTextEdit *list = Controls::reportBox(&window, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});
        QPlainTextEdit *findings =
            Controls::reportBox(&window, QStringLiteral("Text4"), {}, {3000, 0, 3000, 3000});
        const QString report = numberedLines(3 * ReportFill::kLinesAtOnce, "\n");
        Controls::showReport(list, report);
        Controls::showReport(findings, report);
        QList<int> grown; // 0 for the list, 1 for the findings, per turn
        while (ReportFill::of(list)->filling() || ReportFill::of(findings)->filling()) {
            const int listBlocks = list->blockCount();
            const int findingsBlocks = findings->blockCount();
            QCoreApplication::processEvents();
            const bool listGrew = list->blockCount() != listBlocks;
            const bool findingsGrew = findings->blockCount() != findingsBlocks;
            QVERIFY2(listGrew != findingsGrew, "one box, and only one, gets a piece at each turn");
            grown << (listGrew ? 0 : 1);
        }
        QCOMPARE(grown, (QList<int>{0, 1, 0, 1, 0, 1}));
        QCOMPARE(list->toPlainText(), shownAtOnce(report));
        QCOMPARE(findings->toPlainText(), shownAtOnce(report));
    }

    // A window closed while its report arrives drops out of the turns; the others go on filling.
    void closedBoxLeavesTheOthersFilling() {
        auto *closing = new QWidget;
        QWidget staying;
        QPlainTextEdit *gone = Controls::reportBox(closing, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});
        QPlainTextEdit *box = Controls::reportBox(&staying, QStringLiteral("Text3"), {}, {0, 0, 3000, 3000});
        const QString report = numberedLines(3 * ReportFill::kLinesAtOnce, "\n");
        Controls::showReport(gone, report);
        Controls::showReport(box, report);
        QCoreApplication::processEvents();
        delete closing;
        QCOMPARE(filled(box), shownAtOnce(report));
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
