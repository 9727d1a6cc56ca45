#include "library/EquationTitle.h"

QString EquationKey(const QString &title) { return title.left(4); }

QString recordFileName(const QString &key) { return key + QStringLiteral(".dat"); }

QString EquationTitle(QChar typeLetter, const QString &equationNumber, const EquationRecord &equation,
                      const std::array<QString, EquationRecord::kSlots> &names) {
    QString title = typeLetter + equationNumber + QStringLiteral("  ") + names[0];
    for (int slot : {1, 2})
        if (equation.used(slot))
            title += QStringLiteral(" + ") + names[static_cast<std::size_t>(slot)];
    if (equation.used(3))
        title += QStringLiteral(" ------> ") + names[3];
    for (int slot : {4, 5})
        if (equation.used(slot))
            title += QStringLiteral(" + ") + names[static_cast<std::size_t>(slot)];
    return title;
}
