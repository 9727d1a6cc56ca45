#include "authoring/EditorSession.h"
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"
#include "library/ProgramState.h"
#include "platform/LibraryLock.h"
#include "platform/RandomSource.h"
#include "selftest/SelfTestSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "utilities/UtilitySession.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Programs sharing one library folder (a class on a network drive), each a process of its own.

namespace {
const QMap<QString, QByteArray> kLibrary{{"Synthesis.txt", "S1  hydrogen + oxygen ------> water\r\n"},
                                         {"Decomposition.txt", "D1  water ------> hydrogen + oxygen\r\n"},
                                         {"Replacement.txt", ""},
                                         {"Ionic.txt", ""},
                                         {"Organic.txt", ""},
                                         {"names.txt", "H2\r\nhydrogen\r\n"},
                                         {"inventory.txt", "S1  \r\n"}};

// Saves `count` equations A + B -> AB, each with a number, symbols and names of its own, with a
// short pause after each, as people at a class's computers would save.
QStringList saveEquations(const LibraryFolder &folder, int firstNumber, int count) {
    ProgramState state;
    RecordingMessages messages;
    EditorSession session(state, folder, messages);
    session.open();
    for (int i = 0; i < count; ++i) {
        const QString number = QString::number(firstNumber + i);
        EditorTyped typed = session.view().typed;
        typed.boxes = {"1", "A" + number, "1", "B" + number, "", "", "1", "AB" + number, "", "", "", ""};
        typed.names = {"a" + number, "b" + number, "", "ab" + number, "", ""};
        typed.number = number;
        session.setTyped(typed);
        session.saveEquation();
        QThread::msleep(2);
    }
    return messages.texts;
}

QStringList startSelfTests(const LibraryFolder &folder, int count) {
    QStringList problems;
    for (int i = 0; i < count; ++i) {
        ProgramState state;
        ClockSeededRandom random;
        SelfTestSession session(state, folder, random);
        session.open();
        const Status started = session.start();
        if (!started.ok())
            problems.append(started.error());
        QThread::msleep(2);
    }
    return problems;
}

// A process that holds the folder's lock until it is killed.
class LockHolder {
public:
    explicit LockHolder(const QString &folder) {
        int ready[2];
        QVERIFY(pipe(ready) == 0);
        m_pid = fork();
        if (m_pid == 0) {
            QLockFile lock(folder + u'/' + LibraryLock::kFileName);
            lock.lock();
            [[maybe_unused]] const ssize_t told = write(ready[1], "1", 1);
            for (;;)
                pause();
        }
        char byte = 0;
        QVERIFY(read(ready[0], &byte, 1) == 1);
        close(ready[0]);
        close(ready[1]);
    }
    ~LockHolder() { end(); }
    qint64 pid() const { return m_pid; }
    void end() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

int occurrences(const QStringList &lines, const QString &line) {
    return static_cast<int>(lines.count(line));
}
} // namespace

class SharedFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Two programs save many equations while a third starts Self Tests over and over: every
    // entry is in the names file, the inventory and the list exactly once, and the master list is
    // always whole.
    void concurrentSavesAndStartsLoseNothing() {
        const LibraryFixture library(kLibrary);
        constexpr int kEach = 40;
        const QList<std::function<QStringList()>> programs{
            [&] { return saveEquations(library.folder(), 100, kEach); },
            [&] { return saveEquations(library.folder(), 200, kEach); },
            [&] { return startSelfTests(library.folder(), kEach); }};
        QList<pid_t> running;
        QTemporaryDir reports;
        for (int i = 0; i < programs.size(); ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                QFile report(reports.filePath(QString::number(i)));
                if (report.open(QIODevice::WriteOnly))
                    report.write(programs[i]().join('\n').toUtf8());
                report.close();
                _exit(0);
            }
            running.append(pid);
        }
        for (const pid_t pid : running) {
            int status = 0;
            QCOMPARE(waitpid(pid, &status, 0), pid);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (int i = 0; i < programs.size(); ++i) {
            QFile report(reports.filePath(QString::number(i)));
            QVERIFY(report.open(QIODevice::ReadOnly));
            const QByteArray told = report.readAll();
            QVERIFY2(told.isEmpty(), told.constData());
        }

        const QStringList names = LineReader::allLines(QString::fromLatin1(library.read("names.txt")));
        const QStringList inventory =
            LineReader::allLines(QString::fromLatin1(library.read("inventory.txt")));
        const QStringList list = LineReader::allLines(QString::fromLatin1(library.read("Synthesis.txt")));
        QCOMPARE(names.size(), 2 + 2 * kEach * 6);
        QCOMPARE(inventory.size(), 1 + 2 * kEach);
        QCOMPARE(list.size(), 1 + 2 * kEach);
        for (int first : {100, 200})
            for (int i = 0; i < kEach; ++i) {
                const QString number = QString::number(first + i);
                const QString title =
                    "S" + number + "  a" + number + " + b" + number + " ------> ab" + number;
                QCOMPARE(occurrences(names, "A" + number), 1);
                QCOMPARE(occurrences(names, "a" + number), 1);
                QCOMPARE(occurrences(names, "ab" + number), 1);
                QCOMPARE(occurrences(list, title), 1);
                QCOMPARE(occurrences(inventory, EquationKey(title)), 1);
                QVERIFY(library.folder().exists(recordFileName(EquationKey(title))));
            }
        // Whatever moment the last Start saw, its master list is the five lists as they were then.
        const QStringList master = LineReader::allLines(QString::fromLatin1(library.read("Master.txt")));
        QVERIFY(master.size() >= 2);
        QCOMPARE(master.mid(0, master.size() - 1), list.mid(0, master.size() - 1));
        QCOMPARE(master.last(), QStringLiteral("D1  water ------> hydrogen + oxygen"));
        QCOMPARE(QDir(library.folder().dir()).entryList({"Quorvane.*"}), QStringList());
    }

