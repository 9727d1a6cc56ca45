#include "app/Application.h"

#include "app/WindowCatalog.h"
#include "library/ChangeJournal.h"
#include "library/LibraryLock.h"

#include <QGuiApplication>
#include <QScreen>

Application::Application(const LibraryLocation::Choice &library)
    : m_libraryProblem(library.problem), m_folder(library.folder),
      m_mainWindow(std::make_unique<MainWindow>(m_state, m_folder, m_messages)) {
    m_messages.setParent(m_mainWindow.get());
    registerWindows(*m_mainWindow);
}

void Application::start() {
    // A save broken off in the last session (the program killed, a power cut) is put back before any
    // window reads the library; taking the lock does that.
    const Status putBack =
        ChangeJournal::isLeft(m_folder) ? LibraryLock(m_folder).status() : Status::success();
    // Fill the screen even where no window manager honours "maximised".
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_mainWindow->setGeometry(screen->availableGeometry());
    m_mainWindow->showMaximized();
    m_mainWindow->open(QStringLiteral("frmWelcome"));
    if (!m_libraryProblem.isEmpty())
        m_messages.problem(m_libraryProblem);
    if (!putBack.ok())
        m_messages.problem(putBack.error());
}
