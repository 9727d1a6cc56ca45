#include "library/EquationTitle.h"

#include "platform/PortableFileName.h"

#include <QCoreApplication>

QString EquationKey(const QString &title) {
    return title.left(4);
}

QString recordFileName(const QString &key) {
    return key + QStringLiteral(".dat");
}

Result<QString> checkedRecordFileName(const QString &title) {
    const QString key = EquationKey(title);
    const QString fileName = recordFileName(key);
    if (isPortableFileName(fileName))
        return fileName;
    return Result<QString>::failure(
        QCoreApplication::translate(
            "EquationTitle",
            "The equation would be stored in the file \"%1\", named by its key \"%2\" (the first four "
            "characters of its title), and that is no valid file name on Windows and Linux. Number "
            "the equation with digits and save it again.")
            .arg(fileName, key));
}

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
