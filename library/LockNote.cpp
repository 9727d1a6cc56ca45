#include "library/LockNote.h"

#include "platform/ProcessLiveness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSysInfo>

QByteArray LockNote::ofThisProgram() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n';
}

LockNote LockNote::parsed(const QByteArray &text) {
    const QList<QByteArray> lines = text.split('\n');
    // Three lines are enough, as the time on the fourth is not used.
    if (lines.size() < 3)
        return {};
    bool number = false;
    const qint64 pid = lines[0].trimmed().toLongLong(&number);
    if (!number || pid <= 0)
        return {};
    return {pid, QString::fromUtf8(lines[1].trimmed()), QString::fromUtf8(lines[2].trimmed())};
}

bool LockNote::holderIsGone() const {
    return pid > 0 && computer == QSysInfo::machineHostName() && !isProcessRunning(pid);
}

QString LockNote::holder() const {
    if (pid <= 0)
        return QCoreApplication::translate("LockNote", "another program");
    return QCoreApplication::translate("LockNote", "%1 (process %2 on the computer \"%3\")")
        .arg(program.isEmpty() ? QCoreApplication::translate("LockNote", "a program") : program)
        .arg(pid)
        .arg(computer);
}
