/*
 * Starts a program without arguments and requires a valid process id.
 */
#include "platform/DetachedProgramStarter.h"

#include <QProcess>

bool DetachedProgramStarter::start(const QString &program) {
    qint64 pid = -1;
    return QProcess::startDetached(program, {}, QString(), &pid) && pid > 0;
}
