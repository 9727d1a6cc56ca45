#include "library/SelfTestSettings.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString kTypes = QStringLiteral("SelfTest/Types");
const QString kLockTypes = QStringLiteral("SelfTest/LockTypes");
const QString kResultsFolder = QStringLiteral("SelfTest/ResultsFolder");
const QString kStudentName = QStringLiteral("SelfTest/StudentName");

bool names(const EquationTypeInfo &type, const QString &name) {
    const QString listName = type.listFile.chopped(4); // without ".txt"
    return name.compare(type.caption, Qt::CaseInsensitive) == 0 ||
           name.compare(listName, Qt::CaseInsensitive) == 0;
}
} // namespace

QList<EquationType> SelfTestSettings::types() const {
    const QSettings &from = typesLocked() ? m_systemWide : m_settings;
    // An INI file gives a list; the registry one string, whose commas are split here.
    QStringList named;
    for (const QString &part : from.value(kTypes).toStringList())
        named += part.split(u',', Qt::SkipEmptyParts);
    QList<EquationType> types;
    for (const EquationTypeInfo &type : allEquationTypes())
        if (named.isEmpty() || std::any_of(named.cbegin(), named.cend(),
                                           [&](const QString &name) { return names(type, name.trimmed()); }))
            types.append(type.type);
    if (types.isEmpty())
        for (const EquationTypeInfo &type : allEquationTypes())
            types.append(type.type);
    return types;
}

bool SelfTestSettings::typesLocked() const {
    return m_systemWide.value(kLockTypes, false).toBool();
}

QString SelfTestSettings::classResultsFolder() const {
    return m_settings.value(kResultsFolder).toString().trimmed();
}

QString SelfTestSettings::studentName() const {
    return m_settings.value(kStudentName).toString();
}

void SelfTestSettings::setStudentName(const QString &name) {
    m_settings.setValue(kStudentName, name);
}
