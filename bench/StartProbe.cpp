/*
 * Prints one labelled line with the process's resident memory at each of two moments of the start.
 * The launching program times the arrival of the first line, so it must leave at once.
 */
#include "bench/StartProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {
long residentKibibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line holds a label, padding, a number and a unit; trimming first makes the number the
    // first piece.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void say(const char *what) {
    std::printf("%s %ld\n", what, residentKibibytes());
    // Standard output to a pipe is buffered in blocks, so without the flush the line would wait
    // until exit.
    std::fflush(stdout);
}
} // namespace

void reportShown(QWidget &window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The first frame is painted while the events that the exposure posted are handled.
    QCoreApplication::processEvents();
    say("shown");
}

void reportEveryWindowOpen() {
    QCoreApplication::processEvents();
    say("every window");
}
