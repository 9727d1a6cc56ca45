// Makes a library for measuring in an empty folder, as the suite does: for profiling one size at
// a time, or for trying the program on a district-sized library.
//
//   bench_make_library <empty-folder> <equations, at most 4995> <name-pairs>

#include "bench/GeneratedLibrary.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_make_library <empty-folder> <equations> <name-pairs>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir) || !QDir(dir).isEmpty()) {
        std::fprintf(stderr, "%s is not an empty folder\n", argv[1]);
        return 2;
    }
    const Status made = generateLibrary(LibraryFolder(dir), std::atoi(argv[2]), std::atoi(argv[3]));
    if (!made.ok())
        std::fprintf(stderr, "%s\n", qPrintable(made.error()));
    return made.ok() ? 0 : 1;
}
