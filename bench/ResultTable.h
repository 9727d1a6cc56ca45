#pragma once

#include "bench/Measurement.h"

#include <QList>
#include <QString>
#include <QStringList>

// The suite's table: one column of medians per library, in the order added, then the growth
// from each generated library to the next, then the limit checked against the last.
// Under it, how n log n grows in the equations and in the name pairs, the two sizes a library has.
class ResultTable {
public:
    struct Library {
        QString label;
        int equations = 0; // 0 for a library that takes no part in the growth
        int namePairs = 0;
    };

    void add(const Library &library, const Measurements &figures);
    QString text() const;

private:
    struct Row {
        QString what;
        double limit = 0;
        QList<double> values; // by library; NaN where not measured
    };

    QList<Library> m_libraries;
    QList<Row> m_rows;
};
