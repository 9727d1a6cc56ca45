#pragma once

#include "app/MainWindow.h"
#include "library/ProgramState.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

#include <QString>
#include <QTemporaryDir>

class ChildWindow;
class LibraryFolder;

// The main window on a library folder, as the program shows it, for measuring clicks. Messages
// are recorded, not shown, and every question is answered yes; any warning is a failure of the
// run and is printed once. The utility window keeps its data folder in a temporary folder and
// prints to a printer that takes the pages and keeps nothing.
class BenchWindows {
public:
    explicit BenchWindows(const LibraryFolder &folder);

    // Handles what is pending, repaints included, as the event loop would before the next click.
    static void settle();
    // Waits until every report box holds all its text: a long report arrives in pieces between
    // events, after the click that made it.
    void finishReports();
    ChildWindow *open(const QString &windowName);
    void close(const QString &windowName);
    // Clicks the named control of an open window (a button, an option) as a mouse does: it takes
    // the focus, then acts.
    void click(const QString &windowName, const QString &control);

    const LibraryFolder &folder() const { return m_folder; }
    QString dataFolder() const { return m_data.path(); }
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

    class NullPrinter : public Printer {
    public:
        bool hasDefaultPrinter() const override { return true; }
        Status print(const Printout &) override { return Status::success(); }
        QString choosePdfFile(const QString &) override { return {}; }
        Status printToPdf(const Printout &, const QString &) override { return Status::success(); }
    };

    const LibraryFolder &m_folder;
    QTemporaryDir m_data;
    NullPrinter m_printer;
    ProgramState m_state;
    Recorder m_messages;
    MainWindow m_main;
};
