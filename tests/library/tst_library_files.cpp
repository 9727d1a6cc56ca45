#include "platform/FilePaths.h"
#include "platform/LibraryFolder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LibraryFixture.h"

#include <QtTest>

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
