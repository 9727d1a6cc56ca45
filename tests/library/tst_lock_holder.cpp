#include "library/LibraryLock.h"
#include "platform/ProcessLiveness.h"
#include "tests/support/LibraryFixture.h"

#include <QtTest>

// A library lock whose holder has ended is free at once on the computer it ran on: the system
// says the process is gone (on Windows OpenProcess and its exit code, elsewhere kill(pid, 0)).
class LockHolderTest : public QObject {
    Q_OBJECT

    // The id of a process of this computer that ran and has ended: a copy of this test that only
    // lists its test functions.
    static qint64 endedProcess() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
        const qint64 pid = child.waitForStarted() ? child.processId() : 0;
        child.waitForFinished();
        return child.exitStatus() == QProcess::NormalExit ? pid : 0;
    }

private slots:
    void runningAndEndedProcesses() {
        QVERIFY(isProcessRunning(QCoreApplication::applicationPid()));
        const qint64 ended = endedProcess();
        QVERIFY(ended > 0);
        QVERIFY(!isProcessRunning(ended));
    }

    // A lock that names a running holder would make the lock wait and then refuse.
    void lockOfAnEndedProgramIsTakenAtOnce() {
        const qint64 ended = endedProcess();
        QVERIFY(ended > 0);
        LibraryFixture library;
        QVERIFY(QDir().mkpath(library.path(LibraryLock::kFileName)));
        library.write(LibraryLock::kFileName + QStringLiteral("/holder.txt"),
                      QByteArray::number(ended) + "\nQuorvane\n" + QSysInfo::machineHostName().toUtf8() +
                          "\n" + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + "\n");
        {
            const LibraryLock lock(library.folder());
            QVERIFY2(lock.status().ok(), qPrintable(lock.status().error()));
        }
        QVERIFY(!QFileInfo::exists(library.path(LibraryLock::kFileName)));
    }
};

QTEST_GUILESS_MAIN(LockHolderTest)
#include "tst_lock_holder.moc"
