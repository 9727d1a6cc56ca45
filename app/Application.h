#pragma once

#include "app/MainWindow.h"
#include "library/LibraryFolder.h"
#include "library/LibraryLocation.h"
#include "library/ProgramState.h"
#include "platform/QtMessages.h"

#include <memory>

// Owns what lives as long as the program: the shared values, the library folder, the message
// boxes and the main window, which opens the welcome page as it starts and then says why the
// library could not be given a writable folder, if it could not.
class Application {
public:
    explicit Application(const LibraryLocation::Choice &library);
    MainWindow &mainWindow() { return *m_mainWindow; }
    void start();

private:
    ProgramState m_state;
    QString m_libraryProblem;
    LibraryFolder m_folder;
    QtMessages m_messages;
    std::unique_ptr<MainWindow> m_mainWindow;
};
