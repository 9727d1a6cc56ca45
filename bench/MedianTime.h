#pragma once

#include <functional>

// The median of `runs` timings of `step`, in microseconds, after one untimed run; `prepare` runs
// untimed before each. Both are given the run's number.
double medianMicroseconds(int runs, const std::function<void(int)> &prepare,
                          const std::function<void(int)> &step);

// One line of a benchmark's report.
void report(const char *what, int runs, double median);
