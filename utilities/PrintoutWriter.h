#pragma once

#include "platform/Printout.h"

// Builds a printout the way a line printer takes text: printed text continues where the last
// text ended, a column stop moves to a character column (to the next line when the line has
// already passed it), and ending a job closes the page.
class PrintoutWriter {
public:
    PrintoutWriter(const QString &title, const QString &face, int points);

    void setBold(bool bold) { m_bold = bold; }
    void tab(int column);
    void print(const QString &text);
    void endLine();
    void emptyLines(int count);
    void endJob();

    // The printout with every job ended so far.
    const Printout &printout() const { return m_printout; }

private:
    Printout m_printout;
    PrintPage m_page;
    PrintLine m_line;
    bool m_bold = false;
    int m_stop = 0; // the column a tab asked for, 0 when text continues where it stands
};
