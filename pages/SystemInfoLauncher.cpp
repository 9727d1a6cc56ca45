#include "pages/SystemInfoLauncher.h"

#include "platform/FilePaths.h"
#include "platform/Messages.h"
#include "platform/ProgramStarter.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>

SystemInfoLauncher::SystemInfoLauncher(const Registry &registry, FileCheck fileExists,
                                       ProgramStarter &starter, Messages &messages)
    : m_registry(registry), m_fileExists(std::move(fileExists)), m_starter(starter), m_messages(messages) {}

void SystemInfoLauncher::run() {
    if (!startFromRegistry())
        m_messages.message(QCoreApplication::translate("SystemInfoLauncher",
                                                       "System Information Is Unavailable At This Time"));
}

bool SystemInfoLauncher::fileExists(const QString &path) {
    return QFileInfo(FilePaths::resolve(path)).isFile();
}

bool SystemInfoLauncher::startFromRegistry() {
    // The program itself, named by the shared tools' entry. Once found, no other place is tried.
    const std::optional<QString> program = m_registry.readMachineValue(
        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"));
    if (program)
        return !program->isEmpty() && m_starter.start(*program);

    // Otherwise the folder of the shared tools, which should hold it.
    const std::optional<QString> folder = m_registry.readMachineValue(
        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"));
    if (!folder || folder->isEmpty())
        return false;
    const QString path = *folder + QStringLiteral("\\MSINFO32.EXE");
    return m_fileExists(path) && m_starter.start(FilePaths::resolve(path));
}
