/*
 * Starts the probe programs as child processes, one at a time, and turns the lines they print into
 * figures. In each launch the arrival of the "shown" line stops the clock, and the later "every
 * window" line carries the memory. measureStart() keeps one list per program and quantity, then
 * builds its ratios and differences from the medians of those lists.
 */
#include "bench/StartMeasure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWaitMilliseconds = 60000;
constexpr double kStartRatioLimit = 1.2;
constexpr double kMemoryLimitMiB = 15;

struct Launch {
    double shownMilliseconds = -1;
    double residentMiB = -1;
};

// Reads the line that begins with `what` and gives the number after it.
double readFigure(QProcess &process, const QByteArray &what) {
    // Lines already buffered are used up before waiting again. Lines that do not match are
    // dropped, so figures must be asked for in the order the program prints them. The time limit
    // holds for each wait, not for the whole call.
    while (process.canReadLine() || process.waitForReadyRead(kWaitMilliseconds)) {
        if (!process.canReadLine())
            continue;
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith(what + ' '))
            return line.mid(what.size() + 1).toDouble();
    }
    return -1;
}

Launch launch(const QString &program, const QStringList &arguments) {
    QProcess process;
    // The offscreen platform's remarks on window sizes are of no interest here.
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
    Launch result;
    // The number on this line only shows that the report came; the time is read from the timer
    // here, so it includes the start of the process.
    if (readFigure(process, "shown") >= 0)
        result.shownMilliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // KiB to MiB: "every window 20480" gives 20. A missing figure stays negative after the
    // division, so the check below still catches it.
    result.residentMiB = readFigure(process, "every window") / 1024;
    if (!process.waitForFinished(kWaitMilliseconds)) {
        process.kill();
        process.waitForFinished();
    }
    if (result.shownMilliseconds < 0 || result.residentMiB < 0)
        std::fprintf(stderr, "%s did not report its start\n", qPrintable(program));
    return result;
}

// Takes a copy because sorting reorders it. The list must not be empty; with an even count the
// upper of the two middle values is given.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

Measurements measureStart(const QString &libraryFolder, const Runs &runs) {
    std::vector<double> bareShown, bareResident, menuShown, ownShown, ownResident;
    // In turn, so that all meet the same load on the machine.
    for (int run = 0; run < runs.launches; ++run) {
        const Launch bare = launch(QStringLiteral("bench_bare_window"), {});
        const Launch menu = launch(QStringLiteral("bench_bare_window"), {QStringLiteral("menu")});
        const Launch own = launch(QStringLiteral("bench_start"), {libraryFolder});
        bareShown.push_back(bare.shownMilliseconds);
        bareResident.push_back(bare.residentMiB);
        menuShown.push_back(menu.shownMilliseconds);
        ownShown.push_back(own.shownMilliseconds);
        ownResident.push_back(own.residentMiB);
    }
    // Entries without a third value keep the limit 0, which means that none is checked. With
    // medians of 100 ms bare and 115 ms for bench_start, the ratio is 1.15, within its limit.
    return {
        {QStringLiteral("start, bare QMainWindow (ms)"), median(bareShown)},
        {QStringLiteral("start, QMainWindow with a menu entry (ms)"), median(menuShown)},
        {QStringLiteral("start to the welcome page (ms)"), median(ownShown)},
        {QStringLiteral("start / bare window (x)"), median(ownShown) / median(bareShown), kStartRatioLimit},
        {QStringLiteral("start / window with a menu entry (x)"), median(ownShown) / median(menuShown)},
        {QStringLiteral("resident, bare QMainWindow (MiB)"), median(bareResident)},
        {QStringLiteral("resident, every window open (MiB)"), median(ownResident)},
        {QStringLiteral("resident above the bare window (MiB)"), median(ownResident) - median(bareResident),
         kMemoryLimitMiB}};
}
