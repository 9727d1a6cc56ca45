#pragma once

#include "chemistry/EquationRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The values that live as long as the program and that windows share. The application owns the
// one instance and hands it to every window.
struct ProgramState {
    QString CurrentListFile;
    EquationRecord CurrentEquation;
    QString FigureFile;

    // Self Test: questions in the test, the question on the board (from 1), the drawn order
    // (QuestionOrder[q - 1] is the master-list line asked as question q) and the master-list keys.
    int QuestionCount = 5;
    int QuestionNumber = 0;
    QList<int> QuestionOrder;
    QStringList MasterKeys;
};
