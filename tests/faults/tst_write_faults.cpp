#include "authoring/EditorSession.h"
#include "library/LibraryLock.h"
#include "library/ProgramState.h"
#include "platform/AtomicFile.h"
#include "platform/QtPrinter.h"
#include "platform/RandomSource.h"
#include "selftest/SelfTestSession.h"
#include "tests/faults/FailingRename.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "utilities/PrintedLists.h"
#include "utilities/UtilitySession.h"

#include <QtTest>

#include <csignal>
#include <optional>

// Every operation that writes a library file meets each fault a write can meet, at each of its
// file writes in turn: a full disk from that write on, a rename that fails, a folder where the file
// should be, and the process killed with the new content written but not yet in place. Afterwards
// (and after the next program's lock has put back a broken-off save) every file is as it was or as
// the operation leaves it, a save's files all one way, no stray file lies in the folders, and a
// failure was told naming its file.

namespace {
enum class Fault { FullDisk, RenameFails, TargetIsFolder, Killed };

const QByteArray kFolderEntry = "<a folder>";
const QByteArray kWholePdf = "<a whole PDF>";
const QByteArray kMissing = "<no file>";

// The library folder and the utility window's data folder side by side, with a file of every kind
// that some operation reads or rewrites.
class Folders {
public:
    Folders() {
        QDir(m_root.path()).mkpath("library");
        QDir(m_root.path()).mkpath("data");
        const QMap<QString, QByteArray> files{
            {"library/Synthesis.txt",
             "S1  hydrogen + oxygen ------> water\r\nS2  sodium + chlorine ------> sodium chloride\r\n"},
            {"library/Decomposition.txt", "D1  water ------> hydrogen + oxygen\r\n"},
            {"library/Replacement.txt", ""},
            {"library/Ionic.txt", "I1  silver ion + chloride ion ------> silver chloride\r\n"},
            {"library/Organic.txt", "C1  methane + oxygen ------> carbon dioxide + water\r\n"},
            {"library/names.txt", "O2\r\noxygen\r\nX\r\nfirst X\r\nH2\r\nhydrogen\r\nX\r\nsecond X\r\n"},
            {"library/inventory.txt", "S1  \r\n"},
            {"library/S1  .dat", LibraryFixture::record("S1  hydrogen + oxygen ------> water",
                                                        {"2", "H2", "1", "O2", "", "", "2", "H2O"})},
            {"library/Master.txt", "an old master list\r\n"},
            {"library/names.bak", "NaCl\r\nsalt\r\n"},
            {"library/sorted.txt", "H2\r\nhydrogen\r\nNa\r\nsodium\r\n"},
            {"library/missing.txt", "OLD\r\nfrom before\r\n"},
            {"library/IndexSymbol.txt", "old\r\n"},
            {"library/IndexName.txt", "old\r\n"},
            {"library/H2.bmp", "BM"},
            {"data/names.txt", "K\r\npotassium\r\n"},
            {"data/names.bak", "old\r\n"},
            {"data/missing.txt", "old\r\n"}};
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            QFile out(path(file.key()));
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.value()) == file.value().size());
        }
    }

    QString path(const QString &name) const { return m_root.filePath(name); }
    QString library() const { return path("library"); }
    QString data() const { return path("data"); }
    QString relative(const QString &path) const { return QDir(m_root.path()).relativeFilePath(path); }

    // Every entry of both folders; a folder, and a PDF file that is whole, in a word.
    QMap<QString, QByteArray> contents() const {
        QMap<QString, QByteArray> entries;
        for (const QString &folder : {QStringLiteral("library"), QStringLiteral("data")}) {
            const QDir dir(path(folder));
            for (const QFileInfo &entry :
                 dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                QFile file(entry.filePath());
                const QByteArray bytes = entry.isDir()                    ? kFolderEntry
                                         : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                          : kMissing;
                const bool wholePdf =
                    entry.suffix() == "pdf" && bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
                entries.insert(folder + u'/' + entry.fileName(), wholePdf ? kWholePdf : bytes);
            }
        }
        return entries;
    }

private:
    QTemporaryDir m_root;
};

