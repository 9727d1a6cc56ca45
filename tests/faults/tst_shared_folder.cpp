#include "library/LibraryLock.h"
#include "tests/support/ClassroomWriters.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "utilities/UtilitySession.h"

#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Programs sharing one library folder (a class on a network drive), each a process of its own.

namespace {
using namespace ClassroomWriters;

// Which program holds the lock: this version, or an older one that kept a QLockFile.
enum class Holder { ThisVersion, OlderVersion };

// A process that holds the folder's lock until it is killed.
class LockHolder {
public:
    // Returns once the child has the lock: the child writes a byte to the pipe after locking, and
    // the parent blocks in read() until it arrives.
    LockHolder(const QString &folder, Holder holder) {
        int ready[2];
        QVERIFY(pipe(ready) == 0);
        m_pid = fork();
        if (m_pid == 0) {
            if (holder == Holder::ThisVersion) {
                // signalAndWait() does not return, so this lock is not released by its destructor.
                // When the child is killed the lock stays on disk, as after a crash.
                const LibraryLock lock{LibraryFolder(folder)};
                signalAndWait(ready[1]);
            }
            QLockFile lock(folder + u'/' + LibraryLock::kFileName);
            lock.lock();
            signalAndWait(ready[1]);
        }
        char byte = 0;
        QVERIFY(read(ready[0], &byte, 1) == 1);
        close(ready[0]);
        close(ready[1]);
    }
    ~LockHolder() { end(); }
    qint64 pid() const { return m_pid; }
    // May be called more than once, since the destructor calls it again after a test has. The
    // guard matters: kill() with 0 or -1 would signal a whole group of processes and not one
    // child.
    void end() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        // Reaping the child frees its process id; until then a check of that id would still find a
        // process.
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    // Loops because pause() returns after a handled signal, and the child must not run on into the
    // parent's tests.
    [[noreturn]] static void signalAndWait(int ready) {
        [[maybe_unused]] const ssize_t told = write(ready, "1", 1);
        for (;;)
            pause();
    }

    pid_t m_pid = 0;
};

// The process id of a program that has ended.
qint64 endedProcess() {
    // The child ends at once and is reaped, so its id is one that was just in use and now belongs
    // to no running program.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A lock's note, or an older version's lock file, as that program wrote it.
QByteArray note(qint64 pid, const QString &computer) {
    // Process id, program, computer and time, a line each: note(1, "room-3") begins with 1,
    // quorvane, room-3. The time is the same in all notes; a test sets a lock's age with
    // makeOld().
    return QByteArray::number(pid) + "\nquorvane\n" + computer.toUtf8() + "\n2026-12-16T08:00:00.000Z\n";
}

// Moves access and modification time back by 60 seconds. With AT_SYMLINK_NOFOLLOW a link is aged
// itself, not what it leads to.
void makeOld(const QString &path) {
    const timespec minuteAgo{time(nullptr) - 60, 0};
    const timespec times[2]{minuteAgo, minuteAgo};
    QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

// Runs each program in a process of its own, all at once; what they said, one text a line.
QStringList runSideBySide(const QList<std::function<QStringList()>> &programs) {
    QList<pid_t> running;
    QTemporaryDir reports;
    for (int i = 0; i < programs.size(); ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            QFile report(reports.filePath(QString::number(i)));
            if (report.open(QIODevice::WriteOnly))
                report.write(programs[i]().filter(QRegularExpression(".")).join('\n').toUtf8());
            report.close();
            _exit(0);
        }
        running.append(pid);
    }
    QStringList told;
    for (const pid_t pid : running) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            told.append(QStringLiteral("process %1 failed").arg(pid));
    }
    for (int i = 0; i < programs.size(); ++i) {
        QFile report(reports.filePath(QString::number(i)));
        if (!report.open(QIODevice::ReadOnly))
            told.append(QStringLiteral("no report from program %1").arg(i));
        else if (const QByteArray said = report.readAll(); !said.isEmpty())
            told.append(QString::fromUtf8(said));
    }
    return told;
}
} // namespace

// Both types are columns of data tables, so QVariant has to know them.
Q_DECLARE_METATYPE(Holder)
Q_DECLARE_METATYPE(std::function<void(const QString &)>)

class SharedFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Two programs save many equations while a third starts Self Tests over and over: every
    // entry is in the names file, the inventory and the list exactly once, and the master list is
    // always whole.
    void concurrentSavesAndStartsLoseNothing() {
        const LibraryFixture library(ClassroomWriters::library());
        constexpr int kEach = 40;
        const QList<std::function<QStringList()>> programs{
            [&] { return saveEquations(library.folder(), 100, kEach); },
            [&] { return saveEquations(library.folder(), 200, kEach); },
            [&] { return startSelfTests(library.folder(), kEach); }};
        const QStringList told = runSideBySide(programs);
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));

        QList<int> saved;
        for (int first : {100, 200})
            for (int i = 0; i < kEach; ++i)
                saved.append(first + i);
        checkFolder(library.folder(), saved, {});
    }

    // Three programs finishing tests at once add every line to one results record, whole.
    void concurrentTestsKeepEveryResult() {
        const QTemporaryDir folder;
        constexpr int kEach = 30;
        const QStringList names{"Ann", "Bob", "Cy"};
        QList<std::function<QStringList()>> programs;
        for (const QString &name : names)
            programs.append([&, name] { return keepResults(folder.path(), name, kEach); });
        const QStringList told = runSideBySide(programs);
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        checkResults(folder.path(), names, kEach);
    }

    // While another program holds the lock, an operation waits a few seconds, then writes nothing
    // and says who holds the lock; once that program is gone, its lock is taken over. An older
    // version's lock file is waited on and taken over alike.
    void heldLockStopsEveryWriterAndSaysWho_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<Holder>("holder");
        QTest::newRow("editor Save") << 0 << Holder::ThisVersion;
        QTest::newRow("Self Test Start") << 1 << Holder::ThisVersion;
        QTest::newRow("utility Find Duplicates") << 2 << Holder::ThisVersion;
        QTest::newRow("editor Save, an older version holding") << 0 << Holder::OlderVersion;
    }
    void heldLockStopsEveryWriterAndSaysWho() {
        QFETCH(int, writer);
        QFETCH(Holder, holder);
        const LibraryFixture library(ClassroomWriters::library());
        QTemporaryDir data;
        // Runs the writer chosen by the data row and returns the messages it gave.
        const auto write = [&]() -> QStringList {
            if (writer == 0)
                return saveEquations(library.folder(), 100, 1);
            if (writer == 1)
                return startSelfTests(library.folder(), 1);
            RecordingMessages messages;
            UtilitySession(library.folder(), FixedDataFolder(data.path()), messages).findDuplicates();
            return messages.texts;
        };
        LockHolder holding(library.folder().dir(), holder);
        const QByteArray before = library.read("names.txt") + library.read("Synthesis.txt");

        QElapsedTimer waited;
        waited.start();
        const QStringList told = write();
        // The writer must have waited its full time before giving up, not failed at the first try.
        QVERIFY(waited.elapsed() >= LibraryLock::kWaitMs);
        QCOMPARE(told.size(), 1);
        // The holder is a fork of this test program, so the program named in the message is the
        // test itself.
        for (const QString &who : {QString::number(holding.pid()), QSysInfo::machineHostName(),
                                   QStringLiteral("tst_shared_folder")})
            QVERIFY2(told[0].contains(who), qPrintable(told[0]));
        QVERIFY2(told[0].contains("nothing was written"), qPrintable(told[0]));
        QCOMPARE(library.read("names.txt") + library.read("Synthesis.txt"), before);
        QVERIFY(!library.folder().exists("Master.txt"));

        holding.end();
        // The killed holder left its lock behind, and this second try has to take it over. Only
        // messages about a held lock count here; a writer may have others to give.
        QCOMPARE(write().filter("being changed"), QStringList());
        QCOMPARE(QDir(library.folder().dir()).entryList({"Quorvane.*"}), QStringList());
    }

    // What lies where the lock goes and plainly is no live lock is cleared at once, and the Save
    // is done; a lock that looks live is waited on; what cannot be cleared is named, with what to
    // do, and kept.
    void leftoverLockIsClearedOrNamed_data() {
        QTest::addColumn<std::function<void(const QString &)>>("leave");
        QTest::addColumn<QString>("told"); // empty: the Save is done at once and the leftover is gone
        const QString lock = LibraryLock::kFileName;
        const auto put = [](const QString &path, const QByteArray &content) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        // These functions run later, in the test itself, so they capture lock and put by value;
        // both are gone once this function returns.
        QTest::newRow("empty folder, a minute old") << std::function([=](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(lock));
            makeOld(folder + '/' + lock);
        }) << QString();
        QTest::newRow("lock of an ended program on this computer")
            << std::function([=](const QString &folder) {
                   QVERIFY(QDir(folder).mkdir(lock));
                   // The note is fresh, so age cannot clear this lock; what does is that its
                   // process has ended, which can be checked on the same computer.
                   put(folder + '/' + lock + "/holder.txt",
                       note(endedProcess(), QSysInfo::machineHostName()));
               })
            << QString();
        QTest::newRow("lock of another computer, a minute old") << std::function([=](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(lock));
            // Process 1 also exists on this computer, so the id means nothing without the
            // computer's name. From here a foreign lock can be judged by age alone.
            put(folder + '/' + lock + "/holder.txt", note(1, "room-3"));
            makeOld(folder + '/' + lock + "/holder.txt");
        }) << QString();
        QTest::newRow("lock of another computer, just taken") << std::function([=](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(lock));
            // The same note as in the row before, but without makeOld(): the file's own time
            // decides, not the time written in the note.
            put(folder + '/' + lock + "/holder.txt", note(1, "room-3"));
        }) << "being changed by quorvane (process 1 on the computer \"room-3\"), so nothing was written";
        QTest::newRow("older version's lock file of an ended program")
            << std::function([=](const QString &folder) {
                   put(folder + '/' + lock, note(endedProcess(), QSysInfo::machineHostName()));
               })
            << QString();
        QTest::newRow("older version's lock file and its .rmlock, a minute old")
            << std::function([=](const QString &folder) {
                   put(folder + '/' + lock, note(1, "room-3"));
                   // QLockFile puts a .rmlock beside its lock while removing a stale one. Both
                   // have to go, since the test accepts no Quorvane.* entry afterwards.
                   put(folder + '/' + lock + ".rmlock", note(1, "room-3"));
                   makeOld(folder + '/' + lock);
                   makeOld(folder + '/' + lock + ".rmlock");
               })
            << QString();
        QTest::newRow("dangling link") << std::function([=](const QString &folder) {
            // An existence check follows the link and finds nothing, while making a folder of that
            // name fails because the link is there.
            QVERIFY(QFile::link(folder + "/nowhere", folder + '/' + lock));
        }) << QString();
        QTest::newRow("link to the library folder") << std::function([=](const QString &folder) {
            // Clearing must remove the link itself and not follow it into the library's own files.
            QVERIFY(QFile::link(folder, folder + '/' + lock));
        }) << QString();
        QTest::newRow("someone's folder, a minute old")
            << std::function([=](const QString &folder) {
                   QVERIFY(QDir(folder).mkdir(lock));
                   // Old enough to be cleared, but it holds a file that is not the lock's, so it
                   // has to stay.
                   put(folder + '/' + lock + "/letter.txt", "kept");
                   makeOld(folder + '/' + lock);
               })
            << "holds a folder \"Quorvane.lock\" with other files in it, where this program keeps its lock. "
               "Move that folder out of there and try again.";
    }
    void leftoverLockIsClearedOrNamed() {
        QFETCH(std::function<void(const QString &)>, leave);
        QFETCH(QString, told);
        const LibraryFixture library(ClassroomWriters::library());
        const QDir folder(library.folder().dir());
        leave(folder.path());
        // Taken after the leftover is in place, so that it can be shown to be kept. QDir::System
        // makes the list include dangling links.
        const QStringList left = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QMap<QString, QByteArray> before;
        for (const QString &name : ClassroomWriters::library().keys())
            before.insert(name, library.read(name));

        QElapsedTimer waited;
        waited.start();
        const QStringList said = saveEquations(library.folder(), 100, 1);
        if (told.isEmpty()) {
            QCOMPARE(said, QStringList{QString()});
            // Finishing sooner than the waiting time shows that the leftover was cleared at once
            // and not waited on.
            QVERIFY(waited.elapsed() < LibraryLock::kWaitMs);
            QCOMPARE(folder.entryList({"Quorvane.*"}, QDir::AllEntries | QDir::System), QStringList());
            checkFolder(library.folder(), {100}, {});
        } else {
            QVERIFY2(said[0].contains(told), qPrintable(said[0]));
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), left);
            // A refused Save must leave each library file byte for byte as it was.
            for (auto file = before.cbegin(); file != before.cend(); ++file)
                QCOMPARE(library.read(file.key()), file.value());
        }
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(SharedFolderTest)
#include "tst_shared_folder.moc"
