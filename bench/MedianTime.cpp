#include "bench/MedianTime.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

double medianMicroseconds(int runs, const std::function<void(int)> &prepare,
                          const std::function<void(int)> &step) {
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(static_cast<std::size_t>(runs));
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        timer.start();
        step(run);
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000.0;
}

void report(const char *what, int runs, double median) {
    std::printf("%-44s median %9.1f us  (%d runs)\n", what, median, runs);
}
