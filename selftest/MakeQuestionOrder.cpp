#include "selftest/MakeQuestionOrder.h"

#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"

#include <algorithm>

namespace {
// Fills the table in draw order: each new number takes the first free entry.
QList<int> drawPermutation(int poolSize, RandomSource &random) {
    QList<int> order;
    order.reserve(poolSize);
    while (order.size() < poolSize) {
        const int drawn = static_cast<int>(poolSize * random.next());
        if (!order.contains(drawn))
            order.append(drawn);
    }
    return order;
}
} // namespace

Status MakeQuestionOrder(ProgramState &state, const LibraryFolder &folder, RandomSource &random) {
    const Result<QString> master = folder.readText(kMasterListFile);
    if (!master.ok())
        return Status::failure(master.error());
    state.MasterKeys.clear();
    for (const QString &line : LineReader::allLines(master.value()))
        state.MasterKeys.append(EquationKey(line));
    random.seedFromClock();
    state.QuestionOrder = drawPermutation(std::min<int>(kQuestionPool, state.MasterKeys.size()), random);
    // A blank line (left by a blank line in a list file) names no equation, so it is never asked.
    state.QuestionOrder.removeIf(
        [&keys = state.MasterKeys](int line) { return keys[line].trimmed().isEmpty(); });
    return Status::success();
}
