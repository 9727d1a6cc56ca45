#pragma once

#include "platform/Printout.h"

#include <QStringList>

// A page as a line printer with equal columns would show it: each piece after blanks up to its
// column, one string per line.
QStringList pageLines(const PrintPage &page);