    // While another program holds the lock, an operation waits a few seconds, then writes nothing
    // and says who holds the lock; once that program is gone, its lock is taken over.
    void heldLockStopsEveryWriterAndSaysWho_data() {
        QTest::addColumn<int>("writer");
        QTest::newRow("editor Save") << 0;
        QTest::newRow("Self Test Start") << 1;
        QTest::newRow("utility Find Duplicates") << 2;
    }
    void heldLockStopsEveryWriterAndSaysWho() {
        QFETCH(int, writer);
        const LibraryFixture library(kLibrary);
        QTemporaryDir data;
        const auto write = [&]() -> QStringList {
            if (writer == 0)
                return saveEquations(library.folder(), 100, 1);
            if (writer == 1)
                return startSelfTests(library.folder(), 1);
            RecordingMessages messages;
            UtilitySession(library.folder(), FixedDataFolder(data.path()), messages).findDuplicates();
            return messages.texts;
        };
        LockHolder holder(library.folder().dir());
        const QByteArray before = library.read("names.txt") + library.read("Synthesis.txt");

        QElapsedTimer waited;
        waited.start();
        const QStringList told = write();
        QVERIFY(waited.elapsed() >= LibraryLock::kWaitMs);
        QCOMPARE(told.size(), 1);
        for (const QString &who : {QString::number(holder.pid()), QSysInfo::machineHostName(),
                                   QStringLiteral("tst_shared_folder")})
            QVERIFY2(told[0].contains(who), qPrintable(told[0]));
        QVERIFY2(told[0].contains("nothing was written"), qPrintable(told[0]));
        QCOMPARE(library.read("names.txt") + library.read("Synthesis.txt"), before);
        QVERIFY(!library.folder().exists("Master.txt"));

        holder.end();
        QCOMPARE(write().filter("being changed"), QStringList());
    }
};

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "tst_shared_folder.moc"