// Prints to a PDF file at a given place, as on a computer without a printer.
class PdfOnlyPrinter : public QtPrinter {
public:
    explicit PdfOnlyPrinter(QString path) : m_path(std::move(path)) {}
    bool hasDefaultPrinter() const override { return false; }
    QString choosePdfFile(const QString &) override { return m_path; }

private:
    QString m_path;
};

using Writer = std::function<void(const Folders &, RecordingMessages &)>;

void editor(const Folders &folders, RecordingMessages &messages,
            const std::function<void(EditorSession &, EditorTyped &)> &operation) {
    ProgramState state;
    const LibraryFolder library(folders.library());
    EditorSession session(state, library, messages);
    session.open();
    EditorTyped typed = session.view().typed;
    operation(session, typed);
}

void utility(const Folders &folders, RecordingMessages &messages,
             const std::function<void(UtilitySession &)> &operation) {
    const LibraryFolder library(folders.library());
    UtilitySession session(library, FixedDataFolder(folders.data()), messages);
    operation(session);
}

// Every operation that writes a file, by name. `allOrNothing`: its files change together.
struct Operation {
    Writer run;
    bool allOrNothing = false;
};

QMap<QString, Operation> operations() {
    QMap<QString, Operation> all;
    all["Self Test Start"] = {[](const Folders &folders, RecordingMessages &messages) {
        ProgramState state;
        ClockSeededRandom random;
        const LibraryFolder library(folders.library());
        SelfTestSession session(state, library, random);
        session.open();
        const Status started = session.start();
        if (!started.ok())
            messages.problem(started.error());
    }};
    all["editor Save"] = {[](const Folders &folders, RecordingMessages &messages) {
                              editor(folders, messages, [](EditorSession &session, EditorTyped &typed) {
                                  const QStringList boxes{"2", "H2", "1", "O2", "", "", "2", "H2O"};
                                  const QStringList names{"hydrogen", "oxygen", "", "water"};
                                  for (int i = 0; i < EditorTyped::kBoxes; ++i)
                                      typed.boxes[std::size_t(i)] = boxes.value(i);
                                  for (int i = 0; i < EquationRecord::kSlots; ++i)
                                      typed.names[std::size_t(i)] = names.value(i);
                                  typed.number = "7";
                                  session.setTyped(typed);
                                  session.saveEquation();
                              });
                          },
                          true};
    all["editor Delete"] = {[](const Folders &folders, RecordingMessages &messages) {
        editor(folders, messages, [](EditorSession &session, EditorTyped &typed) {
            typed.listText = "S1  hydrogen + oxygen ------> water";
            session.setTyped(typed);
            session.deleteTitle();
        });
    }};
    all["editor Make Master"] = {[](const Folders &folders, RecordingMessages &messages) {
        editor(folders, messages, [](EditorSession &session, EditorTyped &) { session.makeMasterList(); });
    }};
    all["editor Sort/Missing"] = {[](const Folders &folders, RecordingMessages &messages) {
        editor(folders, messages, [](EditorSession &session, EditorTyped &) { session.sortNames(); });
    }};
    const QMap<QString, std::function<void(UtilitySession &)>> utilityButtons{
        {"utility Make Name BAK", [](UtilitySession &session) { session.makeNameBackup(); }},
        {"utility Restore Name BAK", [](UtilitySession &session) { session.restoreNameBackup(); }},
        {"utility File Info", [](UtilitySession &session) { session.addPair("NaCl", "salt"); }},
        {"utility Sort by symbol", [](UtilitySession &session) { session.sortNamesFile(NamesKey::Symbol); }},
        {"utility Sort by name", [](UtilitySession &session) { session.sortNamesFile(NamesKey::Name); }},
        {"utility Find Duplicates", [](UtilitySession &session) { session.findDuplicates(); }},
        {"utility Check Symbols", [](UtilitySession &session) { session.checkSymbols(); }},
        {"utility Sort/duplicates/symbol",
         [](UtilitySession &session) { session.sortDropRepeatsAndCheckPictures(); }},
        {"utility Make Master", [](UtilitySession &session) { session.makeMaster(); }},
        {"utility Make Master 2", [](UtilitySession &session) { session.makeMasterWithoutSeparators(); }}};
    for (auto button = utilityButtons.cbegin(); button != utilityButtons.cend(); ++button) {
        const auto press = button.value();
        all[button.key()] = {[press](const Folders &folders, RecordingMessages &messages) {
            utility(folders, messages, press);
        }};
    }
    all["printed names as PDF"] = {[](const Folders &folders, RecordingMessages &messages) {
        PdfOnlyPrinter printer(folders.path("library/names.pdf"));
        messages.answers = {true};
        PrintedLists(LibraryFolder(folders.library()), messages, printer).printNames();
    }};
    return all;
}

