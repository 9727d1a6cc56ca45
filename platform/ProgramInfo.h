#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

inline const QString kApplicationTitle = QStringLiteral("Quorvane");

// "Version 4.0.0": the program's major, minor and revision numbers, set once by the build. The
// text is translated in the context "ProgramInfo".
inline const char kVersionText[] = QT_TRANSLATE_NOOP("ProgramInfo", "Version %1.%2.%3");
inline QStringList versionNumbers() {
    return {QString::number(QV_VERSION_MAJOR), QString::number(QV_VERSION_MINOR),
            QString::number(QV_VERSION_PATCH)};
}
inline QString versionText() {
    return QString::fromLatin1(kVersionText)
        .arg(versionNumbers()[0], versionNumbers()[1], versionNumbers()[2]);
}
