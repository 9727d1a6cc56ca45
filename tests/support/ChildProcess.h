#pragma once

#include <QStringList>

#include <functional>

// How a forked child ended and the lines it handed back.
struct ChildOutcome {
    bool exitedNormally = false;
    int signal = 0; // the signal that ended it, 0 when it exited
    QStringList lines;
};

// Runs `work` in a forked copy of this process, for faults that must not touch the test itself
// (a kill, a file size limit). The child sends back the lines `work` returns and then exits
// without running any destructor, so the parent's temporary folders stay as they are.
ChildOutcome runInChild(const std::function<QStringList()> &work);
