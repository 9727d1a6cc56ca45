#include "app/Application.h"

#include "app/WindowCatalog.h"

Application::Application(const QString &libraryFolder)
    : m_folder(libraryFolder), m_mainWindow(std::make_unique<MainWindow>(m_state, m_folder, m_messages)) {
    m_messages.setParent(m_mainWindow.get());
    registerWindows(*m_mainWindow);
}

void Application::start() {
    m_mainWindow->showMaximized();
    m_mainWindow->open(QStringLiteral("frmWelcome"));
}
