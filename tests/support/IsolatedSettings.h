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
    // A setting that a teacher makes for a whole classroom.
    void setClassroomSetting(const QString &key, const QString &text) {
        m_sandbox->setMachineSetting(key, text);
    }

private:
    std::optional<SettingsSandbox> m_sandbox;
};
