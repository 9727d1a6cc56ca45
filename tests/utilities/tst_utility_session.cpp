#include "library/LineReader.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/RecordingMessages.h"
#include "utilities/FileViewer.h"
#include "utilities/UtilitySession.h"

#include <QtTest>

#include <array>
#include <functional>

namespace {
// "A=a;B=b" -> the names file lines A, a, B, b, each with CR LF.
QByteArray names(const QString &pairs) {
    QByteArray bytes;
    for (const QString &pair : pairs.split(u';', Qt::SkipEmptyParts))
        bytes += pair.section(u'=', 0, 0).toLatin1() + "\r\n" + pair.section(u'=', 1).toLatin1() + "\r\n";
    return bytes;
}

// Lines joined with CR LF after each, as the index files and the lists hold them.
QByteArray lines(const QStringList &texts) {
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += text.toLatin1() + "\r\n";
    return bytes;
}

// A names file of about 1.7 MB whose lines end in CR alone: to the readers it is one line.
QByteArray crOnlyNamesFile() {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 1700 * 1024; ++i)
        bytes += "S" + QByteArray::number(i) + "\rsubstance number " + QByteArray::number(i) + "\r";
    return bytes;
}

// A file of one 20 MB line.
QByteArray oneHugeLine() {
    return QByteArray(20 * 1024 * 1024, 'S');
}

const QString kTwenty(20, u' ');
const QString kEleven(11, u' ');
const QByteArray kSeparator = QByteArray(48, '-') + "\r\n";
} // namespace

class UtilitySessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<LibraryFixture> m_data;
    RecordingMessages m_messages;
    std::unique_ptr<UtilitySession> m_session;
    int m_textChanges = 0;

    // The data folder lies one level down, so that it does not exist until a write makes it.
    QString dataDir() const { return m_data->path("mirelo"); }
    QByteArray dataFile(const QString &name) const { return m_data->read("mirelo/" + name); }
    void writeDataFile(const QString &name, const QByteArray &content) {
        QDir().mkpath(dataDir());
        m_data->write("mirelo/" + name, content);
    }
    void usePictures(const QStringList &symbols) {
        for (const QString &symbol : symbols)
            m_library->write(symbol + ".bmp", "BM");
    }
    void writeLists(const QMap<QString, QByteArray> &lists) {
        for (const char *list :
             {"Synthesis.txt", "Decomposition.txt", "Replacement.txt", "Ionic.txt", "Organic.txt"})
            m_library->write(list, lists.value(list));
    }
    QString record(const QString &key) const { return key + ".dat"; }

