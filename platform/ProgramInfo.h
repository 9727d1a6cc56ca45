#pragma once

#include <QString>

inline const QString kApplicationTitle = QStringLiteral("Quorvane");

// "Version 4.0.0": the program's major, minor and revision numbers, set once by the build.
inline QString versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(QV_VERSION_MAJOR)
        .arg(QV_VERSION_MINOR)
        .arg(QV_VERSION_PATCH);
}
