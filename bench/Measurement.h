#pragma once

#include <QList>
#include <QString>

// One figure of the suite: what was measured (with its unit), its value, and the limit
// for it at the largest library (0 when there is none).
struct Measurement {
    QString what;
    double value = 0;
    double limit = 0;
};

using Measurements = QList<Measurement>;

// How often each kind of step is timed; the median is taken. A profiler run asks for few of each.
struct Runs {
    int clicks = 101;
    int opens = 31;
    int operations = 11; // the author tools'
    int launches = 15;

    static Runs each(int n) { return {n, n, n, n}; }
};
