#pragma once

#include "platform/SettingsSandbox.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <optional>

// The program's settings, user and machine-wide, in a sandbox of the test's own, so that a test
// never reads or changes the settings of whoever runs it or of the computer.
class IsolatedSettings {
public:
    // Call before the first QSettings is made.
    void install() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvane Learning"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        m_sandbox.emplace();
    }
    // The teacher's settings for every user of the computer, as the lines of the system-wide file.
    void writeClassroomSettings(const QByteArray &iniLines) { m_sandbox->setMachineSettings(iniLines); }
    void clearClassroomSettings() { m_sandbox->clearMachineSettings(); }

private:
    std::optional<SettingsSandbox> m_sandbox;
};
