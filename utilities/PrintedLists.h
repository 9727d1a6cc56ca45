#pragma once

#include "library/LibraryFolder.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

#include <functional>

// The work of the utility window's three print buttons: read the library, ask before a list
// printout, and send the pages to the default printer, or to a PDF file when no printer is
// installed. Every failure is said in a message.
class PrintedLists {
public:
    PrintedLists(const LibraryFolder &folder, Messages &messages, Printer &printer);

    void printEquations();
    void printNames();
    void printerTest();

private:
    // The questions before a list printout; true when the user wants it printed.
    bool confirmListPrintout();
    // Sends the printout to the default printer (after the questions when `askFirst`), or offers
    // a PDF file when there is no printer. A cancelled printout is no failure.
    void deliver(bool askFirst, const std::function<Printout()> &makePrintout);

    const LibraryFolder &m_folder;
    Messages &m_messages;
    Printer &m_printer;
};
