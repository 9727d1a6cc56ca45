#include "library/LibraryLocation.h"
#include "tests/support/SymbolicLink.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

namespace {
bool refuses(const QString &) {
    return false;
}

void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

// A shipped library and a user data folder in one temporary folder. The shipped files are
// read-only, as an installation leaves them.
Q_DECLARE_METATYPE(LibraryLocation::Shipped)

class LibraryLocationTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_shipped;
    QString m_user;

    LibraryLocation::Choice chooseRefusingWrites() const {
        return LibraryLocation(m_shipped, m_user, refuses).choose();
    }

    // The staging folders beside the user folder.
    QStringList stagingLeft() const {
        return QDir(QFileInfo(m_user).path())
            .entryList({QStringLiteral("library.partial*")},
                       QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        QVERIFY(QDir(m_root.path()).removeRecursively() && QDir().mkpath(m_root.path()));
        m_shipped = m_root.filePath(QStringLiteral("share/quorvane/library"));
        m_user = m_root.filePath(QStringLiteral("home/data/library"));
        writeFile(m_shipped + QStringLiteral("/Master.txt"), "S1  Water\r\n");
        writeFile(m_shipped + QStringLiteral("/names.txt"), "H2O\r\nwater\r\n");
        writeFile(m_shipped + QStringLiteral("/H2O.bmp"), QByteArray("BM\0\1", 4));
        for (const QFileInfo &file : QDir(m_shipped).entryInfoList(QDir::Files))
            QVERIFY(QFile::setPermissions(file.filePath(), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }

    void writableFolderIsUsedInPlace() {
        const LibraryLocation::Choice choice = LibraryLocation(m_root.path(), m_user).choose();
        QCOMPARE(choice.folder, m_root.path());
        QVERIFY(choice.problem.isEmpty());
        QCOMPARE(QDir(m_root.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!QFileInfo::exists(m_user));
    }

    void firstStartCopiesTheShippedLibrary() {
        const LibraryLocation::Choice choice = chooseRefusingWrites();
        QCOMPARE(choice.folder, m_user);
        QVERIFY(choice.problem.isEmpty());
        const QStringList names = QDir(m_shipped).entryList(QDir::Files);
        QCOMPARE(QDir(m_user).entryList(QDir::Files), names);
        for (const QString &name : names) {
            QCOMPARE(readFile(m_user + u'/' + name), readFile(m_shipped + u'/' + name));
            QVERIFY(QFile::permissions(m_user + u'/' + name) & QFileDevice::WriteOwner);
        }
        QCOMPARE(stagingLeft(), QStringList());
    }

    // A later start keeps the copy, with the author's edits, after a newer library is installed.
    void laterStartKeepsTheEditedCopy() {
        QCOMPARE(chooseRefusingWrites().folder, m_user);
        writeFile(m_user + QStringLiteral("/Master.txt"), "S1  Edited\r\n");
        // A newer version replaces the shipped file (Windows deletes no read-only file).
        const QString shippedMaster = m_shipped + QStringLiteral("/Master.txt");
        QVERIFY(QFile::setPermissions(shippedMaster, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::remove(shippedMaster));
        writeFile(shippedMaster, "S1  Newer\r\n");

        const LibraryLocation::Choice choice = chooseRefusingWrites();
        QCOMPARE(choice.folder, m_user);
        QVERIFY(choice.problem.isEmpty());
        QCOMPARE(readFile(m_user + QStringLiteral("/Master.txt")), QByteArray("S1  Edited\r\n"));
    }

    void interruptedCopyIsMadeAfresh_data() {
        QTest::addColumn<QString>("staging");
        QTest::newRow("fixed name of earlier versions") << QStringLiteral(".partial");
        QTest::newRow("a start's own") << QStringLiteral(".partial-a1B2c3");
    }

    void interruptedCopyIsMadeAfresh() {
        QFETCH(QString, staging);
        writeFile(m_user + staging + QStringLiteral("/Master.txt"), "half");
        QCOMPARE(chooseRefusingWrites().folder, m_user);
        QCOMPARE(readFile(m_user + QStringLiteral("/Master.txt")), QByteArray("S1  Water\r\n"));
        QCOMPARE(stagingLeft(), QStringList());
    }

    // A start broken off after another one had made the copy leaves its staging folder; the next
    // start clears it.
    void laterStartRemovesLeftoverStaging() {
        QCOMPARE(chooseRefusingWrites().folder, m_user);
        writeFile(m_user + QStringLiteral(".partial-Zz9Yy8/Master.txt"), "half");
        QCOMPARE(chooseRefusingWrites().folder, m_user);
        QCOMPARE(stagingLeft(), QStringList());
    }

    // Each start copies into a folder of its own: none removes another's files or puts a half copy
    // in place, and the ones that lose the race take the winner's copy.
    void firstStartsAtOnceMakeOneWholeCopy() {
        for (int i = 0; i < 300; ++i)
            writeFile(m_shipped + QStringLiteral("/S%1  .dat").arg(i), QByteArray::number(i).repeated(40));
        const QStringList names = QDir(m_shipped).entryList(QDir::Files);
        for (int round = 0; round < 3; ++round) {
            QVERIFY(QDir(m_user).removeRecursively());
            std::vector<LibraryLocation::Choice> choices(4);
            std::vector<std::thread> starts;
            for (LibraryLocation::Choice &choice : choices)
                starts.emplace_back([&] { choice = chooseRefusingWrites(); });
            for (std::thread &start : starts)
                start.join();
            for (const LibraryLocation::Choice &choice : choices) {
                QCOMPARE(choice.folder, m_user);
                QCOMPARE(choice.problem, QString());
            }
            QCOMPARE(QDir(m_user).entryList(QDir::Files), names);
            for (const QString &name : names)
                QCOMPARE(readFile(m_user + u'/' + name), readFile(m_shipped + u'/' + name));
            QCOMPARE(stagingLeft(), QStringList());
        }
    }

    // Neither the copy nor the clean-up of a staging folder follows a link: the folder it leads to
    // keeps its files and gets none of the library's.
    void linksAreRefused_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("the copy") << QString() << false;
        QTest::newRow("the copy, leading nowhere") << QString() << true;
        QTest::newRow("staging folder of earlier versions") << QStringLiteral(".partial") << false;
        QTest::newRow("a start's staging folder") << QStringLiteral(".partial-a1B2c3") << false;
    }

    void linksAreRefused() {
        QFETCH(QString, link);
        QFETCH(bool, dangling);
        const QString outside = m_root.filePath(QStringLiteral("own files"));
        writeFile(outside + QStringLiteral("/letter.txt"), "keep me");
        const QString linkPath = m_user + link;
        QDir().mkpath(QFileInfo(linkPath).path());
        if (!makeSymbolicLink(dangling ? outside + QStringLiteral("/gone") : outside, linkPath))
            QSKIP(kNoSymbolicLinks);

        const LibraryLocation::Choice choice = chooseRefusingWrites();
        QCOMPARE(choice.folder, m_shipped);
        QVERIFY2(choice.problem.contains(QDir::toNativeSeparators(linkPath)) &&
                     choice.problem.contains(QStringLiteral("symbolic link")) &&
                     choice.problem.contains(QStringLiteral("Delete the link")),
                 qPrintable(choice.problem));
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("letter.txt")});
        QVERIFY(QFileInfo(linkPath).isSymLink());
    }

    // A file where the copy belongs is named, with what to do; no copy is made for nothing.
    void fileInPlaceOfTheCopyIsNamed() {
        writeFile(m_user, "not a folder");
        const LibraryLocation::Choice choice = chooseRefusingWrites();
        QCOMPARE(choice.folder, m_shipped);
        QVERIFY2(choice.problem.contains(QDir::toNativeSeparators(m_user)) &&
                     choice.problem.contains(QStringLiteral("a file of that name")) &&
                     !choice.problem.contains(QStringLiteral("Make room")),
                 qPrintable(choice.problem));
        QCOMPARE(readFile(m_user), QByteArray("not a folder"));
        QCOMPARE(QDir(QFileInfo(m_user).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("library")});
    }

    void failedCopyKeepsTheShippedLibraryAndSaysWhy() {
        writeFile(m_root.filePath(QStringLiteral("home/data")), "a file where the data folder belongs");
        const LibraryLocation::Choice choice = chooseRefusingWrites();
        QCOMPARE(choice.folder, m_shipped);
        QVERIFY2(choice.problem.contains(QDir::toNativeSeparators(m_shipped)) &&
                     choice.problem.contains(QDir::toNativeSeparators(m_user)),
                 qPrintable(choice.problem));
    }

    void missingShippedLibraryIsNotCopied() {
        QVERIFY(QDir(m_shipped).removeRecursively());
        const LibraryLocation::Choice choice = chooseRefusingWrites();
        QCOMPARE(choice.folder, m_shipped);
        QVERIFY(!QFileInfo::exists(m_user));
    }

    void takesWrites_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("expected");
        QTest::newRow("writable folder") << QString() << true;
        QTest::newRow("parent is a file") << QStringLiteral("Master.txt/library") << false;
        QTest::newRow("missing folder") << QStringLiteral("absent") << false;
    }

    void takesWrites() {
        QFETCH(QString, folder);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Master.txt")), "S1  Water\r\n");
        QCOMPARE(LibraryLocation::takesWrites(dir.filePath(folder)), expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Master.txt")});
    }

    void shippedFolder_data() {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<LibraryLocation::Shipped>("kind");
        QTest::newRow("installed") << QStringLiteral("bin") << QStringLiteral("share/quorvane/library")
                                   << LibraryLocation::Shipped::Installed;
        QTest::newRow("build folder") << QStringLiteral("build/Quorvane") << QStringLiteral("build/Quorvane")
                                      << LibraryLocation::Shipped::InPlace;
    }

    void shippedFolder() {
        QFETCH(QString, application);
        QFETCH(QString, expected);
        QFETCH(LibraryLocation::Shipped, kind);
        QDir().mkpath(m_root.filePath(application));
        const QString installed = QStringLiteral("../share/quorvane/library");
        QCOMPARE(LibraryLocation::shippedFolder(m_root.filePath(application), installed),
                 m_root.filePath(expected));
        QCOMPARE(LibraryLocation::shippedKind(m_root.filePath(application), installed), kind);
    }

    // A library beside the program (a class's share) that takes no writes is used where it is: a
    // private copy would keep the author's saves from the class without a word.
    void readOnlyLibraryBesideTheProgramIsNotCopied() {
        const LibraryLocation::Choice choice =
            LibraryLocation(m_shipped, m_user, refuses, LibraryLocation::Shipped::InPlace).choose();
        QCOMPARE(choice.folder, m_shipped);
        QVERIFY(choice.problem.isEmpty());
        QVERIFY(!QFileInfo::exists(m_user));
    }
};

QTEST_GUILESS_MAIN(LibraryLocationTest)
#include "tst_library_location.moc"
