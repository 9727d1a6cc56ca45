#pragma once

#include "platform/Result.h"

#include <QString>

// Every box the author tools write from ends up as one field of a library text file: a line of
// a names file, a record or a list, which is Windows-1252 and read field by field (a comma ends a
// field, a double quote edges one). The text as it is to be written, or why it cannot be: the
// message names the box (`box` starts it, as "The box for name 2") and the first character that
// the file could not keep, and says what to type instead.
//
// Line ends at the very end are taken out: a cell copied from a spreadsheet brings one, and
// nobody means it as part of the text. A line end anywhere else is refused.
Result<QString> CheckTypedField(const QString &box, const QString &text);
