#include "library/LibraryFolder.h"
#include "platform/FilePaths.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderTime.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/SymbolicLink.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <functional>

namespace {
// What stands in the library folder under the name a row reads or writes.
enum class Entry { Nothing, LinkOut, LinkToZeroDevice, DanglingLinkOut, Fifo, Oversized };
enum class Operation { Read, Write, Append };
} // namespace
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Operation)

class LibraryFilesTest : public QObject {
    Q_OBJECT

private slots:
    void namesMatchWithoutLetterCase() {
        LibraryFixture library;
        QVERIFY(library.folder().writeLines("Master.txt", {"S1  a"}).ok());
        QCOMPARE(library.folder().readText("master.txt").value(), QStringLiteral("S1  a\r\n"));
        QVERIFY(library.folder().writeLines("MASTER.TXT", {"S2  b"}).ok());
        QCOMPARE(QDir(library.folder().dir()).entryList(QDir::Files), QStringList{"Master.txt"});
        QCOMPARE(library.read("Master.txt"), QByteArray("S2  b\r\n"));
    }

    void bothSeparatorsReachOneFile() {
        LibraryFixture library({{"names.txt", "x"}});
        const QString expected = library.path("names.txt");
        QCOMPARE(FilePaths::resolve(library.folder().dir() + "\\NAMES.txt"), expected);
        QCOMPARE(FilePaths::resolve(library.folder().dir() + "/Names.TXT"), expected);
        // The whole path as Windows writes it, with its drive letter there.
        QCOMPARE(FilePaths::resolve(QDir::toNativeSeparators(library.folder().dir()) + "\\Names.TXT"),
                 expected);
#ifdef Q_OS_WIN
        // A file server's share begins the path and is no folder entry to match.
        QCOMPARE(FilePaths::resolve("\\\\server\\share\\Lib\\Master.txt"),
                 QStringLiteral("//server/share/Lib/Master.txt"));
#endif
    }

    // A library in a folder whose path holds blanks and letters beyond ASCII, as a school's
    // "Chemie Schüler" folder does: its files are written, found in any letter case and read.
    void folderWithBlanksAndAccentsServes() {
        QTemporaryDir root;
        const QString dir = root.filePath(QStringLiteral("Chemie Schüler/Bibliothèque Ω"));
        QVERIFY(QDir().mkpath(dir));
        const LibraryFolder folder(dir);
        QVERIFY(folder.writeLines("Master.txt", {"S1  a"}).ok());
        QCOMPARE(folder.readText("MASTER.TXT").value(), QStringLiteral("S1  a\r\n"));
        QCOMPARE(FilePaths::resolve(QDir::toNativeSeparators(dir) + "\\master.txt"), dir + "/Master.txt");
    }

