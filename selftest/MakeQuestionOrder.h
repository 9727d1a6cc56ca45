#pragma once

#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/RandomSource.h"
#include "platform/Result.h"

#include <QList>

// A run of master-list lines, `first` counted from 0: the lines that one list file gave.
struct MasterLines {
    int first = 0;
    int count = 0;
};

// Reads "Master.txt" line by line into MasterKeys (the first four characters of each line) and
// draws QuestionOrder: a random permutation of the lines of `drawFrom` that hold a key. Each draw
// is a whole number below the number of such lines; a repeated draw is dropped, so no line is
// asked twice.
Status MakeQuestionOrder(ProgramState &state, const LibraryFolder &folder, RandomSource &random,
                         const QList<MasterLines> &drawFrom);
