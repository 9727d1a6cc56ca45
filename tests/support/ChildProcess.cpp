#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {
const QChar kSeparator(0x1e);
} // namespace

ChildOutcome runInChild(const std::function<QStringList()> &work) {
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const QByteArray sent = work().join(kSeparator).toUtf8();
        for (qsizetype done = 0; done < sent.size();) {
            const ssize_t now =
                write(channel[1], sent.constData() + done, static_cast<size_t>(sent.size() - done));
            if (now <= 0)
                break;
            done += now;
        }
        _exit(0);
    }
    close(channel[1]);
    QByteArray received;
    char buffer[4096];
    for (ssize_t now; (now = read(channel[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, now);
    close(channel[0]);
    int status = 0;
    ChildOutcome outcome;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return outcome;
    outcome.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (!received.isEmpty())
        outcome.lines = QString::fromUtf8(received).split(kSeparator);
    return outcome;
}
