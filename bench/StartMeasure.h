#pragma once

#include "bench/Measurement.h"

#include <QString>

// Launches bench_bare_window (bare and with a menu entry) and bench_start (on `libraryFolder`) in
// turn, several times, and gives the medians of the time from launch to the first window on screen
// and of the resident memory once every window is open, beside the yardsticks' and as a ratio or
// difference.
Measurements measureStart(const QString &libraryFolder, const Runs &runs);
