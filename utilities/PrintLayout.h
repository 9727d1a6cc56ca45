#pragma once

#include "platform/Printout.h"

#include <QDate>
#include <QHash>
#include <QStringList>

// The pages of the three printouts of the utility window, as pure functions of the files' lines.
namespace PrintLayout {

// The equation list, ten equations to a page, from the master list's lines and the records'
// lines by key (a master line's first four characters). A line whose key has no record of 13
// lines is printed with "(no record)" in the equation's place.
Printout equationList(const QStringList &masterLines, const QHash<QString, QStringList> &records, QDate date);

// The numbered table of "names.txt" (symbol line, then name line), thirty entries to a page.
Printout namesList(const QStringList &namesLines, QDate date);

// Two test lines, the second bold.
Printout printerTest();

} // namespace PrintLayout