    // A name is matched alike whether the folder was just changed (it is read through) or has been
    // quiet (its listing is kept).
    void namesMatchInAnyLetterCase_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        for (const bool quiet : {false, true}) {
            const char *folder = quiet ? "quiet folder" : "folder just changed";
            QTest::addRow("%s, ASCII", folder) << "NaCl.bmp"
                                               << "nacl.BMP"
                                               << "NaCl.bmp";
            QTest::addRow("%s, letters beyond ASCII", folder) << "Äther.bmp"
                                                              << "äTHER.bmp"
                                                              << "Äther.bmp";
            QTest::addRow("%s, ASCII asked, none there", folder) << "NaCl.bmp"
                                                                 << "NaCl2.bmp"
                                                                 << "NaCl2.bmp";
            QTest::addRow("%s, same length, other letters", folder) << "NaCl.bmp"
                                                                    << "NaCI.bmp"
                                                                    << "NaCI.bmp";
            QTest::addRow("%s, blank in the name", folder) << "CN3 .dat"
                                                           << "cn3 .DAT"
                                                           << "CN3 .dat";
        }
    }
    void namesMatchInAnyLetterCase() {
        QFETCH(QString, entry);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        LibraryFixture library({{entry, "x"}});
        const bool quiet = QByteArray(QTest::currentDataTag()).startsWith("quiet");
        const qint64 ageMs = quiet ? 3600000 : 0;
        QVERIFY(setModificationTime(library.folder().dir(), QDateTime::currentMSecsSinceEpoch() - ageMs));
        QCOMPARE(FilePaths::resolve(library.folder().dir() + u'/' + asked),
                 library.folder().dir() + u'/' + found);
    }

    // The folder's listing is kept between look-ups; every change of its entries must be seen at
    // the next one, also a change that leaves the folder's time as it was within two seconds.
    // A folder's time kept as it was through a change is what a file system with coarse times
    // shows for two changes within one of its ticks.
    void changedEntriesAreSeenAtTheNextLookUp_data() {
        QTest::addColumn<int>("folderAgeMs");
        QTest::addColumn<bool>("wholeSeconds");
        QTest::addColumn<bool>("keepFolderTime");
        QTest::newRow("folder untouched for an hour") << 3600000 << false << false;
        QTest::newRow("folder changed within two seconds, its time in whole seconds kept")
            << 500 << true << true;
        QTest::newRow("folder changed just now, its finer time kept") << 0 << false << true;
    }
    void changedEntriesAreSeenAtTheNextLookUp() {
        QFETCH(int, folderAgeMs);
        QFETCH(bool, wholeSeconds);
        QFETCH(bool, keepFolderTime);
        LibraryFixture library({{"names.txt", "x"}});
        const QString folder = library.folder().dir();
        qint64 folderTime = QDateTime::currentMSecsSinceEpoch() - folderAgeMs;
        if (wholeSeconds)
            folderTime -= folderTime % 1000;
        const auto change = [&](const std::function<void()> &step) {
            QVERIFY(setModificationTime(folder, folderTime));
            step();
            if (keepFolderTime)
                QVERIFY(setModificationTime(folder, folderTime));
        };
        const QString asked = library.folder().dir() + "/Water.BMP";
        change([] {});
        QCOMPARE(FilePaths::resolve(asked), asked);
        change([&] { QVERIFY(QFile(library.path("water.bmp")).open(QIODevice::WriteOnly)); });
        QCOMPARE(FilePaths::resolve(asked), library.path("water.bmp"));
        change([&] { QVERIFY(QFile::rename(library.path("water.bmp"), library.path("WATER.bmp"))); });
        if (!QDir(folder).entryList().contains("WATER.bmp"))
            QSKIP(
                "this file system kept the old spelling through a rename in letter case only (Wine 8 does)");
        QCOMPARE(FilePaths::resolve(asked), library.path("WATER.bmp"));
        change([&] { QVERIFY(QFile::remove(library.path("WATER.bmp"))); });
        QCOMPARE(FilePaths::resolve(asked), asked);
    }

    void plainFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("record") << "S7  .dat" << true;
        QTest::newRow("dots inside") << "...dat" << true;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("slash") << "a/b.txt" << false;
        QTest::newRow("backslash") << "a\\b.txt" << false;
        QTest::newRow("drive") << "c:names.txt" << false;
        QTest::newRow("empty") << "" << false;
    }
    void plainFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(FilePaths::isPlainFileName(name), plain);
    }

    // Files a careless author, a copied folder or another user of a shared folder may leave: each
    // is refused with a message naming it, and nothing outside the folder is read or changed.
    void hostileFilesAreRefused_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("link out, read")
            << Entry::LinkOut << "names.txt" << Operation::Read << "outside the folder";
        QTest::newRow("link out, write")
            << Entry::LinkOut << "Master.txt" << Operation::Write << "outside the folder";
        QTest::newRow("link out, append")
            << Entry::LinkOut << "inventory.txt" << Operation::Append << "outside the folder";
        QTest::newRow("link to /dev/zero, read")
            << Entry::LinkToZeroDevice << "Organic.txt" << Operation::Read << "outside the folder";
        QTest::newRow("dangling link out, write")
            << Entry::DanglingLinkOut << "Master.txt" << Operation::Write << "does not exist";
        QTest::newRow("FIFO, read") << Entry::Fifo << "names.txt" << Operation::Read << "not a plain file";
        QTest::newRow("FIFO, append")
            << Entry::Fifo << "inventory.txt" << Operation::Append << "not a plain file";
        QTest::newRow("oversized, read")
            << Entry::Oversized << "Organic.txt" << Operation::Read << "at most 64 MB";
        QTest::newRow("oversized, append")
            << Entry::Oversized << "inventory.txt" << Operation::Append << "at most 64 MB";
        QTest::newRow("device name, read") << Entry::Nothing << "NUL" << Operation::Read << "devices";
        QTest::newRow("device name, write") << Entry::Nothing << "con" << Operation::Write << "devices";
        QTest::newRow("device name with extension")
            << Entry::Nothing << "COM1.dat" << Operation::Write << "devices";
        QTest::newRow("device name in any case")
            << Entry::Nothing << "lPt9.txt" << Operation::Append << "devices";
        QTest::newRow("device-like name, but a file")
            << Entry::Nothing << "CONE.dat" << Operation::Read << "is missing";
    }
    void hostileFilesAreRefused() {
        QFETCH(Entry, entry);
        QFETCH(QString, name);
        QFETCH(Operation, operation);
        QFETCH(QString, mentions);
        LibraryFixture library;
        QTemporaryDir outside;
        const QString secret = outside.filePath("secret.txt");
        const QString unborn = outside.filePath("unborn.txt");
        const auto contentOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QFile secretFile(secret);
        QVERIFY(secretFile.open(QIODevice::WriteOnly) && secretFile.write("another user's file\n") > 0);
        secretFile.close();
        const QString entryPath = library.path(name);
        switch (entry) {
        case Entry::Nothing:
            break;
        case Entry::LinkOut:
            if (!makeSymbolicLink(secret, entryPath))
                QSKIP(kNoSymbolicLinks);
            break;
        case Entry::LinkToZeroDevice:
#ifdef Q_OS_UNIX
            if (!makeSymbolicLink("/dev/zero", entryPath))
                QSKIP(kNoSymbolicLinks);
            break;
#else
            QSKIP("/dev/zero is Linux's");
#endif
        case Entry::DanglingLinkOut:
            if (!makeSymbolicLink(unborn, entryPath))
                QSKIP(kNoSymbolicLinks);
            break;
        case Entry::Fifo:
#ifdef Q_OS_UNIX
            QCOMPARE(mkfifo(QFile::encodeName(entryPath).constData(), 0600), 0);
            break;
#else
            QSKIP("a named pipe in a folder is Linux's; Windows keeps its pipes outside the file system");
#endif
        case Entry::Oversized: {
            QFile sparse(entryPath);
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(LibraryFolder::kLargestTextFile + 1));
            break;
        }
        }

        Status status = Status::success();
        switch (operation) {
        case Operation::Read:
            status = Status::of(library.folder().readText(name));
            break;
        case Operation::Write:
            status = library.folder().writeLines(name, {"S1  a"});
            break;
        case Operation::Append:
            status = library.folder().appendLines(name, {"S1  "});
            break;
        }
        QVERIFY(!status.ok());
        QVERIFY2(status.error().contains(QStringLiteral("\"%1\"").arg(name)), qPrintable(status.error()));
        QVERIFY2(status.error().contains(mentions), qPrintable(status.error()));
        QCOMPARE(contentOf(secret), QByteArray("another user's file\n"));
        QVERIFY(!QFile::exists(unborn));
        QCOMPARE(QFileInfo(entryPath).isSymLink(), entry == Entry::LinkOut ||
                                                       entry == Entry::LinkToZeroDevice ||
                                                       entry == Entry::DanglingLinkOut);
        if (entry == Entry::Oversized)
            QCOMPARE(QFileInfo(entryPath).size(), LibraryFolder::kLargestTextFile + 1);
        if (entry == Entry::Nothing)
            QCOMPARE(QDir(library.folder().dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
    }

    // A link to another file of the folder is followed: a rewrite replaces that file and keeps the link.
    void linkInsideTheFolderReachesItsFile() {
        LibraryFixture library({{"master-copy.txt", "S1  a\r\n"}});
        if (!makeSymbolicLink(library.path("master-copy.txt"), library.path("Master.txt")))
            QSKIP(kNoSymbolicLinks);
        QCOMPARE(library.folder().readText("Master.txt").value(), QStringLiteral("S1  a\r\n"));
        QVERIFY(library.folder().writeLines("Master.txt", {"S2  b"}).ok());
        QVERIFY(QFileInfo(library.path("Master.txt")).isSymLink());
        QCOMPARE(library.read("master-copy.txt"), QByteArray("S2  b\r\n"));
        QVERIFY(library.folder().appendLines("Master.txt", {"S3  c"}).ok());
        QCOMPARE(library.read("master-copy.txt"), QByteArray("S2  b\r\nS3  c\r\n"));
        QVERIFY(library.folder().exists("master.TXT"));
    }

    // A read that fails part way must not pass for the whole file. /proc/self/mem is a plain file
    // whose first read fails, as a file on a failing drive does.
    void readErrorIsReported() {
        const Result<QString> text = LibraryFolder("/proc/self").readText("mem");
        QVERIFY(!text.ok());
        QVERIFY2(text.error().contains("\"mem\"") && text.error().contains("could not be read to its end"),
                 qPrintable(text.error()));
    }

    void appendAddsLinesAndEndsAnOpenLastLine() {
        LibraryFixture library({{"inventory.txt", "S1  "}});
        QVERIFY(library.folder().appendLines("Inventory.txt", {"S2  "}).ok());
        QVERIFY(library.folder().appendLines("new.txt", {"a"}).ok());
        QCOMPARE(library.read("inventory.txt"), QByteArray("S1  \r\nS2  \r\n"));
        QCOMPARE(library.read("new.txt"), QByteArray("a\r\n"));
    }

    void failedWriteNamesTheFile() {
        LibraryFixture library({{"plain", "not a folder"}});
        const LibraryFolder inside(library.path("plain"));
        const Status status = inside.writeLines("Master.txt", {"x"});
        QVERIFY(!status.ok());
        QVERIFY(status.error().contains("Master.txt"));
    }

    // A disk that fills during a rewrite must leave the old file whole.
    void interruptedRewriteKeepsOldFile() {
        if (!kFileSizeLimitWorks)
            QSKIP(kNoFileSizeLimit);
        LibraryFixture library({{"Master.txt", "old line\r\n"}});
        const Status status = [&] {
            const FileSizeLimit full(4096);
            return library.folder().writeLines("Master.txt", QStringList(2000, "S1  a long title line"));
        }();
        QVERIFY(!status.ok());
        QVERIFY(status.error().contains("Master.txt"));
        QCOMPARE(library.read("Master.txt"), QByteArray("old line\r\n"));
    }
};

QTEST_GUILESS_MAIN(LibraryFilesTest)
#include "tst_library_files.moc"
