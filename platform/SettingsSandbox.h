#pragma once

#include <QString>
#include <QVariant>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QTemporaryDir>
#endif

// For as long as it lives, the program's settings and the registry reads under HKEY_LOCAL_MACHINE
// go to places of their own, empty at first, so that a test or a screenshot never reads or
// changes the settings of the user or the computer it runs on. On Windows two temporary registry
// keys stand in for HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE in this process (QSettings keeps the
// settings in the registry there); elsewhere two temporary folders hold the user's and the
// system-wide settings files. Make it before the first QSettings.
class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();
    SettingsSandbox(const SettingsSandbox &) = delete;
    SettingsSandbox &operator=(const SettingsSandbox &) = delete;

    // The program's machine-wide settings, as the teacher of a classroom sets them for every user,
    // given as the lines of the system-wide settings file ("[BalanceSheet]\nSelfTest=false\n"): that
    // file, or on Windows the same values under the key Software\<organisation>\<application> of
    // HKEY_LOCAL_MACHINE. clearMachineSettings() takes them away again.
    void setMachineSettings(const QByteArray &iniLines);
    void clearMachineSettings();
    // A value under HKEY_LOCAL_MACHINE: a string (REG_SZ) or a number (REG_DWORD). False where the
    // system has no registry.
    bool setMachineRegistryValue(const QString &key, const QString &valueName, const QVariant &value);

private:
#ifdef Q_OS_WIN
    QString m_root; // under HKEY_CURRENT_USER, removed at the end
    HKEY m_user = nullptr;
    HKEY m_machine = nullptr;
#else
    QString machineSettingsFile() const;
    QTemporaryDir m_user, m_system;
#endif
};
