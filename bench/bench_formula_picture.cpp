// Times drawing a formula picture from its symbol, as the board does when the picture file is
// missing, for symbols from ordinary length up to a line of a megabyte.
//
//   bench_formula_picture

#include "library/FormulaPicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double medianMicroseconds(int runs, const QString &symbol) {
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(static_cast<std::size_t>(runs));
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        renderFormulaPicture(symbol);
        nanoseconds.push_back(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000.0;
}
} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString formula = QStringLiteral("[Cu(NH3)4]SO4.5H2O");
    const struct {
        const char *what;
        QString symbol;
    } cases[] = {{"ordinary formula", QStringLiteral("CuSO4.5H2O")},
                 {"just too long for the picture", formula.repeated(3)},
                 {"2,000 characters", formula.repeated(2000 / formula.size())},
                 {"8,000 characters", formula.repeated(8000 / formula.size())},
                 {"1 MB line", formula.repeated(1024 * 1024 / formula.size())}};
    for (const auto &c : cases)
        std::printf("%-32s %8lld chars  median %9.1f us\n", c.what, static_cast<long long>(c.symbol.size()),
                    medianMicroseconds(200, c.symbol));
    return 0;
}
