#pragma once

#include <QtGlobal>

// Whether a process of this computer with the id `pid` still runs. Unsure answers (a process the
// user may not look at) count as running, so that a lock it holds is never taken from it.
bool isProcessRunning(qint64 pid);