private slots:
    void init() {
        m_library = std::make_unique<LibraryFixture>();
        m_data = std::make_unique<LibraryFixture>();
        m_messages = RecordingMessages();
        m_session =
            std::make_unique<UtilitySession>(m_library->folder(), FixedDataFolder(dataDir()), m_messages);
        m_textChanges = 0;
        m_session->onTextsChanged([this] { ++m_textChanges; });
    }

    void dataFolderFollowsTheUsersDataFolder() {
#ifndef Q_OS_WIN
        QTemporaryDir home;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QCoreApplication::setApplicationName("Quorvane");
        const QString expected = home.path() + "/Quorvane/mirelo";
        QCOMPARE(FixedDataFolder::standardPath(), expected);
        saved.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", saved);
        QVERIFY(!QFileInfo::exists(expected));
        QVERIFY(FixedDataFolder(expected).create().ok());
        QVERIFY(QFileInfo(expected).isDir());
#else
        // On Windows one fixed folder for every user; the test makes nothing there.
        QCOMPARE(QDir::toNativeSeparators(FixedDataFolder::standardPath()), QStringLiteral("c:\\mirelo"));
#endif
    }

    void dataFolderThatCannotBeMadeIsReported() {
        m_data->write("file", "a plain file");
        const Status made = FixedDataFolder(m_data->path("file/mirelo")).create();
        QVERIFY(!made.ok());
        QVERIFY2(made.error().contains("mirelo"), qPrintable(made.error()));
        UtilitySession session(m_library->folder(), FixedDataFolder(m_data->path("file/mirelo")), m_messages);
        QVERIFY(!session.addPair("H2O", "water"));
        QCOMPARE(m_messages.texts.size(), 1);
    }

    void sortByName_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty file") << ""
                                    << "";
        QTest::newRow("equal names keep their order") << "B=water;A=ice;C=water"
                                                      << "A=ice;B=water;C=water";
        QTest::newRow("commas and leading blanks stay") << "A=salt;B= zinc, grey"
                                                        << "B= zinc, grey;A=salt";
    }
    void sortByName() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        m_library->write("names.txt", names(before));
        m_session->sortNamesFile(NamesKey::Name);
        QCOMPARE(m_library->read("names.txt"), names(after));
        QStringList index, list;
        for (const QString &pair : after.split(u';', Qt::SkipEmptyParts)) {
            index << pair.section(u'=', 1) + kTwenty + pair.section(u'=', 0, 0);
            list << pair.section(u'=', 1) + kEleven + pair.section(u'=', 0, 0);
        }
        QCOMPARE(m_library->read("IndexName.txt"), lines(index));
        QCOMPARE(m_session->listText().toLatin1(), lines(list));
        QCOMPARE(m_messages.texts, QStringList{QString::number(index.size())});
    }

    void sortBySymbolLeavesTheNamesFile() {
        const QByteArray original = names("co=small;CO=carbon monoxide;Co=cobalt;CO=again");
        m_library->write("names.txt", original);
        m_session->sortNamesFile(NamesKey::Symbol);
        QCOMPARE(m_library->read("names.txt"), original);
        QCOMPARE(m_library->read("sorted.txt"), names("CO=carbon monoxide;CO=again;Co=cobalt;co=small"));
        QCOMPARE(m_library->read("IndexSymbol.txt"),
                 lines({"CO" + kTwenty + "carbon monoxide", "CO" + kTwenty + "again",
                        "Co" + kTwenty + "cobalt", "co" + kTwenty + "small"}));
        QCOMPARE(m_session->listText(), "CO" + kEleven + "carbon monoxide\r\nCO" + kEleven + "again\r\nCo" +
                                            kEleven + "cobalt\r\nco" + kEleven + "small\r\n");
        QVERIFY(m_messages.texts.isEmpty());
    }

    void findDuplicates_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("run of three keeps the third") << "A=1;X=first;X=second;X=third"
                                                      << "A=1;X=third";
        QTest::newRow("equal symbols apart are kept") << "X=1;A=2;X=3"
                                                      << "X=1;A=2;X=3";
        QTest::newRow("letter case differs") << "NaCl=1;nacl=2"
                                             << "NaCl=1;nacl=2";
        QTest::newRow("names with commas pass unchanged") << "X= a, b;X= c, d"
                                                          << "X= c, d";
    }
    void findDuplicates() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        m_library->write("names.txt", names(before));
        m_session->findDuplicates();
        QCOMPARE(m_library->read("names.txt"), names(after));
        QCOMPARE(m_messages.texts, (QStringList{QString::number(before.count(u';') + 1), "done"}));
    }

    void everyPairIsKeptBeyondFiveHundred() {
        QString pairs;
        for (int i = 600; i >= 1; --i)
            pairs += QStringLiteral("X%1=name %1;").arg(i);
        m_library->write("names.txt", names(pairs));
        m_session->findDuplicates();
        QCOMPARE(m_library->read("names.txt"), names(pairs));
        m_session->sortNamesFile(NamesKey::Symbol);
        QCOMPARE(m_library->read("sorted.txt").count('\n'), 1200);
        QCOMPARE(m_messages.texts.first(), QStringLiteral("600"));
    }

    void checkSymbolsReadsTheSortedFileOnly() {
        usePictures({"H2O"});
        m_library->write("names.txt", names("H2O=water;CO2=carbon dioxide"));
        m_session->sortNamesFile(NamesKey::Symbol);
        m_library->write("names.txt", names("H2O=water;CO2=carbon dioxide;NEW=added later"));
        m_library->write("missing.txt", names("OLD=from before"));
        m_session->checkSymbols();
        QCOMPARE(m_library->read("missing.txt"), names("CO2=carbon dioxide"));
        QCOMPARE(m_session->findingsText(), QStringLiteral("CO2\r\ncarbon dioxide\r\n"));
        QCOMPARE(m_messages.texts, QStringList{"done"});
    }

    void checkSymbolsWithEveryPicture() {
        usePictures({"H2O", "CO2"});
        m_library->write("sorted.txt", names("CO2=carbon dioxide;H2O=water"));
        m_session->checkSymbols();
        QCOMPARE(m_session->findingsText(), QString());
        QCOMPARE(m_library->read("missing.txt"), QByteArray());
    }

    void checkSymbolsBeforeAnySort() {
        m_library->write("missing.txt", "kept\r\n");
        m_session->checkSymbols();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY2(m_messages.texts[0].contains("\"sorted.txt\"") && m_messages.texts[0].contains("Symbol"),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(m_library->read("missing.txt"), QByteArray("kept\r\n"));
    }

    void sortDuplicatesAndPictures() {
        usePictures({"H2O", "NaCl"});
        m_library->write("names.txt", names("NaCl=salt;X=first;H2O=water;X=second"));
        m_library->write("missing.txt", names("OLD=from before"));
        writeDataFile("missing.txt", "old findings\r\n");
        m_session->sortDropRepeatsAndCheckPictures();
        QCOMPARE(m_library->read("names.txt"), names("H2O=water;NaCl=salt;X=second"));
        QCOMPARE(m_library->read("IndexSymbol.txt"),
                 lines({"H2O" + kTwenty + "water", "NaCl" + kTwenty + "salt", "X" + kTwenty + "first",
                        "X" + kTwenty + "second"}));
        QCOMPARE(m_session->listText(), "H2O" + kEleven + "water\r\nNaCl" + kEleven + "salt\r\nX" + kEleven +
                                            "first\r\nX" + kEleven + "second\r\n");
        QCOMPARE(m_messages.texts, (QStringList{"4", "done 1", "finished search **\""}));
        QCOMPARE(dataFile("missing.txt"), QByteArray());
        QCOMPARE(m_library->read("missing.txt"), names("OLD=from before;X=second"));
        QCOMPARE(m_session->findingsText(), QStringLiteral("end searchX\r\nsecond\r\n"));
    }

    void sortDuplicatesAndPicturesWithEveryPicture() {
        usePictures({"H2O"});
        m_library->write("names.txt", names("H2O=water"));
        m_session->sortDropRepeatsAndCheckPictures();
        QCOMPARE(m_session->findingsText(), QStringLiteral("end search"));
        QVERIFY2(QFileInfo(dataDir()).isDir(), "the data folder is made by its first write");
        QCOMPARE(dataFile("missing.txt"), QByteArray());
    }

    void oddNamesFileIsRefusedBeforeAnythingIsWritten_data() {
        QTest::addColumn<int>("operation");
        QTest::newRow("sort by name") << 0;
        QTest::newRow("sort by symbol") << 1;
        QTest::newRow("find duplicates") << 2;
        QTest::newRow("sort/duplicates/symbol") << 3;
        QTest::newRow("check symbols") << 4;
    }
    void oddNamesFileIsRefusedBeforeAnythingIsWritten() {
        QFETCH(int, operation);
        const QByteArray odd = "X\r\nfirst\r\nA\r\nalpha\r\nLAST\r\n";
        const QStringList files{"names.txt", "sorted.txt", "IndexName.txt", "IndexSymbol.txt", "missing.txt"};
        for (const QString &file : files)
            m_library->write(file, file == "names.txt" || file == "sorted.txt" ? odd : "old\r\n");
        const std::function<void()> operations[] = {
            [this] { m_session->sortNamesFile(NamesKey::Name); },
            [this] { m_session->sortNamesFile(NamesKey::Symbol); }, [this] { m_session->findDuplicates(); },
            [this] { m_session->sortDropRepeatsAndCheckPictures(); }, [this] { m_session->checkSymbols(); }};
        operations[operation]();
        for (const QString &file : files)
            QCOMPARE(m_library->read(file), file == "names.txt" || file == "sorted.txt" ? odd : "old\r\n");
        QCOMPARE(m_messages.texts.size(), 1);
        const QString expectedFile = operation == 4 ? "\"sorted.txt\"" : "\"names.txt\"";
        QVERIFY2(m_messages.texts[0].contains(expectedFile) && m_messages.texts[0].contains("\"LAST\""),
                 qPrintable(m_messages.texts[0]));
        QCOMPARE(m_textChanges, 0);
        QVERIFY(!QFileInfo::exists(dataDir()));
    }

    // Both copies are the file byte for byte, whatever its line ends.
    void backupsCopyBytesExactly_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF") << QByteArray("H2O\r\nwater, pure\r\n");
        QTest::newRow("LF only") << QByteArray("H2O\nwater\nNaCl\nsodium chloride\n");
        QTest::newRow("mixed, no end on the last line") << QByteArray("H2O\r\nwater\nO2\r\n\r\noxygen\rgas");
        QTest::newRow("beyond ASCII")
            << QByteArray("CuSO4.5H2O\r\nhydrated copper(II) sulfate \x96 blue\r\n");
    }
    void backupsCopyBytesExactly() {
        QFETCH(QByteArray, bytes);
        writeDataFile("names.txt", bytes);
        writeDataFile("names.bak", "old\r\n");
        m_session->makeNameBackup();
        QCOMPARE(dataFile("names.bak"), bytes);
        QCOMPARE(m_messages.texts, QStringList{"File copies"});

        m_library->write("names.txt", "new\r\nlost\r\n");
        m_library->write("names.bak", bytes);
        m_session->restoreNameBackup();
        QCOMPARE(m_library->read("names.txt"), bytes);
        QCOMPARE(m_messages.texts, (QStringList{"File copies", "File restored"}));
    }

    void backupWithoutNamesFileSaysSo() {
        writeDataFile("names.bak", "kept\r\n");
        m_session->makeNameBackup();
        QCOMPARE(dataFile("names.bak"), QByteArray("kept\r\n"));
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts[0].contains("\"names.txt\"") &&
                m_messages.texts[0].contains(QDir::toNativeSeparators(dataDir())));
    }

    void restoreNeverEmptiesTheNamesFile_data() {
        QTest::addColumn<bool>("backupExists");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("no backup in the library folder") << false << "Make Name BAK";
        QTest::newRow("empty backup") << true << "empty";
    }
    void restoreNeverEmptiesTheNamesFile() {
        QFETCH(bool, backupExists);
        QFETCH(QString, mentions);
        m_library->write("names.txt", "H2O\r\nwater\r\n");
        writeDataFile("names.bak", "in the data folder\r\n");
        if (backupExists)
            m_library->write("names.bak", "");
        m_session->restoreNameBackup();
        QCOMPARE(m_library->read("names.txt"), QByteArray("H2O\r\nwater\r\n"));
        QCOMPARE(m_messages.texts.size(), 1);
        const QString message = m_messages.texts[0];
        QVERIFY2(message.contains(mentions) &&
                     message.contains(QDir::toNativeSeparators(m_library->folder().dir())),
                 qPrintable(message));
        if (!backupExists)
            QVERIFY2(message.contains(QDir::toNativeSeparators(dataDir())), qPrintable(message));
    }

    void addPairNeedsBothBoxes_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::newRow("no symbol") << ""
                                   << "water";
        QTest::newRow("no name") << "H2O"
                                 << "";
    }
    void addPairNeedsBothBoxes() {
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QVERIFY(!m_session->addPair(symbol, name));
        QCOMPARE(m_messages.texts, QStringList{"Input the information"});
        QVERIFY(!QFileInfo::exists(dataDir()));
    }

    void addPairAppendsToTheDataFolder() {
        QVERIFY(m_session->addPair("H2O", "pure water"));
        QVERIFY(m_session->addPair(" NaCl", "salt"));
        QCOMPARE(dataFile("names.txt"), QByteArray("H2O\r\npure water\r\n NaCl\r\nsalt\r\n"));
        QVERIFY(m_messages.texts.isEmpty());
        QVERIFY(!m_library->folder().exists("names.txt"));
    }

    // The names file is Windows-1252 and read field by field: a pair it cannot hold is refused,
    // naming the box and the character, and nothing is written.
    void addPairRefusesWhatTheNamesFileCannotHold_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("Chinese character in the name")
            << "H2O" << QString::fromUtf8("水")
            << QStringList{"The Name box", QString::fromUtf8("\"水\""), "U+6C34"};
        QTest::newRow("emoji as the symbol")
            << QString::fromUtf8("\xF0\x9F\x98\x80") << "smile" << QStringList{"The Symbol box", "U+1F600"};
        QTest::newRow("three locants with commas")
            << "C3H5Cl3"
            << "1,2,3-trichloropropane" << QStringList{"The Name box", "comma", "ethylene dibromide"};
        QTest::newRow("comma in the symbol") << "H,2"
                                             << "hydrogen" << QStringList{"The Symbol box", "comma"};
        QTest::newRow("double quote in the name")
            << "Xx"
            << "\"x\" compound" << QStringList{"The Name box", "double quote", "single quote"};
        QTest::newRow("line break inside the name")
            << "H2O"
            << "water\nice" << QStringList{"The Name box", "line break"};
        QTest::newRow("tab in the symbol") << "H2\tO"
                                           << "water" << QStringList{"The Symbol box", "tab"};
    }
    void addPairRefusesWhatTheNamesFileCannotHold() {
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QStringList, says);
        QVERIFY(!m_session->addPair(symbol, name));
        QCOMPARE(m_messages.texts.size(), 1);
        for (const QString &part : says)
            QVERIFY2(m_messages.texts[0].contains(part), qPrintable(m_messages.texts[0]));
        QVERIFY(!QFileInfo::exists(dataDir()));
    }

    // A cell copied from a spreadsheet brings its line end, which is taken out; a box holding only
    // a line end is empty.
    void addPairTakesOutTrailingLineEnds() {
        QVERIFY(m_session->addPair("Xk\n", "xenokium\r\n"));
        QCOMPARE(dataFile("names.txt"), QByteArray("Xk\r\nxenokium\r\n"));
        QVERIFY(!m_session->addPair("\r\n", "water"));
        QCOMPARE(m_messages.texts, QStringList{"Input the information"});
        QCOMPARE(dataFile("names.txt"), QByteArray("Xk\r\nxenokium\r\n"));
    }

    // Every operation that locks the library shows its boxes only once the lock is free again, so
    // that a box left open keeps no other program from the folder. The lists still change before
    // the box that follows them.
    void boxesWaitForTheLockToBeFree_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Sort by name") << 0 << QStringList{"2"};
        QTest::newRow("Sort by symbol, refused") << 1 << QStringList{"odd"};
        QTest::newRow("Find Duplicates") << 2 << QStringList{"2", "done"};
        QTest::newRow("Check Symbols") << 3 << QStringList{"done"};
        QTest::newRow("Sort/duplicates/symbol") << 4 << QStringList{"2", "done 1", "finished search **\""};
        QTest::newRow("Make Master") << 5 << QStringList{"2"};
        QTest::newRow("Make Master 2 without a list") << 6 << QStringList{"Organic.txt"};
        QTest::newRow("Restore Name BAK") << 7 << QStringList{"File restored"};
    }
    void boxesWaitForTheLockToBeFree() {
        QFETCH(int, operation);
        QFETCH(QStringList, shown);
        m_library->write("names.txt", names("X=ex;A=ay"));
        m_library->write("sorted.txt", names("A=ay;X=ex"));
        m_library->write("names.bak", names("B=bee"));
        writeLists({{"Synthesis.txt", "S1  a\r\n"}, {"Organic.txt", "C1  b\r\n"}});
        if (operation == 1)
            m_library->write("names.txt", "odd\r\n");
        if (operation == 6)
            QFile::remove(m_library->path("Organic.txt"));
        QStringList listed;
        m_messages.whileShown = [&](const QString &) { listed << m_session->listText(); };
        m_messages.lockFolder = m_library->folder().dir();
        const std::function<void()> operations[] = {[this] { m_session->sortNamesFile(NamesKey::Name); },
                                                    [this] { m_session->sortNamesFile(NamesKey::Symbol); },
                                                    [this] { m_session->findDuplicates(); },
                                                    [this] { m_session->checkSymbols(); },
                                                    [this] { m_session->sortDropRepeatsAndCheckPictures(); },
                                                    [this] { m_session->makeMaster(); },
                                                    [this] { m_session->makeMasterWithoutSeparators(); },
                                                    [this] { m_session->restoreNameBackup(); }};
        operations[operation]();
        QCOMPARE(m_messages.texts.size(), shown.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(m_messages.texts[i].contains(shown[i]), qPrintable(m_messages.texts[i]));
        QCOMPARE(m_messages.lockFree, QList<bool>(shown.size(), true));
        if (operation == 4)
            QCOMPARE(listed.first(), "A" + kEleven + "ay\r\nX" + kEleven + "ex\r\n");
    }

    void makeMasterOnFiveEmptyLists() {
        writeLists({});
        m_session->makeMaster();
        QCOMPARE(m_messages.texts, QStringList{"0"});
        QCOMPARE(m_library->read("Master.txt"),
                 kSeparator + kSeparator + kSeparator + kSeparator + kSeparator);
    }

    void commaTitleGivesTwoMasterLines() {
        writeLists({{"Synthesis.txt", "S1  a, b\r\n"}, {"Ionic.txt", "I1  c\r\n"}});
        m_session->makeMaster();
        QCOMPARE(m_messages.texts, QStringList{"3"});
        QCOMPARE(m_library->read("Master.txt"), "S1  a\r\nb\r\n" + kSeparator + kSeparator + kSeparator +
                                                    "I1  c\r\n" + kSeparator + kSeparator);
        m_session->makeMasterWithoutSeparators();
        QCOMPARE(m_messages.texts, QStringList{"3"});
        QCOMPARE(m_library->read("Master.txt"), QByteArray("S1  a\r\nb\r\nI1  c\r\n"));
    }

    void missingListFilesKeepTheMasterList_data() {
        QTest::addColumn<bool>("separators");
        QTest::newRow("Make Master") << true;
        QTest::newRow("Make Master 2") << false;
    }
    void missingListFilesKeepTheMasterList() {
        QFETCH(bool, separators);
        m_library->write("Synthesis.txt", "S1  a\r\n");
        m_library->write("Ionic.txt", "I1  c\r\n");
        m_library->write("Master.txt", "old\r\n");
        separators ? m_session->makeMaster() : m_session->makeMasterWithoutSeparators();
        QCOMPARE(m_library->read("Master.txt"), QByteArray("old\r\n"));
        QCOMPARE(m_messages.texts.size(), 1);
        for (const char *missing : {"Decomposition.txt", "Replacement.txt", "Organic.txt"})
            QVERIFY2(m_messages.texts[0].contains(missing), qPrintable(m_messages.texts[0]));
    }

    void checkFilesOfTitlesOnly() {
        m_library->write("Master.txt", "S1  a\r\nS7  b\r\n");
        m_library->write(record("S1  "),
                         LibraryFixture::record("S1  a", {"1", "A", "", "", "", "", "1", "B"}));
        m_library->write(record("S7  "),
                         LibraryFixture::record("S7  b", {"2", "C", "", "", "", "", "1", "D"}));
        m_session->checkFiles();
        QCOMPARE(m_messages.texts, (QStringList{"done", "2"}));
    }

    void checkFilesReportsWhatItFinds() {
        writeLists({{"Synthesis.txt", "S1  a\r\nS2  short\r\nS3  absent\r\n"}});
        m_library->write(record("S1  "),
                         LibraryFixture::record("S1  a", {"1", "A", "", "", "", "", "1", "B"}));
        m_library->write(record("S2  "), "S2  short\r\n1\r\nA\r\n");
        m_session->makeMaster();
        m_messages = RecordingMessages();
        m_session->checkFiles();
        QCOMPARE(m_messages.texts.mid(0, 2), (QStringList{"done", "8"}));
        QCOMPARE(m_messages.texts.size(), 3);
        const QString report = m_messages.texts[2];
        for (const char *finding :
             {"line 2 \"S2  short\"", "\"S2  .dat\" holds fewer than 13 fields",
              "line 3 \"S3  absent\": no record file \"S3  .dat\"", "line 8 \"-----", "\"Make Master 2\""})
            QVERIFY2(report.contains(finding), qPrintable(report));
    }

    void checkFilesListsTheFirstFewOfMany() {
        QByteArray master;
        for (int i = 1; i <= 25; ++i)
            master += "Q" + QByteArray::number(i).rightJustified(3, '0') + "\r\n";
        m_library->write("Master.txt", master);
        m_session->checkFiles();
        QCOMPARE(m_messages.texts.mid(0, 2), (QStringList{"done", "25"}));
        const QString report = m_messages.texts[2];
        QVERIFY2(report.startsWith("25 of the 25 lines") && report.contains("first 10") &&
                     report.contains("\"Q010\"") && !report.contains("\"Q011\""),
                 qPrintable(report));
    }

    void checkFilesWithoutMasterList() {
        m_session->checkFiles();
        QCOMPARE(m_messages.texts.size(), 1);
        QVERIFY(m_messages.texts[0].contains("Master.txt") && m_messages.texts[0].contains("Make Master 2"));
    }

    void viewersShowTheDataFoldersFile() {
        writeDataFile("names.txt", "H2O\r\n water, pure\r\nNaCl\r\nsalt\r\n");
        m_session->viewLines("NAMES.TXT");
        QCOMPARE(m_session->listText(), QStringLiteral("H2O\r\n water, pure\r\nNaCl\r\nsalt\r\n"));
        writeDataFile("pairs.txt", "H2O\r\nwater\r\nNaCl\r\nsalt\r\n");
        m_session->viewFieldPairs("pairs.txt");
        QCOMPARE(m_session->listText(), "H2O" + kTwenty + "water\r\nNaCl" + kTwenty + "salt\r\n");
        QVERIFY(m_messages.texts.isEmpty());
    }

    // A damaged file is quoted by a short start of its line only, in any message.
    void damagedFilesAreQuotedShortly_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("operation");
        QTest::newRow("names, CR only, sort by symbol") << "names.txt" << crOnlyNamesFile() << 0;
        QTest::newRow("names, CR only, find duplicates") << "names.txt" << crOnlyNamesFile() << 1;
        QTest::newRow("names, one huge line, sort/duplicates/symbol") << "names.txt" << oneHugeLine() << 2;
        QTest::newRow("master list, one huge line, check files") << "Master.txt" << oneHugeLine() << 3;
    }
    void damagedFilesAreQuotedShortly() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, operation);
        m_library->write(file, bytes);
        const std::array<std::function<void()>, 4> operations = {
            [this] { m_session->sortNamesFile(NamesKey::Symbol); }, [this] { m_session->findDuplicates(); },
            [this] { m_session->sortDropRepeatsAndCheckPictures(); }, [this] { m_session->checkFiles(); }};
        operations[std::size_t(operation)]();
        QVERIFY(!m_messages.texts.isEmpty());
        for (const QString &message : m_messages.texts)
            QVERIFY2(message.size() < 1000, qPrintable(message.left(300)));
        QVERIFY2(m_messages.texts.last().contains("..."), qPrintable(m_messages.texts.last()));
        QCOMPARE(m_library->read(file), bytes);
    }

    // A line too long for a text box to lay out at once is shown cut, with a note.
    void viewersCutLinesTooLongToShow_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("twoItems");
        QTest::addColumn<QString>("shownStart");
        QTest::newRow("20 MB on one line") << oneHugeLine() << false << "SSSS";
        QTest::newRow("20 MB on one line, two items") << oneHugeLine() + "\r\nwater\r\n" << true << "SSSS";
        QTest::newRow("names file, CR only") << crOnlyNamesFile() << false << "S0\rsubstance number 0\rS1";
    }
    void viewersCutLinesTooLongToShow() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, twoItems);
        QFETCH(QString, shownStart);
        writeDataFile("big.txt", bytes);
        twoItems ? m_session->viewFieldPairs("big.txt") : m_session->viewLines("big.txt");
        const QString &shown = m_session->listText();
        QVERIFY2(shown.size() < 2 * FileViewer::kLongestShown, qPrintable(shown.right(200)));
        QVERIFY(shown.startsWith(shownStart));
        QVERIFY2(shown.contains(QStringLiteral("%1 more characters not shown")
                                    .arg(LineReader::allLines(QString::fromLatin1(bytes)).first().size() -
                                         FileViewer::kLongestShown)),
                 qPrintable(shown.right(200)));
        QVERIFY(m_messages.texts.isEmpty());
    }

    // The data folder's messages call it the data folder.
    void dataFolderMessagesNameTheDataFolder() {
        const QString names = dataDir() + "/names.txt";
        QDir().mkpath(names);
        m_session->addPair("H2O", "water");
        QVERIFY(QDir(names).removeRecursively());
        QFile huge(names);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(LibraryFolder::kLargestTextFile + 1));
        huge.close();
        m_session->makeNameBackup();
        QCOMPARE(m_messages.texts.size(), 2);
        for (const QString &message : m_messages.texts)
            QVERIFY2(message.contains("the data folder " + QDir::toNativeSeparators(dataDir())) &&
                         !message.contains("library folder"),
                     qPrintable(message));
    }

    void viewersSayCheckFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("twoItems");
        QTest::newRow("missing file") << "absent.txt" << false;
        QTest::newRow("missing file, two items") << "absent.txt" << true;
        QTest::newRow("parent folder") << "../names.txt" << false;
        QTest::newRow("backslash") << "..\\names.txt" << true;
        QTest::newRow("sub folder") << "sub/names.txt" << false;
        QTest::newRow("drive prefix") << "c:names.txt" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("last field without partner") << "odd.txt" << true;
    }
    void viewersSayCheckFileName() {
        QFETCH(QString, name);
        QFETCH(bool, twoItems);
        writeDataFile("names.txt", "H2O\r\nwater\r\n");
        writeDataFile("odd.txt", "H2O\r\nwater, pure\r\n");
        m_data->write("names.txt", "outside\r\nthe folder\r\n");
        QDir(dataDir()).mkdir("sub");
        m_data->write("mirelo/sub/names.txt", "inside\r\na sub folder\r\n");
        m_session->viewLines("names.txt");
        QVERIFY(!m_session->listText().isEmpty());
        twoItems ? m_session->viewFieldPairs(name) : m_session->viewLines(name);
        QCOMPARE(m_messages.texts, QStringList{"Check file name"});
        QCOMPARE(m_session->listText(), QString());
    }
};

QTEST_GUILESS_MAIN(UtilitySessionTest)
#include "tst_utility_session.moc"
