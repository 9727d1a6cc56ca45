#pragma once

#include "chemistry/EquationRecord.h"
#include "platform/Result.h"

#include <QChar>
#include <QString>

#include <array>

// An EquationTitle's first four characters are its EquationKey, which names the record file.
QString EquationKey(const QString &title);
QString recordFileName(const QString &key);
// The record file that a new title's key would name. Refused, with a message that says why, when
// it would be no valid file name on Linux and on Windows: an equation number (or, after a short
// number, the start of the first name) with a separator, a drive colon, a wildcard or a device name.
Result<QString> checkedRecordFileName(const QString &title);

// Builds the title saved for an equation: type letter, the equation number as typed, two
// blanks, then the names of the used slots joined by " + " and the arrow " ------> ".
QString EquationTitle(QChar typeLetter, const QString &equationNumber, const EquationRecord &equation,
                      const std::array<QString, EquationRecord::kSlots> &names);
