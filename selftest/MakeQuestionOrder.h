#pragma once

#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/RandomSource.h"
#include "platform/Result.h"

// At most this many master-list lines take part in a test.
inline constexpr int kQuestionPool = 100;

// Reads "Master.txt" line by line into MasterKeys (the first four characters of each line) and
// draws QuestionOrder: a random permutation of the first min(lines, 100) line indexes, less the
// lines without a key. Draws are whole numbers below the pool size; a repeated draw is dropped,
// so no line is asked twice.
Status MakeQuestionOrder(ProgramState &state, const LibraryFolder &folder, RandomSource &random);
