/*
 * Gathers medians column by column and lays them out as fixed-width text. Each add() appends one
 * column to all rows, so a row's values line up by index with m_libraries, and text() relies on
 * that when it divides one library's median by another's. Rows are matched by the figure's
 * wording, which must therefore be the same for each library.
 */
#include "bench/ResultTable.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();

QString cell(double value, int width) {
    if (std::isnan(value))
        return QStringLiteral("-").rightJustified(width);
    // Keeps about three or four digits in view: 0.1234 prints as 0.123, 45.67 as 45.7 and 1234.6
    // as 1235.
    const int decimals = value < 10 ? 3 : value < 1000 ? 1 : 0;
    return QString::number(value, 'f', decimals).rightJustified(width);
}

// Only ratios of this are printed, so the base of the logarithm does not matter. From 500 to 4995
// equations it grows by about 13.7.
double nLogN(int n) {
    return n * std::log(static_cast<double>(n));
}
} // namespace

void ResultTable::add(const Library &library, const Measurements &figures) {
    m_libraries.append(library);
    for (Row &row : m_rows)
        row.values.append(kNotMeasured);
    for (const Measurement &figure : figures) {
        auto row =
            std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &r) { return r.what == figure.what; });
        if (row == m_rows.end()) {
            // A row first met now gets NaN for the earlier libraries too, so that its length
            // matches the other rows; the last entry is overwritten below.
            m_rows.append({figure.what, figure.limit, QList<double>(m_libraries.size(), kNotMeasured)});
            row = m_rows.end() - 1;
        }
        row->values.last() = figure.value;
    }
}

QString ResultTable::text() const {
    constexpr int kWhat = 42, kValue = 14, kGrowth = 10;
    QList<qsizetype> grown; // indexes of the libraries that take part in the growth
    for (qsizetype i = 0; i < m_libraries.size(); ++i)
        if (m_libraries[i].equations > 0)
            grown.append(i);

    QString heading = QStringLiteral("medians").leftJustified(kWhat);
    for (const Library &library : m_libraries)
        heading += library.label.rightJustified(kValue);
    const auto reference = [&](const char *what, int Library::*size) {
        // The padding spans all library columns, so that the ratios land under the growth
        // headings.
        QString line = QString::fromLatin1(what).leftJustified(kWhat + kValue * m_libraries.size());
        for (qsizetype i = 1; i < grown.size(); ++i)
            line +=
                cell(nLogN(m_libraries[grown[i]].*size) / nLogN(m_libraries[grown[i - 1]].*size), kGrowth);
        return line + u'\n';
    };
    for (qsizetype i = 1; i < grown.size(); ++i)
        heading += QStringLiteral("growth").rightJustified(kGrowth);
    heading += QStringLiteral("   limit at the last");
    QString text = heading + u'\n' + QString(heading.size(), u'-') + u'\n';
    for (const Row &row : m_rows) {
        QString line = row.what.leftJustified(kWhat);
        for (double value : row.values)
            line += cell(value, kValue);
        // NaN on either side makes the quotient NaN, which cell() prints as a dash.
        for (qsizetype i = 1; i < grown.size(); ++i)
            line += cell(row.values[grown[i]] / row.values[grown[i - 1]], kGrowth);
        if (row.limit > 0) {
            const double last = row.values.last();
            line += QStringLiteral("   < %1 %2").arg(row.limit).arg(last < row.limit ? "met" : "MISSED");
        }
        text += line + u'\n';
    }
    return text + reference("  n log n of the equations grows by", &Library::equations) +
           reference("  n log n of the name pairs grows by", &Library::namePairs);
}
