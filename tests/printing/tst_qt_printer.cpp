#include "platform/QtPrinter.h"
#include "tests/printing/PdfText.h"
#include "utilities/PrintLayout.h"
#include "widgets/Twips.h"

#include <QtTest>

namespace {
PdfText readBack(const QString &path) {
    QFile file(path);
    return PdfText(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

Printout elevenEquations() {
    QStringList master;
    QHash<QString, QStringList> records;
    for (int n = 1; n <= 11; ++n) {
        const QString title =
            QStringLiteral("S%1").arg(n).leftJustified(4) + "  hydrogen + oxygen ------> water";
        master << title;
        records.insert(title.left(4), {title, "2", "H2", "1", "O2", "", "", "2", "H2O", "", "", "", ""});
    }
    return PrintLayout::equationList(master, records, QDate(2024, 5, 4));
}
} // namespace

class QtPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void twoPageEquationList() {
        QTemporaryDir dir;
        const QString path = dir.filePath("equations.pdf");
        QtPrinter printer;
        const Status saved = printer.printToPdf(elevenEquations(), path);
        QVERIFY2(saved.ok(), qPrintable(saved.error()));
        const PdfText pdf = readBack(path);
        QCOMPARE(pdf.pages().size(), 2);
        const QString second = pdf.page(2);
        QVERIFY2(second.contains(QRegularExpression("Chemical Equation List\\s+Page\\s+2\\s+05-04-2024")),
                 qPrintable(second));
        QVERIFY2(second.contains("S11 hydrogen + oxygen ------> water"), qPrintable(second));
        QVERIFY2(!second.contains("S10"), qPrintable(second));
    }

    void wideLinesAreNotCutOff() {
        QTemporaryDir dir;
        const QString path = dir.filePath("names.pdf");
        const Status saved = QtPrinter().printToPdf(
            PrintLayout::namesList({"X", QString(100, u'n') + "END"}, QDate(2024, 5, 4)), path);
        QVERIFY2(saved.ok(), qPrintable(saved.error()));
        const QString text = readBack(path).all();
        QVERIFY2(text.contains("nEND"), qPrintable(text));
    }

    void printerThatCannotStartNamesThePage() {
        QtPrinter printer;
        if (printer.hasDefaultPrinter())
            QSKIP("A printer is installed; this would print on paper.");
        // Without a printer QPrinter falls back to a PDF printer with no file, which cannot begin.
        const Status printed = printer.print(elevenEquations());
        QVERIFY(!printed.ok());
        QVERIFY2(printed.error().startsWith("Page 1 of the Chemical Equation List could not be printed"),
                 qPrintable(printed.error()));
    }

    void unwritablePdfSaysSo() {
        QTemporaryDir dir;
        QFile notAFolder(dir.filePath("file"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        const QString path = dir.filePath("file/list.pdf");
        const Status saved = QtPrinter().printToPdf(PrintLayout::printerTest(), path);
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().contains(QDir::toNativeSeparators(path)), qPrintable(saved.error()));
    }
};

QTEST_MAIN(QtPrinterTest)
#include "tst_qt_printer.moc"
