#include "selftest/ResultsRecord.h"
#include "tests/share/FileServer.h"
#include "tests/support/ClassroomWriters.h"

#include <QtTest>

// Two computers of a class writing one library folder on a file server at once: Samba serves a
// scratch folder and two smbnetfs mounts of it stand for the two computers, each running a writer
// program of its own (share_writer).

namespace {
// The Saves each writer makes: enough that the two contend for the lock again and again, few
// enough that the test stays short.
constexpr int kSaves = 12;
// A writer that has not ended by then is stuck.
constexpr int kLockUpMs = 40000;

struct Writer {
    QStringList arguments; // after the folder
    int mount = 0;
};
} // namespace

Q_DECLARE_METATYPE(Writer)

class ShareTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString missing = FileServer::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable("No file server can be started here: " + missing + "."));
        const QString problem = m_server.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Every Save that said it was done is in the folder exactly once, every refused one left
    // nothing, the master list is whole, no lock or temporary file is left, and neither writer
    // is stuck.
    void twoComputersWriteAtOnce_data() {
        QTest::addColumn<Writer>("first");
        QTest::addColumn<Writer>("second");
        const QString count = QString::number(kSaves);
        QTest::newRow("Saves against Saves")
            << Writer{{"saves", "100", count}, 0} << Writer{{"saves", "200", count}, 1};
        QTest::newRow("Saves against Self Test's Start")
            << Writer{{"saves", "100", count}, 0} << Writer{{"starts", count}, 1};
    }
    void twoComputersWriteAtOnce() {
        QFETCH(Writer, first);
        QFETCH(Writer, second);
        const QString folder = QTest::currentDataTag();
        QVERIFY(QDir(m_server.served()).mkdir(folder));
        const LibraryFolder served(m_server.served() + '/' + folder);
        const QMap<QString, QByteArray> library = ClassroomWriters::library();
        for (auto file = library.cbegin(); file != library.cend(); ++file)
            QVERIFY(served.replaceBytes(file.key(), file.value()).ok());

        QList<int> saved;
        QList<int> refused;
        QStringList told;
        const QStringList lines = runWriters(folder, {first, second});
        if (QTest::currentTestFailed())
            return;
        for (const QString &line : lines) {
            const qsizetype tab = line.indexOf('\t');
            if (tab < 0) {
                told.append(line); // a Start that was refused
                continue;
            }
            (tab + 1 == line.size() ? saved : refused).append(line.left(tab).toInt());
            if (tab + 1 < line.size())
                told.append(line.mid(tab + 1));
        }
        // A Save or a Start may only be refused because the other computer held the lock all the
        // while it waited; anything else it says is a fault.
        for (const QString &text : told)
            QVERIFY2(text.contains("is being changed by"), qPrintable(text));
        QVERIFY2(!saved.isEmpty(), "no Save was done");
        QCOMPARE(saved.size() + refused.size(),
                 first.arguments[0] == second.arguments[0] ? 2 * kSaves : kSaves);
        ClassroomWriters::checkFolder(served, saved, refused);
    }

    // Two computers finishing tests at once add every line to the class's record, each whole.
    void twoComputersKeepResultsAtOnce() {
        const QString folder = QStringLiteral("results");
        QVERIFY(QDir(m_server.served()).mkdir(folder));
        const QString count = QString::number(kSaves);
        const QStringList told =
            runWriters(folder, {Writer{{"results", "Ann", count}, 0}, Writer{{"results", "Bob", count}, 1}});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
        ClassroomWriters::checkResults(m_server.served() + '/' + folder, {"Ann", "Bob"}, kSaves);
        QCOMPARE(QDir(m_server.served() + '/' + folder)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{ResultsRecord::kFileName});
    }

private:
    // Runs the writers side by side, each through its mount of the share's `folder`, and gives
    // the lines they printed; a writer that is stuck or fails fails the test.
    QStringList runWriters(const QString &folder, const QList<Writer> &writers) {
        QList<std::shared_ptr<QProcess>> processes;
        for (const Writer &writer : writers) {
            auto process = std::make_shared<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QStringLiteral(SHARE_WRITER),
                           QStringList{m_server.mounted(writer.mount) + '/' + folder} + writer.arguments);
            processes.append(process);
        }
        QStringList lines;
        for (const auto &process : processes) {
            const bool ended = process->waitForFinished(kLockUpMs);
            if (!ended)
                process->kill();
            [&] {
                QVERIFY2(ended, "a writer is stuck");
                QCOMPARE(process->exitCode(), 0);
            }();
            lines += QString::fromUtf8(process->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        }
        return lines;
    }

    FileServer m_server;
};

QTEST_GUILESS_MAIN(ShareTest)
#include "tst_share.moc"
