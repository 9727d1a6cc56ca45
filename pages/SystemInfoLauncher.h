#pragma once

#include <QString>

#include <functional>

class Messages;
class ProgramStarter;
class Registry;

// Finds the system information program through the registry and starts it; every failure says
// "System Information Is Unavailable At This Time".
class SystemInfoLauncher {
public:
    using FileCheck = std::function<bool(const QString &path)>;

    SystemInfoLauncher(const Registry &registry, FileCheck fileExists, ProgramStarter &starter,
                       Messages &messages);

    void run();

    // A file check that reads both separators and matches names without regard to letter case.
    static bool fileExists(const QString &path);

private:
    bool startFromRegistry();

    const Registry &m_registry;
    FileCheck m_fileExists;
    ProgramStarter &m_starter;
    Messages &m_messages;
};
