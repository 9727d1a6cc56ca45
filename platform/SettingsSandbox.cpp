#include "platform/SettingsSandbox.h"

#include <QCoreApplication>
#include <QSettings>

#ifdef Q_OS_WIN
#include <QRandomGenerator>
#include <QTemporaryFile>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>
#endif

#ifdef Q_OS_WIN

namespace {
const wchar_t *wide(const QString &text) {
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

HKEY createdKey(HKEY parent, const QString &path) {
    HKEY key = nullptr;
    return RegCreateKeyExW(parent, wide(path), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
                   ERROR_SUCCESS
               ? key
               : nullptr;
}
} // namespace

SettingsSandbox::SettingsSandbox()
    : m_root(QStringLiteral("Software\\Quorvane Learning Sandboxes\\%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate())),
      m_user(createdKey(HKEY_CURRENT_USER, m_root + QStringLiteral("\\user"))),
      m_machine(createdKey(HKEY_CURRENT_USER, m_root + QStringLiteral("\\machine"))) {
    // Without both stand-ins, reads and writes would reach the real keys: better to stop here.
    if (!m_user || !m_machine || RegOverridePredefKey(HKEY_CURRENT_USER, m_user) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine) != ERROR_SUCCESS)
        qFatal("SettingsSandbox: no registry keys of its own under HKEY_CURRENT_USER\\%s",
               qPrintable(m_root));
}

SettingsSandbox::~SettingsSandbox() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(m_user);
    RegCloseKey(m_machine);
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(m_root));
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Quorvane Learning Sandboxes"); // only when empty
}

bool SettingsSandbox::setMachineRegistryValue(const QString &key, const QString &valueName,
                                              const QVariant &value) {
    const HKEY opened = createdKey(HKEY_LOCAL_MACHINE, key);
    if (!opened)
        return false;
    LONG result;
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt) {
        const DWORD number = value.toUInt();
        result = RegSetValueExW(opened, wide(valueName), 0, REG_DWORD,
                                reinterpret_cast<const BYTE *>(&number), sizeof number);
    } else {
        const QString text = value.toString();
        result =
            RegSetValueExW(opened, wide(valueName), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.utf16()),
                           DWORD((text.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(opened);
    return result == ERROR_SUCCESS;
}
#else
SettingsSandbox::SettingsSandbox() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_user.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_system.path());
}

SettingsSandbox::~SettingsSandbox() = default;

bool SettingsSandbox::setMachineRegistryValue(const QString &, const QString &, const QVariant &) {
    return false;
}
#endif

#ifdef Q_OS_WIN
// The file's values as QSettings reads them (a list stays a list), into the registry.
void SettingsSandbox::setMachineSettings(const QByteArray &iniLines) {
    QTemporaryFile file;
    if (!file.open() || file.write(iniLines) != iniLines.size() || !file.flush())
        qFatal("SettingsSandbox: no temporary file for the machine's settings");
    const QSettings lines(file.fileName(), QSettings::IniFormat);
    QSettings machine(QSettings::SystemScope, QCoreApplication::organizationName(),
                      QCoreApplication::applicationName());
    for (const QString &key : lines.allKeys())
        machine.setValue(key, lines.value(key));
}

void SettingsSandbox::clearMachineSettings() {
    QSettings(QSettings::SystemScope, QCoreApplication::organizationName(),
              QCoreApplication::applicationName())
        .clear();
}
#else
QString SettingsSandbox::machineSettingsFile() const {
    return m_system.filePath(QCoreApplication::organizationName() + u'/' +
                             QCoreApplication::applicationName() + QStringLiteral(".conf"));
}

void SettingsSandbox::setMachineSettings(const QByteArray &iniLines) {
    QDir().mkpath(QFileInfo(machineSettingsFile()).path());
    QFile file(machineSettingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(iniLines) != iniLines.size() || !file.flush())
        qFatal("SettingsSandbox: the machine's settings file could not be written");
}

void SettingsSandbox::clearMachineSettings() {
    QFile::remove(machineSettingsFile());
}
#endif
