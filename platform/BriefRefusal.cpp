/*
 * Checks the deadline only after a failed try, so the step runs at least once.
 */
#include "platform/BriefRefusal.h"

#include <QDeadlineTimer>
#include <QThread>

bool BriefRefusal::retried(const std::function<bool()> &step) {
    const QDeadlineTimer deadline(kRetryMs);
    while (!step()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kPauseMs);
    }
    return true;
}
