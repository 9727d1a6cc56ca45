#pragma once

#include "app/MainWindow.h"
#include "library/ProgramState.h"
#include "platform/Messages.h"

#include <QString>

class ChildWindow;
class LibraryFolder;

// The main window on a library folder, as the program shows it, for measuring clicks. Messages
// are recorded, not shown; any warning is a failure of the run and is printed once.
class BenchWindows {
public:
    explicit BenchWindows(const LibraryFolder &folder);

    // Handles what is pending, repaints included, as the event loop would before the next click.
    static void settle();
    ChildWindow *open(const QString &windowName);
    void close(const QString &windowName);
    // Clicks the named control of an open window (a button, an option).
    void click(const QString &windowName, const QString &control);

    const LibraryFolder &folder() const { return m_folder; }
    ProgramState &state() { return m_state; }
    MainWindow &main() { return m_main; }
    int warnings() const { return m_messages.warnings; }

private:
    class Recorder : public Messages {
    public:
        void message(const QString &text, const QString &title, Icon icon) override;
        bool ask(const QString &, const QString &, Icon) override { return true; }
        int warnings = 0;
    };

    const LibraryFolder &m_folder;
    ProgramState m_state;
    Recorder m_messages;
    MainWindow m_main;
};
