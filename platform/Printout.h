#pragma once

#include <QList>
#include <QString>

// Text that starts at a character column, counted from 1 at the left edge of the printable area.
struct PrintPiece {
    int column = 1;
    QString text;
};

// One printed line, its pieces left to right; an empty line has none.
struct PrintLine {
    QList<PrintPiece> pieces;
    bool bold = false;
};

// A printout of the names file has a hundred thousand lines: their lists grow by copying bytes.
Q_DECLARE_TYPEINFO(PrintPiece, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(PrintLine, Q_RELOCATABLE_TYPE);

using PrintPage = QList<PrintLine>;

// What goes to a line printer: one font for the whole printout, and pages of which each is a
// print job of its own. The title names the printout in messages and in the printer's queue.
struct Printout {
    QString title;
    QString face;
    int points = 10;
    QList<PrintPage> pages;
};
