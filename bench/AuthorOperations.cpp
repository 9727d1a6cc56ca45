#include "bench/AuthorOperations.h"

#include "bench/BenchWindows.h"
#include "bench/MedianTime.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/EquationType.h"
#include "library/LineReader.h"
#include "utilities/PrintLayout.h"
#include "widgets/ChildWindow.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <optional>

namespace {

const QString kEditor = QStringLiteral("Form2");
const QString kUtilities = QStringLiteral("Form5");
constexpr double kAuthorLimit = 100;

const auto nothing = [](int) {};

// A click is timed until the window is ready for the next one; a long report may still be arriving
// in its box then, and is let finish before the next click.
Measurement timed(BenchWindows &windows, const char *what, int runs, const std::function<void(int)> &prepare,
                  const std::function<void(int)> &step) {
    const double median = medianMicroseconds(
        runs,
        [&](int run) {
            windows.finishReports();
            prepare(run);
        },
        [&](int run) {
            step(run);
            BenchWindows::settle();
        });
    report(what, runs, median);
    return {QString::fromLatin1(what), median / 1000, kAuthorLimit};
}

void type(ChildWindow *window, const QString &box, const QString &text) {
    window->findChild<QLineEdit *>(box)->setText(text);
}

// A new equation of two compounds, numbered by the run, whose symbols are the library's own.
void typeEquation(ChildWindow *editor, const QStringList &symbols, int run) {
    const QString left = symbols[run % symbols.size()], right = symbols[(run * 7 + 3) % symbols.size()];
    const QStringList boxes{"2", left, "", "", "", "", "1", right, "", "", "", ""};
    for (int i = 0; i < boxes.size(); ++i)
        type(editor, QStringLiteral("Text2(%1)").arg(i), boxes[i]);
    type(editor, QStringLiteral("Text1(0)"), QStringLiteral("name of ") + left);
    type(editor, QStringLiteral("Text1(3)"), QStringLiteral("name of ") + right);
    type(editor, QStringLiteral("Text3"), QStringLiteral("N%1").arg(run));
}

Measurements editor(BenchWindows &windows, const Runs &runs) {
    ChildWindow *editor = windows.open(kEditor);
    const auto click = [&](const char *control) { windows.click(kEditor, QLatin1String(control)); };
    Measurements figures;
    figures << timed(windows, "editor: choosing a group (ms)", runs.operations, nothing,
                     [&](int run) { windows.click(kEditor, QStringLiteral("Option%1").arg(run % 5 + 1)); });
    click("Option5");
    auto *list = editor->findChild<QComboBox *>(QStringLiteral("Combo1"));
    figures << timed(
        windows, "editor: Show (ms)", runs.operations,
        [&](int run) { list->setCurrentIndex(run % list->count()); }, [&](int) { click("cmdShow"); });

    QStringList symbols;
    const QStringList titles =
        LoadEquationList(windows.folder(), equationTypeInfo(EquationType::Complex).listFile).value();
    for (const QString &title : titles)
        if (const Result<EquationRecord> record = ReadEquationRecord(windows.folder(), EquationKey(title));
            record.ok())
            symbols << record.value().symbol[0];
    figures << timed(
        windows, "editor: Save (ms)", runs.operations,
        [&](int run) {
            click("cmdBlank2");
            typeEquation(editor, symbols, run);
        },
        [&](int) { click("cmdMakeFile1"); });
    figures << timed(windows, "editor: Sort/Missing (ms)", runs.operations, nothing,
                     [&](int) { click("cmdCheckList"); });
    windows.close(kEditor);
    return figures;
}

bool copyFile(const QString &from, const QString &to) {
    QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
    return false;
}

std::optional<QByteArray> fileBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Puts the file back as it was: with the bytes it held, or absent.
void restoreFile(const QString &path, const std::optional<QByteArray> &bytes) {
    QFile::remove(path);
    QFile file(path);
    if (bytes && !(file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size()))
        std::fprintf(stderr, "cannot restore %s\n", qPrintable(path));
}

Measurements utilities(BenchWindows &windows, const Runs &runs) {
    // The data folder and the backup start as copies of the library's names file.
    const QString names = windows.folder().pathOf(kNamesFile).value();
    if (!copyFile(names, windows.dataFolder() + QStringLiteral("/names.txt")) ||
        !copyFile(names, windows.folder().dir() + QStringLiteral("/names.bak")))
        return {};
    ChildWindow *window = windows.open(kUtilities);
    const auto button = [&](const char *what, const char *control) {
        return timed(windows, what, runs.operations, nothing,
                     [&](int) { windows.click(kUtilities, QLatin1String(control)); });
    };
    Measurements figures;
    figures << button("utility: Make Name BAK (ms)", "cmdBackup");
    figures << button("utility: Restore Name BAK (ms)", "cmdRestore");
    figures << timed(
        windows, "utility: File Info (ms)", runs.operations,
        [&](int run) {
            type(window, QStringLiteral("Text1"), QStringLiteral("Xx%1").arg(run));
            type(window, QStringLiteral("Text2"), QStringLiteral("added compound %1").arg(run));
        },
        [&](int) { windows.click(kUtilities, QStringLiteral("cmdFileInfo")); });
    windows.click(kUtilities, QStringLiteral("Option3"));
    figures << button("utility: Sort Name File by name (ms)", "cmdSort");
    figures << timed(windows, "utility: Sort Name File by name, list all in (ms)", runs.operations, nothing,
                     [&](int) {
                         windows.click(kUtilities, QStringLiteral("cmdSort"));
                         windows.finishReports();
                     });
    windows.click(kUtilities, QStringLiteral("Option4"));
    figures << button("utility: Sort Name File by symbol (ms)", "cmdSort");
    figures << button("utility: Find Duplicates (ms)", "cmdFindDuplicates");
    figures << button("utility: Check Symbols (ms)", "cmdCheckSymbol");
    // The button adds its findings to "missing.txt", so each press would find a longer file than the
    // last; every run starts from the file the library held, to time the library and not the runs.
    const QString missing = windows.folder().dir() + QStringLiteral("/missing.txt");
    const std::optional<QByteArray> missingBefore = fileBytes(missing);
    figures << timed(
        windows, "utility: Sort/duplicates/symbol (ms)", runs.operations,
        [&](int) { restoreFile(missing, missingBefore); },
        [&](int) { windows.click(kUtilities, QStringLiteral("Command1")); });
    figures << button("utility: Make Master (ms)", "cmdMakeMaster");
    figures << button("utility: Make Master 2 (ms)", "cmdMake2");
    figures << button("utility: Check File Existance (ms)", "cmdCheckFiles");
    figures << button("utility: View File 1 Item (ms)", "cmdView");
    figures << button("utility: View File 2 Items (ms)", "cmdView2");
    figures << button("utility: Printer test (ms)", "cmdPrintertest");
    figures << button("utility: Print Equations (ms)", "cmdPrintEquations");
    figures << button("utility: Print Chemical Names (ms)", "cmdPrintNames");
    windows.close(kUtilities);
    return figures;
}

// The layouts alone, from the lines the print buttons read.
Measurements pageLayouts(BenchWindows &windows, const Runs &runs) {
    const LibraryFolder &folder = windows.folder();
    const QStringList master = LineReader::allLines(folder.readText(kMasterListFile).value());
    QHash<QString, QStringList> records;
    for (const QString &line : master)
        if (const Result<QString> record = folder.readText(recordFileName(EquationKey(line))); record.ok())
            records.insert(EquationKey(line), LineReader::allLines(record.value()));
    const QStringList names = LineReader::allLines(folder.readText(kNamesFile).value());
    const QDate today = QDate::currentDate();
    return {timed(windows, "page layout: equation list (ms)", runs.operations, nothing,
                  [&](int) { PrintLayout::equationList(master, records, today); }),
            timed(windows, "page layout: chemical names list (ms)", runs.operations, nothing,
                  [&](int) { PrintLayout::namesList(names, today); })};
}

} // namespace

Measurements measureAuthorSide(BenchWindows &windows, const Runs &runs) {
    Measurements figures = editor(windows, runs);
    figures += utilities(windows, runs);
    return figures + pageLayouts(windows, runs);
}
