#include "selftest/MakeQuestionOrder.h"

#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"

#include <algorithm>
#include <vector>

namespace {
// The lines that can be asked. A blank line (left by a blank line in a list file) names no
// equation, so it is never asked.
QList<int> askableLines(const QStringList &keys, const QList<MasterLines> &drawFrom) {
    QList<int> lines;
    for (const MasterLines &run : drawFrom) {
        const int end = std::min<int>(run.first + run.count, keys.size());
        for (int line = std::max(0, run.first); line < end; ++line)
            if (!keys[line].trimmed().isEmpty())
                lines.append(line);
    }
    return lines;
}

// Fills the table in draw order: each new number takes the first free entry.
QList<int> drawPermutation(int poolSize, RandomSource &random) {
    QList<int> order;
    order.reserve(poolSize);
    std::vector<bool> drawn(static_cast<std::size_t>(poolSize), false);
    while (order.size() < poolSize) {
        const int number = std::min(poolSize - 1, static_cast<int>(poolSize * random.next()));
        if (drawn[static_cast<std::size_t>(number)])
            continue;
        drawn[static_cast<std::size_t>(number)] = true;
        order.append(number);
    }
    return order;
}
} // namespace

Status MakeQuestionOrder(ProgramState &state, const LibraryFolder &folder, RandomSource &random,
                         const QList<MasterLines> &drawFrom) {
    const Result<QString> master = folder.readText(kMasterListFile);
    if (!master.ok())
        return Status::failure(master.error());
    state.MasterKeys.clear();
    for (const QString &line : LineReader::allLines(master.value()))
        state.MasterKeys.append(EquationKey(line));
    const QList<int> askable = askableLines(state.MasterKeys, drawFrom);
    random.seedFromClock();
    state.QuestionOrder.clear();
    for (int drawn : drawPermutation(static_cast<int>(askable.size()), random))
        state.QuestionOrder.append(askable[drawn]);
    return Status::success();
}