// A file write as the operation makes it: which file (relative to the folders' root) and how much.
struct Step {
    QString file;
    qsizetype size = 0;
};

// The fault of the current child and the write it strikes (counted from 1).
Fault g_fault = Fault::Killed;
int g_faultAt = 0;
int g_writes = 0;
std::optional<FileSizeLimit> g_fullDisk;
QList<Step> *g_recorded = nullptr;
const Folders *g_folders = nullptr;

void record(const QString &path, const QByteArray &bytes) {
    g_recorded->append({g_folders->relative(path), bytes.size()});
}

// Called with each new content written and about to replace its file.
void strike(const QString &path, const QByteArray &) {
    ++g_writes;
    if (g_fault == Fault::FullDisk && g_writes == g_faultAt - 1)
        g_fullDisk.emplace(0); // the disk fills up before the next file is written
    if (g_fault == Fault::RenameFails && g_writes == g_faultAt)
        FailingRename::failFor(path);
    if (g_fault == Fault::Killed && g_writes == g_faultAt)
        std::raise(SIGKILL);
}

QString mentionOf(const Folders &folders, const QString &file) {
    return file.endsWith(".pdf") ? QDir::toNativeSeparators(folders.path(file))
                                 : QStringLiteral("\"%1\"").arg(QFileInfo(file).fileName());
}
} // namespace

Q_DECLARE_METATYPE(Fault)

class WriteFaultsTest : public QObject {
    Q_OBJECT

    // What an operation does without a fault: the files it writes in order, the folders as it
    // leaves them and the problems it reports (none, or the fixture is wrong).
    struct FaultFreeRun {
        QList<Step> steps;
        QMap<QString, QByteArray> after;
        QStringList problems;
    };
    static FaultFreeRun faultFreeRun(const Operation &operation) {
        const Folders folders;
        FaultFreeRun run;
        g_recorded = &run.steps;
        g_folders = &folders;
        AtomicFileTesting::beforeReplacing = record;
        RecordingMessages messages;
        operation.run(folders, messages);
        AtomicFileTesting::beforeReplacing = nullptr;
        for (int i = 0; i < messages.texts.size(); ++i)
            if (messages.icons[i] == Messages::Icon::Warning)
                run.problems.append(messages.texts[i]);
        run.after = folders.contents();
        return run;
    }

    // The files a fault at `at` makes the operation fail on: with a full disk the first that has
    // content to write (or the lock file, which is written before any), otherwise the one struck.
    static QStringList failingFiles(Fault fault, const QList<Step> &steps, int at) {
        if (fault == Fault::Killed)
            return {};
        if (fault != Fault::FullDisk)
            return {steps[at - 1].file};
        QStringList files;
        if (at == 1)
            files.append("library/" + LibraryLock::kFileName);
        for (qsizetype i = at - 1; i < steps.size(); ++i)
            if (steps[i].size > 0) {
                files.append(steps[i].file);
                break;
            }
        return files;
    }

