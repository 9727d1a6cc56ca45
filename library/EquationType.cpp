#include "library/EquationType.h"

#include <QCoreApplication>
#include <QtGlobal>

const std::array<EquationTypeInfo, 5> &allEquationTypes() {
    static const std::array<EquationTypeInfo, 5> types = {{
        {EquationType::Synthesis, QT_TRANSLATE_NOOP("EquationType", "Synthesis"),
         QStringLiteral("Synthesis.txt"), u'S'},
        {EquationType::Decomposition, QT_TRANSLATE_NOOP("EquationType", "Decomposition"),
         QStringLiteral("Decomposition.txt"), u'D'},
        {EquationType::Replacement, QT_TRANSLATE_NOOP("EquationType", "Replacement"),
         QStringLiteral("Replacement.txt"), u'R'},
        {EquationType::Ionic, QT_TRANSLATE_NOOP("EquationType", "Ionic"), QStringLiteral("Ionic.txt"), u'I'},
        {EquationType::Complex, QT_TRANSLATE_NOOP("EquationType", "Complex"), QStringLiteral("Organic.txt"),
         u'C'},
    }};
    return types;
}

QStringList shownTypeCaptions(const QStringList &captions) {
    QStringList shown;
    for (const QString &caption : captions)
        shown.append(QCoreApplication::translate("EquationType", caption.toLatin1().constData()));
    return shown;
}

const EquationTypeInfo &equationTypeInfo(EquationType type) {
    return allEquationTypes()[static_cast<std::size_t>(type)];
}
