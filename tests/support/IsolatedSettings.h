#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The program's settings, user and system-wide, in files of temporary folders only, so that a
// test never reads or changes the settings of whoever runs it.
class IsolatedSettings {
public:
    // Call before the first QSettings is made.
    void install() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvane Learning"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_user.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_system.path());
    }
    // The user's own file.
    QString userFile() const { return m_user.filePath(QStringLiteral("Quorvane Learning/Quorvane.conf")); }
    // The system-wide file that a teacher writes for a whole classroom.
    QString systemFile() const {
        return m_system.filePath(QStringLiteral("Quorvane Learning/Quorvane.conf"));
    }

private:
    QTemporaryDir m_user, m_system;
};
