// The performance suite: how Quorvane's operations grow with the library. Generates libraries of
// 100, 1,000 and 4,995 equations with 500, 5,000 and 50,000 name pairs, measures each operation
// on them and on the sample library, and prints a table of medians with the growth from one
// generated library to the next and the limits each must stay under.
//
//   bench_suite                             the sample library and the three generated ones
//   bench_suite [--runs N] library-folder   one library as it stands, each step timed N times
//                                           (few, under a profiler)

#include "bench/BenchWindows.h"
#include "bench/GeneratedLibrary.h"
#include "bench/ResultTable.h"
#include "bench/StartMeasure.h"
#include "bench/StudentOperations.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct LibrarySize {
    int equations, namePairs;
};
constexpr LibrarySize kSizes[] = {{100, 500}, {1000, 5000}, {kMostEquations, 50000}};

// Gives the number of warnings the program gave: a healthy library gives none.
int measure(ResultTable &table, const ResultTable::Library &library, const LibraryFolder &folder,
            const Runs &runs) {
    std::fprintf(stderr, "-- %s: %s\n", qPrintable(library.label), qPrintable(folder.dir()));
    Measurements figures = measureStart(folder.dir(), runs);
    BenchWindows windows(folder);
    figures += measureStudentSide(windows, runs);
    table.add(library, figures);
    return windows.warnings();
}

QString thousands(int n) {
    return QLocale(QLocale::English).toString(n);
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    Runs runs;
    if (arguments.size() == 3 && arguments[0] == QStringLiteral("--runs")) {
        runs = Runs::each(std::max(1, arguments[1].toInt()));
        arguments = arguments.mid(2);
    }
    if (arguments.size() > 1) {
        std::fprintf(stderr, "usage: bench_suite [--runs N] [library-folder]\n");
        return 2;
    }

    ResultTable table;
    int warnings = 0;
    if (!arguments.isEmpty()) {
        const LibraryFolder folder(arguments[0]);
        warnings += measure(table, {QDir(folder.dir()).dirName(), 0}, folder, runs);
    } else {
        warnings += measure(table, {QStringLiteral("sample"), 0},
                            LibraryFolder(QStringLiteral(QV_SAMPLE_LIBRARY)), runs);
        for (const LibrarySize &size : kSizes) {
            QTemporaryDir made;
            const LibraryFolder folder(made.path());
            std::fprintf(stderr, "-- generating %d equations, %d name pairs\n", size.equations,
                         size.namePairs);
            if (const Status generated = generateLibrary(folder, size.equations, size.namePairs);
                !generated.ok()) {
                std::fprintf(stderr, "%s\n", qPrintable(generated.error()));
                return 1;
            }
            warnings +=
                measure(table, {thousands(size.equations) + u'/' + thousands(size.namePairs), size.equations},
                        folder, runs);
        }
    }
    std::printf("%s", qPrintable(table.text()));
    if (warnings > 0)
        std::fprintf(stderr, "%d warnings were given: the timings include them\n", warnings);
    return warnings > 0 ? 1 : 0;
}
