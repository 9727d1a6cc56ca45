#include "library/LibraryLocation.h"
#include "library/LibraryLock.h"
#include "tests/support/ChildProcess.h"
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
    LockHolder(const QString &folder, Holder holder) {
        int ready[2];
        QVERIFY(pipe(ready) == 0);
        m_pid = fork();
        if (m_pid == 0) {
            if (holder == Holder::ThisVersion) {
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
    void end() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    [[noreturn]] static void signalAndWait(int ready) {
        [[maybe_unused]] const ssize_t told = write(ready, "1", 1);
        for (;;)
            pause();
    }

    pid_t m_pid = 0;
};

// The process id of a program that has ended.
qint64 endedProcess() {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A lock's note, or an older version's lock file, as that program wrote it.
QByteArray note(qint64 pid, const QString &computer) {
    return QByteArray::number(pid) + "\nquorvane\n" + computer.toUtf8() + "\n2026-12-16T08:00:00.000Z\n";
}

// Runs each program in a process of its own, all released at the same moment, and gives what each
// said that was not empty.
QStringList runSideBySide(const QList<std::function<QStringList()>> &programs) {
    int start[2];
    if (pipe(start) != 0)
        return {"no pipe"};
    QList<pid_t> running;
    QTemporaryDir reports;
    for (int i = 0; i < programs.size(); ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(start[1]);
            char byte = 0;
            [[maybe_unused]] const ssize_t released = read(start[0], &byte, 1);
            QFile report(reports.filePath(QString::number(i)));
            if (report.open(QIODevice::WriteOnly))
                report.write(programs[i]().filter(QRegularExpression(".")).join('\n').toUtf8());
            report.close();
            _exit(0);
        }
        running.append(pid);
    }
    close(start[0]);
    close(start[1]); // every child reads the end of the pipe at once
    QStringList told;
    for (const pid_t pid : running) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            told.append("a program did not end normally");
    }
    for (int i = 0; i < programs.size(); ++i) {
        QFile report(reports.filePath(QString::number(i)));
        if (!report.open(QIODevice::ReadOnly))
            told.append("no report");
        else if (const QByteArray text = report.readAll(); !text.isEmpty())
            told.append(QString::fromUtf8(text));
    }
    return told;
}

// One writer program, as another computer runs it: its clock set `clockOffset` away from this
// one's (libfaketime) while the folder's file times stay the server's.
struct SkewedWriter {
    QString clockOffset; // "+40s", "-90s"; empty for this computer's clock
    int first = 0;
    int count = 0;
};

// Starts the writers at once and waits for them; the numbers saved and what the others said.
QStringList runSkewedWriters(const QString &folder, const QList<SkewedWriter> &writers, QList<int> &saved) {
    QList<std::shared_ptr<QProcess>> running;
    for (const SkewedWriter &writer : writers) {
        auto process = std::make_shared<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList arguments{folder, "saves", QString::number(writer.first),
                                    QString::number(writer.count)};
        // libfaketime is loaded before everything else, the sanitizers' runtime too, which it lets be.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        process->setProcessEnvironment(environment);
        if (writer.clockOffset.isEmpty())
            process->start(QStringLiteral(SHARE_WRITER), arguments);
        else
            process->start("faketime",
                           QStringList{"-f", writer.clockOffset, QStringLiteral(SHARE_WRITER)} + arguments);
        running.append(process);
    }
    QStringList told;
    for (const auto &process : running) {
        if (!process->waitForFinished(60000) || process->exitCode() != 0) {
            told.append("a writer did not end: " + process->errorString());
            continue;
        }
        for (const QString &line :
             QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf('\t');
            if (tab + 1 == line.size())
                saved.append(line.left(tab).toInt());
            else
                told.append(line);
        }
    }
    return told;
}

void makeOld(const QString &path) {
    const timespec minuteAgo{time(nullptr) - 60, 0};
    const timespec times[2]{minuteAgo, minuteAgo};
    QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

} // namespace

Q_DECLARE_METATYPE(Holder)
Q_DECLARE_METATYPE(QList<SkewedWriter>)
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

    // A lock left behind by a program that was stopped, and six programs that find it at the same
    // moment and clear it together: exactly one holds the lock at a time, so every Save is done
    // once, and nothing of a lock or a cleared one is left.
    void sixWritersClearALeftLockTogether_data() {
        QTest::addColumn<std::function<void(const QString &)>>("leave");
        QTest::newRow("left by this version")
            << std::function([](const QString &folder) { LockHolder(folder, Holder::ThisVersion).end(); });
        QTest::newRow("left by a version with a lock file")
            << std::function([](const QString &folder) { LockHolder(folder, Holder::OlderVersion).end(); });
        QTest::newRow("left by a version with holder.txt") << std::function([](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(LibraryLock::kFileName));
            QFile file(folder + '/' + LibraryLock::kFileName + "/holder.txt");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(note(endedProcess(), QSysInfo::machineHostName()));
        });
    }
    void sixWritersClearALeftLockTogether() {
        QFETCH(std::function<void(const QString &)>, leave);
        // The writers meet at the cleared lock once a round; a few rounds make a missed race rare.
        constexpr int kRounds = 3;
        constexpr int kWriters = 6;
        constexpr int kEach = 3;
        for (int round = 0; round < kRounds && !QTest::currentTestFailed(); ++round) {
            const LibraryFixture library(ClassroomWriters::library());
            leave(library.folder().dir());
            QVERIFY(QFileInfo::exists(library.path(LibraryLock::kFileName)));
            QList<std::function<QStringList()>> writers;
            QList<int> saved;
            for (int writer = 0; writer < kWriters; ++writer) {
                const int first = 100 + writer * kEach;
                writers.append([&, first] { return saveEquations(library.folder(), first, kEach); });
                for (int i = 0; i < kEach; ++i)
                    saved.append(first + i);
            }
            QCOMPARE(runSideBySide(writers), QStringList());
            checkFolder(library.folder(), saved, {});
        }
    }

    // Computers whose clocks are wrong: one far ahead never takes a lock that is held, one far behind
    // is not kept waiting by a lock left long ago, and all of them saving at once lose nothing.
    void wrongClocksNeitherBreakNorKeepALock_data() {
        QTest::addColumn<QString>("left"); // the lock's note: "fresh" or "old", of another computer
        QTest::addColumn<QList<SkewedWriter>>("writers");
        QTest::addColumn<bool>("done");
        QTest::newRow("clock 40 s ahead, lock just taken")
            << "fresh" << QList<SkewedWriter>{{"+40s", 100, 1}} << false;
        QTest::newRow("clock 90 s behind, lock left a minute ago")
            << "old" << QList<SkewedWriter>{{"-90s", 100, 1}} << true;
        QTest::newRow("clock 40 s ahead, lock left a minute ago")
            << "old" << QList<SkewedWriter>{{"+40s", 100, 1}} << true;
        QTest::newRow("three clocks saving at once")
            << QString() << QList<SkewedWriter>{{"+40s", 100, 15}, {"", 200, 15}, {"-90s", 300, 15}} << true;
    }
    void wrongClocksNeitherBreakNorKeepALock() {
        QFETCH(QString, left);
        QFETCH(QList<SkewedWriter>, writers);
        QFETCH(bool, done);
        QVERIFY2(!QStandardPaths::findExecutable("faketime").isEmpty(), "faketime is not installed");
        const LibraryFixture library(ClassroomWriters::library());
        const QString lock = library.path(LibraryLock::kFileName);
        if (!left.isEmpty()) {
            QVERIFY(QDir().mkdir(lock));
            QFile note(lock + "/holder.txt");
            QVERIFY(note.open(QIODevice::WriteOnly) && note.write(::note(1, "room-3")) > 0);
            note.close();
            if (left == "old")
                makeOld(note.fileName());
        }
        QList<int> saved;
        const QStringList told = runSkewedWriters(library.folder().dir(), writers, saved);
        QList<int> all;
        for (const SkewedWriter &writer : writers)
            for (int i = 0; i < writer.count; ++i)
                all.append(writer.first + i);
        if (done) {
            QCOMPARE(told, QStringList());
            checkFolder(library.folder(), all, {});
        } else {
            QCOMPARE(told.size(), 1);
            QVERIFY2(told[0].contains("is being changed by quorvane (process 1 on the computer \"room-3\")"),
                     qPrintable(told[0]));
            QVERIFY(QFileInfo::exists(lock + "/holder.txt"));
            QCOMPARE(library.read("Synthesis.txt"), ClassroomWriters::library().value("Synthesis.txt"));
            QCOMPARE(QDir(library.folder().dir()).entryList({"Quorvane.*"}, QDir::AllEntries | QDir::System),
                     QStringList{LibraryLock::kFileName});
        }
    }

    // A class's share that lets the program read but not write: the program keeps to it, and the
    // first Save says that nothing can be saved there. Root may write anywhere, so the program
    // runs as an ordinary user (nobody) when the test runs as root.
    void readOnlySharedFolderSaysSoAtTheFirstSave() {
        const LibraryFixture library(ClassroomWriters::library());
        QTemporaryDir home;
        const QString folder = library.folder().dir();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(QFile::setPermissions(home.path(), QFile::permissions(folder) | QFile::WriteOther));
        const QString user = home.filePath("library");
        const ChildOutcome outcome = runInChild([&]() -> QStringList {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return {"could not become nobody"};
            const LibraryLocation::Choice choice =
                LibraryLocation(folder, user, LibraryLocation::takesWrites, LibraryLocation::Shipped::InPlace)
                    .choose();
            return QStringList{choice.folder, choice.problem} +
                   saveEquations(LibraryFolder(choice.folder), 100, 1);
        });
        QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner));
        QVERIFY(outcome.exitedNormally);
        QCOMPARE(outcome.lines.size(), 3);
        QCOMPARE(outcome.lines[0], folder);
        QCOMPARE(outcome.lines[1], QString());
        QVERIFY2(
            outcome.lines[2].contains("does not let this program create files in it, so nothing can be saved "
                                      "there"),
            qPrintable(outcome.lines[2]));
        QVERIFY(!QFileInfo::exists(user));
        checkFolder(library.folder(), {}, {100});
    }

    // What programs stopped at the wrong moment leave behind is removed by the next operation that
    // holds the lock, once it is older than any change; what is not plainly this program's, and
    // what may still be in use, stays.
    void leftoversAreRemovedOnceOld() {
        const LibraryFixture library(ClassroomWriters::library());
        const QDir folder(library.folder().dir());
        const auto put = [&](const QString &name, bool old) {
            QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(note(1, "room-3")) > 0);
            file.close();
            if (old) {
                makeOld(file.fileName());
                makeOld(QFileInfo(file.fileName()).path());
            }
        };
        const QStringList removed{"Quorvane.lock.gone-4242-0badcafe",
                                  "Quorvane.lock.new-00000000deadbeef",
                                  "names.txt.Ab12Cd",
                                  "S7  .dat.q1W2e3",
                                  "Quorvane.undo.zz9Yy8",
                                  "write-trial-Xy12Zz"};
        put("Quorvane.lock.gone-4242-0badcafe/holder.txt", true);
        put("Quorvane.lock.new-00000000deadbeef/holder-00000000deadbeef.txt", true);
        for (const QString &file : removed.mid(2))
            put(file, true);
        const QStringList kept{
            "names.txt.Fr35h1", "write-trial-Fr35h1",  "Quorvane.lock.new-00000000feedf00d",
            "notes.txt.backup", "names.txt.set-aside", "Quorvane.undo.set-aside-1"};
        put("names.txt.Fr35h1", false);
        put("write-trial-Fr35h1", false);
        put("Quorvane.lock.new-00000000feedf00d/holder-00000000feedf00d.txt", false);
        for (const QString &file : kept.mid(3))
            put(file, true);

        QCOMPARE(saveEquations(library.folder(), 100, 1), QStringList{QString()});
        QStringList left = folder.entryList(removed + kept, QDir::AllEntries | QDir::Hidden | QDir::System);
        QStringList expected = kept;
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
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
        QVERIFY(waited.elapsed() >= LibraryLock::kWaitMs);
        QCOMPARE(told.size(), 1);
        for (const QString &who : {QString::number(holding.pid()), QSysInfo::machineHostName(),
                                   QStringLiteral("tst_shared_folder")})
            QVERIFY2(told[0].contains(who), qPrintable(told[0]));
        QVERIFY2(told[0].contains("nothing was written"), qPrintable(told[0]));
        QCOMPARE(library.read("names.txt") + library.read("Synthesis.txt"), before);
        QVERIFY(!library.folder().exists("Master.txt"));

        holding.end();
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
        QTest::newRow("empty folder, a minute old") << std::function([=](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(lock));
            makeOld(folder + '/' + lock);
        }) << QString();
        QTest::newRow("lock of an ended program on this computer")
            << std::function([=](const QString &folder) {
                   QVERIFY(QDir(folder).mkdir(lock));
                   put(folder + '/' + lock + "/holder.txt",
                       note(endedProcess(), QSysInfo::machineHostName()));
               })
            << QString();
        QTest::newRow("lock of another computer, a minute old") << std::function([=](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(lock));
            put(folder + '/' + lock + "/holder.txt", note(1, "room-3"));
            makeOld(folder + '/' + lock + "/holder.txt");
        }) << QString();
        QTest::newRow("lock of another computer, just taken") << std::function([=](const QString &folder) {
            QVERIFY(QDir(folder).mkdir(lock));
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
                   put(folder + '/' + lock + ".rmlock", note(1, "room-3"));
                   makeOld(folder + '/' + lock);
                   makeOld(folder + '/' + lock + ".rmlock");
               })
            << QString();
        QTest::newRow("dangling link") << std::function([=](const QString &folder) {
            QVERIFY(QFile::link(folder + "/nowhere", folder + '/' + lock));
        }) << QString();
        QTest::newRow("link to the library folder") << std::function([=](const QString &folder) {
            QVERIFY(QFile::link(folder, folder + '/' + lock));
        }) << QString();
        QTest::newRow("someone's folder, a minute old")
            << std::function([=](const QString &folder) {
                   QVERIFY(QDir(folder).mkdir(lock));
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
        const QStringList left = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QMap<QString, QByteArray> before;
        for (const QString &name : ClassroomWriters::library().keys())
            before.insert(name, library.read(name));

        QElapsedTimer waited;
        waited.start();
        const QStringList said = saveEquations(library.folder(), 100, 1);
        if (told.isEmpty()) {
            QCOMPARE(said, QStringList{QString()});
            QVERIFY(waited.elapsed() < LibraryLock::kWaitMs);
            QCOMPARE(folder.entryList({"Quorvane.*"}, QDir::AllEntries | QDir::System), QStringList());
            checkFolder(library.folder(), {100}, {});
        } else {
            QVERIFY2(said[0].contains(told), qPrintable(said[0]));
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), left);
            for (auto file = before.cbegin(); file != before.cend(); ++file)
                QCOMPARE(library.read(file.key()), file.value());
        }
    }
};

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "tst_shared_folder.moc"