    // Every entry is as it was or as the operation leaves it (a save's all one way), and there is
    // no other entry.
    static void checkEveryFileOldOrNew(const Operation &writer, const QMap<QString, QByteArray> &before,
                                       const QMap<QString, QByteArray> &changed,
                                       const QMap<QString, QByteArray> &now, const QString &where) {
        QStringList names = before.keys() + changed.keys() + now.keys();
        names.removeDuplicates();
        bool allOld = true;
        bool allNew = true;
        for (const QString &name : names) {
            const QByteArray actual = now.value(name, kMissing);
            const bool old = actual == before.value(name, kMissing);
            const bool fresh = actual == changed.value(name, kMissing);
            QVERIFY2(old || fresh, qPrintable(QStringLiteral("%1: \"%2\" is neither as it was nor as the "
                                                             "operation leaves it: %3")
                                                  .arg(where, name, QString::fromLatin1(actual.left(200)))));
            allOld = allOld && old;
            allNew = allNew && fresh;
        }
        if (writer.allOrNothing)
            QVERIFY2(allOld || allNew, qPrintable(where + ": some files changed and some did not"));
    }

private slots:
    void everyWriteSurvivesEveryFault_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Fault>("fault");
        const QList<std::pair<Fault, const char *>> faults{{Fault::FullDisk, "full disk"},
                                                           {Fault::RenameFails, "rename fails"},
                                                           {Fault::TargetIsFolder, "a folder in the way"},
                                                           {Fault::Killed, "killed"}};
        for (const QString &operation : operations().keys())
            for (const auto &[fault, name] : faults)
                QTest::addRow("%s, %s", qPrintable(operation), name) << operation << fault;
    }
    void everyWriteSurvivesEveryFault() {
        QFETCH(QString, operation);
        QFETCH(Fault, fault);
        const Operation writer = operations().value(operation);
        const FaultFreeRun faultFree = faultFreeRun(writer);
        QVERIFY2(faultFree.problems.isEmpty(), qPrintable(faultFree.problems.join('\n')));
        const QList<Step> &steps = faultFree.steps;
        const QMap<QString, QByteArray> &changed = faultFree.after;
        QVERIFY2(!steps.isEmpty(), "the operation writes nothing");

        for (int at = 1; at <= steps.size(); ++at) {
            const QString where = QStringLiteral("at write %1 of %2 (\"%3\")")
                                      .arg(at)
                                      .arg(steps.size())
                                      .arg(steps[at - 1].file);
            const Folders folders;
            if (fault == Fault::TargetIsFolder) {
                QFile::remove(folders.path(steps[at - 1].file));
                QVERIFY(QDir().mkpath(folders.path(steps[at - 1].file)));
            }
            const QMap<QString, QByteArray> before = folders.contents();

            const ChildOutcome outcome = runInChild([&] {
                g_fault = fault;
                g_faultAt = at;
                AtomicFileTesting::beforeReplacing = strike;
                if (fault == Fault::FullDisk && at == 1)
                    g_fullDisk.emplace(0);
                RecordingMessages messages;
                writer.run(folders, messages);
                return messages.texts;
            });
            if (fault == Fault::Killed)
                QVERIFY2(outcome.signal == SIGKILL, qPrintable("the process was not killed " + where));
            else
                QVERIFY2(outcome.exitedNormally, qPrintable("the process ended abnormally " + where));

            const QStringList failing = failingFiles(fault, steps, at);
            if (!failing.isEmpty()) {
                const QString told = outcome.lines.join('\n');
                const bool named = std::any_of(failing.cbegin(), failing.cend(), [&](const QString &file) {
                    return told.contains(mentionOf(folders, file));
                });
                QVERIFY2(named, qPrintable(QStringLiteral("%1: no message names %2; told: %3")
                                               .arg(where, failing.join(" or "), told)));
            }

            // A failure that leaves room to put files back does so at once; after a kill, or when
            // the disk is still full, the next program to change the folders does it.
            if (fault == Fault::RenameFails || fault == Fault::TargetIsFolder)
                checkEveryFileOldOrNew(writer, before, changed, folders.contents(), where);
            if (QTest::currentTestFailed())
                return;
            for (const QString &folder : {folders.library(), folders.data()}) {
                const Status next = LibraryLock(LibraryFolder(folder)).status();
                QVERIFY2(next.ok(), qPrintable(where + ": " + next.error()));
            }
            checkEveryFileOldOrNew(writer, before, changed, folders.contents(),
                                   where + ", after the next lock");
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(WriteFaultsTest)
#include "tst_write_faults.moc"
