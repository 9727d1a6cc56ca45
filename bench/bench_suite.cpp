// The performance suite: how Quorvane's operations grow with the library. Generates libraries of
// 100, 1,000 and 4,995 equations with 500, 5,000 and 50,000 name pairs, measures each operation
// on them and on the sample library, and prints a table of medians with the growth from one
// generated library to the next and the limits each must stay under.
//
//   bench_suite                             the sample library and the three generated ones
//   bench_suite [--runs N] library-folder   one library as it stands, each step timed N times
//                                           (few, under a profiler)
//
// Every library is measured in a copy: the author tools' operations change it.

#include "bench/AuthorOperations.h"
#include "bench/BenchWindows.h"
#include "bench/GeneratedLibrary.h"
#include "bench/ResultTable.h"
#include "bench/StartMeasure.h"
#include "bench/StudentOperations.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

struct LibrarySize {
    int equations, namePairs;
};
constexpr LibrarySize kSizes[] = {{100, 500}, {1000, 5000}, {kMostEquations, 50000}};

// The author tools change the library they work on, so they work on a copy.
bool copyLibrary(const QString &from, const QString &to) {
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files))
        if (!QFile::copy(file.filePath(), to + u'/' + file.fileName())) {
            std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(file.filePath()), qPrintable(to));
            return false;
        }
    return true;
}

// Gives the number of warnings the program gave: a healthy library gives none.
int measure(ResultTable &table, const ResultTable::Library &library, const QString &dir, const Runs &runs) {
    QTemporaryDir copy;
    if (!copyLibrary(dir, copy.path()))
        return 1;
#ifdef Q_OS_UNIX
    // The copy's thousands of files go to disk first: the program flushes every file it saves, and
    // its first saves would otherwise wait for the copy's data as well.
    ::sync();
#endif
    const LibraryFolder folder(copy.path());
    std::fprintf(stderr, "-- %s: %s\n", qPrintable(library.label), qPrintable(dir));
    Measurements figures = measureStart(folder.dir(), runs);
    BenchWindows windows(folder);
    figures += measureStudentSide(windows, runs);
    figures += measureAuthorSide(windows, runs);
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
    // The Self Tests that the suite ends keep their records in a folder of this run's own.
    const QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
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
        warnings += measure(table, {QDir(arguments[0]).dirName(), 0}, arguments[0], runs);
    } else {
        warnings += measure(table, {QStringLiteral("sample"), 0}, QStringLiteral(QV_SAMPLE_LIBRARY), runs);
        for (const LibrarySize &size : kSizes) {
            QTemporaryDir made;
            std::fprintf(stderr, "-- generating %d equations, %d name pairs\n", size.equations,
                         size.namePairs);
            if (const Status generated =
                    generateLibrary(LibraryFolder(made.path()), size.equations, size.namePairs);
                !generated.ok()) {
                std::fprintf(stderr, "%s\n", qPrintable(generated.error()));
                return 1;
            }
            warnings += measure(table,
                                {thousands(size.equations) + u'/' + thousands(size.namePairs), size.equations,
                                 size.namePairs},
                                made.path(), runs);
        }
    }
    std::printf("%s", qPrintable(table.text()));
    if (warnings > 0)
        std::fprintf(stderr, "%d warnings were given: the timings include them\n", warnings);
    return warnings > 0 ? 1 : 0;
}
