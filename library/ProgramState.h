#pragma once

#include "library/EquationRecord.h"

#include <QString>

// The values that live as long as the program and that windows share. The application owns the
// one instance and hands it to every window.
struct ProgramState {
    QString CurrentListFile;
    EquationRecord CurrentEquation;
    QString FigureFile;
};
