#pragma once

#include "library/EquationRecord.h"

#include <QChar>
#include <QString>

#include <array>

// An EquationTitle's first four characters are its EquationKey, which names the record file.
QString EquationKey(const QString &title);
QString recordFileName(const QString &key);

// Builds the title saved for an equation: type letter, the equation number as typed, two
// blanks, then the names of the used slots joined by " + " and the arrow " ------> ".
QString EquationTitle(QChar typeLetter, const QString &equationNumber, const EquationRecord &equation,
                      const std::array<QString, EquationRecord::kSlots> &names);
