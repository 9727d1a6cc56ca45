// Times drawing a formula picture from its symbol, as the board does when the picture file is
// missing, for symbols from ordinary length up to a line of a megabyte.
//
//   bench_formula_picture

#include "bench/MedianTime.h"
#include "board/FormulaPicture.h"

#include <QGuiApplication>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString formula = QStringLiteral("[Cu(NH3)4]SO4.5H2O");
    const struct {
        const char *what;
        QString symbol;
    } cases[] = {{"ordinary formula (10 characters)", QStringLiteral("CuSO4.5H2O")},
                 {"just too long to fit (54 characters)", formula.repeated(3)},
                 {"2,000 characters", formula.repeated(2000 / formula.size())},
                 {"8,000 characters", formula.repeated(8000 / formula.size())},
                 {"1 MB line", formula.repeated(1024 * 1024 / formula.size())}};
    const auto nothing = [](int) {};
    for (const auto &c : cases)
        report(c.what, 200, medianMicroseconds(200, nothing, [&](int) { renderFormulaPicture(c.symbol); }));
    return 0;
}
