#include "bench/MedianTime.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// A function of its own, never inlined, so that a profiler can count the timed steps alone
// (bench/count_instructions.sh).
Q_NEVER_INLINE void timedStep(const std::function<void(int)> &step, int run) {
    step(run);
}
} // namespace

double medianMicroseconds(int runs, const std::function<void(int)> &prepare,
                          const std::function<void(int)> &step) {
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(static_cast<std::size_t>(runs));
    // One run first, untimed, so that the timed ones meet what a user meets from the second click
    // on: files read, pictures cached.
    prepare(0);
    step(0);
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        timer.start();
        timedStep(step, run);
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000.0;
}

void report(const char *what, int runs, double median) {
    std::printf("%-44s median %9.1f us  (%d runs)\n", what, median, runs);
}
