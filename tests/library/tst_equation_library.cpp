/*
 * Runs the equation library's readers and writers against small folders built by LibraryFixture,
 * and compares both the parsed values and the bytes left on disk. A key taken from the start of an
 * equation title leads to a record file, a names file turns symbols into names, and five list
 * files are joined into one master list. Failures come back as a Result whose message must name
 * the file concerned. The readers keep what they have read, so several tests read once, change the
 * file and read again in that order; without the first read they would prove nothing about stale
 * content.
 */
#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/NamesFileOperations.h"
#include "tests/support/LibraryFixture.h"

#include <QtTest>

#include <functional>
#include <map>

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name without that ending then runs once per row, picking up its cells with
// QFETCH by column name.
class EquationLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // The key is four characters wide, so a one-digit number leaves two blanks after it, and those
    // blanks are part of the record's file name. Trimming the key anywhere on the way would look
    // for "S7.dat" instead of "S7  .dat".
    void keyOfNumberSevenHasTwoBlanks() {
        const EquationRecord sodium{{2, 1, 0, 2, 0, 0}, {"Na", "Cl2", "", "NaCl", "", ""}};
        // The six slots are three left-hand compounds followed by three right-hand ones. Slots 3,
        // 5 and 6 are empty here and must add neither a name nor a plus sign. The coefficients 2,
        // 1 and 2 do not show up in the title.
        const QString title =
            EquationTitle(u'S', "7", sodium, {"sodium", "chlorine", "", "sodium chloride", "", ""});
        QCOMPARE(title, QStringLiteral("S7  sodium + chlorine ------> sodium chloride"));
        QCOMPARE(recordFileName(EquationKey(title)), QStringLiteral("S7  .dat"));
    }

    void readsRecord() {
        // The coefficients are deliberately uneven text: a leading blank in " 2", a decimal in
        // "2.0" and an empty third one. They must read as 2, 2 and 0, so an empty coefficient is
        // accepted as zero and does not make the record bad.
        LibraryFixture library(
            {{"S7  .dat", LibraryFixture::record("S7  sodium", {"2", "Na", "1", "Cl2", "", "", " 2", "NaCl",
                                                                "0", "", "2.0", "X"})}});
        const Result<EquationRecord> record = ReadEquationRecord(library.folder(), "S7  ");
        QVERIFY2(record.ok(), qPrintable(record.error()));
        QCOMPARE(record.value().coefficient, (std::array<double, 6>{2, 1, 0, 2, 0, 2}));
        QCOMPARE(record.value().symbol[1], QStringLiteral("Cl2"));
        // Only the slots left of the arrow count, and the empty third slot does not: Na and Cl2
        // give 2, although NaCl and X are filled in on the right.
        QCOMPARE(record.value().leftCompounds(), 2);
    }

    void refusesBadRecords_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("no such record") << "S99 "
                                        << "S99 .dat";
        // This is the one row whose file exists. It ends after the first symbol, so the refusal
        // must come from its content, while the other rows ask for records the folder does not
        // hold.
        QTest::newRow("short record") << "S1  "
                                      << "S1  .dat";
        // "Sele" is a four-character key like the others but belongs to no equation. It must end
        // in an ordinary error that names the file, as any unknown key does.
        QTest::newRow("drop-down default text") << "Sele"
                                                << "Sele.dat";
        // This key and the two below would lead out of the folder if they were pasted into a path:
        // a slash, a backslash and a drive prefix. All three are four characters long, so a check
        // of the key's length alone would let them through.
        QTest::newRow("separator") << "../x"
                                   << "../x.dat";
        QTest::newRow("backslash") << "..\\x"
                                   << "..\\x.dat";
        QTest::newRow("drive prefix") << "c:ab"
                                      << "c:ab.dat";
    }
    void refusesBadRecords() {
        QFETCH(QString, key);
        QFETCH(QString, mentions);
        LibraryFixture library({{"S1  .dat", "S1  short\r\n2\r\nNa\r\n"}});
        const Result<EquationRecord> record = ReadEquationRecord(library.folder(), key);
        QVERIFY(!record.ok());
        // The message has to carry the file name built from the key exactly as it was asked for,
        // blanks and separators included.
        QVERIFY2(record.error().contains(mentions), qPrintable(record.error()));
    }

    void namesLookup() {
        // H2O is listed twice with different names. The first pair wins, so the look-up gives
        // "water" and never "ice".
        LibraryFixture library({{"names.txt", "H2O\r\nwater\r\nNaCl\r\nsodium chloride\r\nH2O\r\nice\r\n"}});
        const Result<NamesTable> table = ReadNamesTable(library.folder());
        QVERIFY(table.ok());
        QCOMPARE(NameOfSymbol(table.value(), "H2O"), QStringLiteral("water"));
        // Symbols are matched with letter case, unlike file names. An unknown or empty symbol is
        // no error: it gives an empty string, which callers cannot tell from a pair whose name is
        // empty.
        QCOMPARE(NameOfSymbol(table.value(), "h2o"), QString());
        QCOMPARE(NameOfSymbol(table.value(), "CO2"), QString());
        QCOMPARE(NameOfSymbol(table.value(), ""), QString());
    }

    void namesBeyondFiveHundredPairsAreKept() {
        QByteArray names;
        // The loop writes X1 to X501, one pair more than five hundred. Checking the size and also
        // the last symbol shows that the extra pair is both stored and found.
        for (int i = 1; i <= 501; ++i)
            names += QByteArray("X") + QByteArray::number(i) + "\r\nname " + QByteArray::number(i) + "\r\n";
        LibraryFixture library({{"names.txt", names}});
        const Result<NamesTable> table = ReadNamesTable(library.folder());
        QCOMPARE(table.value().size(), 501);
        QCOMPARE(NameOfSymbol(table.value(), "X501"), QStringLiteral("name 501"));
    }

    void namesEndingInsidePairAreRefused() {
        // Three lines make one pair and a symbol without a name. The whole file is refused,
        // although its first pair is complete, and the message quotes the symbol left over so that
        // the spot can be found.
        LibraryFixture library({{"names.txt", "H2O\r\nwater\r\nNaCl\r\n"}});
        const Result<NamesTable> table = ReadNamesTable(library.folder());
        QVERIFY(!table.ok());
        QVERIFY(table.error().contains("names.txt") && table.error().contains("NaCl"));
    }

    // A byte order mark at a file's start is no part of its first line, for every reader.
    void byteOrderMarkIsSkipped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("first");
        // H2O stands at the very start of the file, where a mark left in place would become part
        // of the symbol. The look-up by "H2O" would then find nothing and return an empty string
        // instead of "water".
        const QByteArray names = "H2O\r\nwater\r\nO2\r\noxygen\r\n";
        const QByteArray list = "S1  water\r\nS2  oxygen\r\n";
        const QByteArray record =
            LibraryFixture::record("S1  water", {"2", "H2", "1", "O2", "0", "", "2", "H2O"});
        QTest::newRow("names, student windows") << "names.txt" << names << "names table"
                                                << "water";
        QTest::newRow("names, author tools") << "names.txt" << names << "name pairs"
                                             << "H2O";
        QTest::newRow("list by lines") << "Synthesis.txt" << list << "lines"
                                       << "S1  water";
        QTest::newRow("list by fields") << "Synthesis.txt" << list << "fields"
                                        << "S1  water";
        QTest::newRow("record") << "S1  .dat" << record << "record"
                                << "S1  water";
        QTest::newRow("any text") << "Master.txt" << list << "text"
                                  << "S1  water";
    }
    void byteOrderMarkIsSkipped() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reader);
        QFETCH(QString, first);
        // These three bytes are the UTF-8 byte order mark. They are put in front of the row's
        // bytes here, so the expected values in the table stay free of it.
        LibraryFixture library({{file, "\xEF\xBB\xBF" + bytes}});
        const LibraryFolder &folder = library.folder();
        // Each entry cuts a reader's result down to its first item, so that all of them can be
        // compared with one string. Only the entry the row names is called: the names table and
        // the record reader use fixed file names, which exist in their own rows only.
        const std::map<QString, std::function<QString()>> readers = {
            {"names table", [&] { return NameOfSymbol(ReadNamesTable(folder).value(), "H2O"); }},
            {"name pairs",
             [&] { return QString::fromLatin1(LoadNamePairs(folder, file).value().pairs.at(0).symbol); }},
            {"lines", [&] { return LoadEquationList(folder, file).value().value(0); }},
            {"fields", [&] { return ReadListFields(folder, file).value().value(0); }},
            {"record", [&] { return ReadRecordLines(folder, "S1  ").value().value(0); }},
            {"text", [&] { return folder.readText(file).value().section("\r\n", 0, 0); }}};
        QCOMPARE(readers.at(reader)(), first);
        // The mark is skipped in memory only. Reading must not rewrite the file without it.
        QCOMPARE(library.read(file), "\xEF\xBB\xBF" + bytes);
    }

    // A names file whose lines end in CR alone reads as one field; the message quotes only its start.
    void damagedNamesFileIsQuotedShortly() {
        QByteArray names;
        // Each round adds 10 bytes, so the file grows to 1,740,800 bytes without a single line
        // feed. Quoting the leftover symbol in full would put all of that into the message.
        while (names.size() < 1700 * 1024)
            names += "H2O\rwater\r";
        LibraryFixture library({{"names.txt", names}});
        const QString error = ReadNamesTable(library.folder()).error();
        // The quotation stops before the first CR, which leaves "H2O...". Should the check fail,
        // only 500 characters of the message are printed, to keep the test log readable.
        QVERIFY2(error.size() < 1000 && error.contains("\"H2O...\""), qPrintable(error.left(500)));
    }

    void missingNamesFileIsReported() {
        LibraryFixture library;
        QVERIFY(ReadNamesTable(library.folder()).error().contains("names.txt"));
    }

    // The same file gives different results by reader. By lines, commas and leading blanks are
    // kept. By fields, a comma also ends an item and the blanks before an item are dropped, so "S1
    // a, b" becomes "S1  a" and "b". The second call also asks in another letter case and must
    // still find the file.
    void listReadLineByLineOrFieldByField() {
        LibraryFixture library({{"Synthesis.txt", "S1  a, b\r\n  S2  c\r\n"}});
        QCOMPARE(LoadEquationList(library.folder(), "Synthesis.txt").value(),
                 (QStringList{"S1  a, b", "  S2  c"}));
        QCOMPARE(ReadListFields(library.folder(), "synthesis.TXT").value(),
                 (QStringList{"S1  a", "b", "S2  c"}));
        QVERIFY(LoadEquationList(library.folder(), "Ionic.txt").error().contains("Ionic.txt"));
    }

    void masterList_data() {
        QTest::addColumn<bool>("separators");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("master");
        const QByteArray line(48, '-');
        // The master list is built from fields, not lines: "S1  a, b" takes two lines and counts
        // as two, which together with D1, I1 and C1 makes 5.
        QTest::newRow("titles only") << false << 5 << QByteArray("S1  a\r\nb\r\nD1  c\r\nI1  d\r\nC1  e\r\n");
        // The empty Replacement list still gets its separator, hence two in a row between D1 and
        // I1. Separators are 48 dashes and do not raise the count, which stays 5.
        QTest::newRow("a separator after each list, not counted")
            << true << 5
            << "S1  a\r\nb\r\n" + line + "\r\nD1  c\r\n" + line + "\r\n" + line + "\r\nI1  d\r\n" + line +
                   "\r\nC1  e\r\n" + line + "\r\n";
    }
    void masterList() {
        QFETCH(bool, separators);
        QFETCH(int, count);
        QFETCH(QByteArray, master);
        // The expected order is Synthesis, Decomposition, Replacement, Ionic, Organic. Organic.txt
        // has no line end after its last title, yet the master list must supply one. The old
        // Master.txt must be replaced, not added to.
        LibraryFixture library(
            {{"Synthesis.txt", "S1  a, b\r\n"},
             {"Decomposition.txt", "D1  c\r\n"},
             {"Replacement.txt", ""},
             {"Ionic.txt", "I1  d\r\n"},
             {"Organic.txt", "C1  e"},
             {"Master.txt", "old\r\n------------------------------------------------\r\n"}});
        const Result<int> written = WriteMasterList(
            library.folder(), separators ? MasterListSeparators::AfterEachList : MasterListSeparators::None);
        QCOMPARE(written.value(), count);
        QCOMPARE(library.read("Master.txt"), master);
    }

    // Empty lists are valid input, unlike absent ones: the result is a success with a count of 0,
    // and the file still receives five separators.
    void masterListOfFiveEmptyLists() {
        LibraryFixture library({{"Synthesis.txt", ""},
                                {"Decomposition.txt", ""},
                                {"Replacement.txt", ""},
                                {"Ionic.txt", ""},
                                {"Organic.txt", ""}});
        QCOMPARE(WriteMasterList(library.folder(), MasterListSeparators::AfterEachList).value(), 0);
        QByteArray fiveSeparators;
        for (int i = 0; i < 5; ++i)
            fiveSeparators += QByteArray(48, '-') + "\r\n";
        QCOMPARE(library.read("Master.txt"), fiveSeparators);
    }

    // Rebuilding a list that is already up to date leaves the file, and so its folder, untouched;
    // one that differs in a single byte is rewritten.
    void masterListRewrittenOnlyWhenItDiffers() {
        LibraryFixture library({{"Synthesis.txt", "S1  a\r\n"},
                                {"Decomposition.txt", ""},
                                {"Replacement.txt", ""},
                                {"Ionic.txt", ""},
                                {"Organic.txt", ""},
                                {"Master.txt", "S1  a\r\n"}});
        const LibraryFolder &folder = library.folder();
        const auto state = [&] { return folder.state("Master.txt").value(); };
        const LibraryFolder::FileState before = state();
        // The count is that of the titles in the list, not of lines written, so it is 1 even when
        // nothing needs writing.
        QCOMPARE(WriteMasterList(folder).value(), 1);
        QCOMPARE(state(), before);
        // Only the CR is gone, so the title itself is unchanged. Comparing titles would call the
        // file up to date; the comparison has to be made on bytes.
        QVERIFY(folder.replaceBytes("Master.txt", "S1  a\n").ok());
        const LibraryFolder::FileState changed = state();
        QCOMPARE(WriteMasterList(folder).value(), 1);
        QVERIFY(state() != changed);
        QCOMPARE(library.read("Master.txt"), QByteArray("S1  a\r\n"));
    }

    // All lists must be readable before Master.txt is touched, or it would lose the titles of the
    // absent ones. One message names all three absent lists together, and leaves out
    // Replacement.txt, which is there but empty.
    void masterListKeptWhenListsAreMissing() {
        LibraryFixture library(
            {{"Synthesis.txt", "S1  a\r\n"}, {"Replacement.txt", ""}, {"Master.txt", "old\r\n"}});
        const Result<int> written = WriteMasterList(library.folder());
        QVERIFY(!written.ok());
        for (const char *named :
             {"\"Decomposition.txt\"", "\"Ionic.txt\"", "\"Organic.txt\"", "left as it was"})
            QVERIFY2(written.error().contains(named), qPrintable(written.error()));
        QVERIFY(!written.error().contains("Replacement.txt"));
        QCOMPARE(library.read("Master.txt"), QByteArray("old\r\n"));
    }

    // The readers keep what they read; a change to the file must still be seen at the next read,
    // however it was made.
    void changedFilesAreReadAfresh_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("seen");
        // The expected strings stand in the order in which the test's read step returns them:
        // table, index, lines, fields. Each row joins the new half for the changed file with the
        // old half for the other, so a change must not disturb what is known of the other file.
        const QStringList oldList{"lines: S1  water", "fields: S1  water"};
        const QStringList oldNames{"table: H2O=water", "index: water"};
        for (const char *change :
             {"other size", "same size, other time", "same size and time, written here"}) {
            // "waters" makes the file longer, while "WATER" keeps the size and changes only
            // letters. In the longer list the added comma also separates the two list readers: one
            // line, but two fields.
            const bool longer = QByteArray(change) == "other size";
            QTest::addRow("names file, %s", change)
                << "names.txt" << QByteArray(longer ? "H2O\r\nwaters\r\n" : "H2O\r\nWATER\r\n") << change
                << (QStringList{longer ? "table: H2O=waters" : "table: H2O=WATER",
                                longer ? "index: waters" : "index: WATER"} +
                    oldList);
            QTest::addRow("list file, %s", change)
                << "Synthesis.txt" << QByteArray(longer ? "S1  water,s\r\n" : "S1  WATER\r\n") << change
                << (oldNames + (longer ? QStringList{"lines: S1  water,s", "fields: S1  water|s"}
                                       : QStringList{"lines: S1  WATER", "fields: S1  WATER"}));
        }
    }
    void changedFilesAreReadAfresh() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, change);
        QFETCH(QStringList, seen);
        LibraryFixture library({{"names.txt", "H2O\r\nwater\r\n"}, {"Synthesis.txt", "S1  water\r\n"}});
        // Goes through all four readers in one pass. The first call fills whatever they keep, and
        // the second, after the change, must not be answered from it.
        const auto read = [&] {
            const LibraryFolder &folder = library.folder();
            const NamePair pair = ReadNamesTable(folder).value().value(0);
            return QStringList{"table: " + pair.symbol + "=" + pair.name,
                               "index: " + ReadNamesIndex(folder).value().nameOf("H2O"),
                               "lines: " + LoadEquationList(folder, "Synthesis.txt").value().join('|'),
                               "fields: " + ReadListFields(folder, "Synthesis.txt").value().join('|')};
        };
        QCOMPARE(read(),
                 (QStringList{"table: H2O=water", "index: water", "lines: S1  water", "fields: S1  water"}));

        // Taken before the change, because the "written here" rows put this time back afterwards.
        const QDateTime readAt = QFileInfo(library.path(file)).lastModified();
        // This write goes through LibraryFolder itself, the others go around it. Empty parts are
        // skipped because the text after the final line end would otherwise be written as an extra
        // blank line, and the size would no longer be the same.
        if (change.endsWith("written here"))
            QVERIFY(library.folder()
                        .writeLines(file, QString::fromLatin1(content).split("\r\n", Qt::SkipEmptyParts))
                        .ok());
        else
            library.write(file, content);
        // With the old time put back, neither size nor modification time shows the change, so the
        // folder has to account for its own writes. The other same-size rows move the time on by
        // two seconds, since both writes could otherwise fall on the same time. Append mode opens
        // the file without emptying it.
        if (!change.startsWith("other size")) {
            QFile changed(library.path(file));
            QVERIFY(changed.open(QIODevice::Append));
            QVERIFY(changed.setFileTime(change.endsWith("written here") ? readAt : readAt.addSecs(2),
                                        QFileDevice::FileModificationTime));
        }
        QCOMPARE(read(), seen);
    }

    // A names file that grew at its end is read from where it was, and must read as it would whole.
    void grownNamesFileReadsAsAWhole_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("seen");
        const QByteArray water("H2O\r\nwater\r\n");
        QTest::newRow("pairs added") << water << water + "NaCl\r\nsalt\r\n"
                                     << "H2O=water;NaCl=salt / water, salt";
        // Both pairs stay in the table, but the name found must still be the first one, "water".
        // NaCl is not in the file, which leaves nothing after the comma.
        QTest::newRow("a symbol added again") << water << water + "H2O\r\nice\r\n"
                                              << "H2O=water;H2O=ice / water, ";
        // WATER is as long as water, so the file looks as if it had only grown. Reading on from
        // the old end would keep the old name; the part already read has to be compared too.
        QTest::newRow("start changed as it grew")
            << water << QByteArray("H2O\r\nWATER\r\nNaCl\r\nsalt\r\n") << "H2O=WATER;NaCl=salt / WATER, salt";
        // The first read ends inside a line that has no line end yet. The added bytes begin with
        // that line end, which must not be taken for an empty symbol, or all later pairs would
        // shift by one.
        QTest::newRow("last line had no line end") << QByteArray("H2O\r\nwater") << water + "NaCl\r\nsalt\r\n"
                                                   << "H2O=water;NaCl=salt / water, salt";
        QTest::newRow("half a pair added") << water << water + "NaCl\r\n"
                                           << "refused: NaCl";
    }
    void grownNamesFileReadsAsAWhole() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, seen);
        LibraryFixture library({{"names.txt", before}});
        // This read gives the reader an old end to continue from; without it the second read would
        // simply be a whole one.
        QVERIFY(ReadNamesIndex(library.folder()).ok());
        library.write("names.txt", after);
        const Result<NamesIndex> names = ReadNamesIndex(library.folder());
        // A refusal is compared with the expected text as well, so a row that expects pairs fails
        // here and does not pass by returning early.
        if (!names.ok()) {
            QVERIFY2(names.error().contains("NaCl"), qPrintable(names.error()));
            QCOMPARE(QStringLiteral("refused: NaCl"), seen);
            return;
        }
        QStringList pairs;
        for (const NamePair &pair : names.value().table())
            pairs << pair.symbol + "=" + pair.name;
        QCOMPARE(pairs.join(';') + " / " + names.value().nameOf("H2O") + ", " + names.value().nameOf("NaCl"),
                 seen);
        // The plain table and the index must agree on the number of pairs after the file has
        // grown.
        QCOMPARE(ReadNamesTable(library.folder()).value().size(), names.value().table().size());
    }

    void removedFilesAreReported() {
        LibraryFixture library({{"names.txt", "H2O\r\nwater\r\n"}, {"Synthesis.txt", "S1  water\r\n"}});
        // Both files are read successfully before they are removed, so that there is kept content
        // which could wrongly be handed out. Afterwards each reader must report the file by name.
        QVERIFY(ReadNamesIndex(library.folder()).ok() &&
                LoadEquationList(library.folder(), "Synthesis.txt").ok());
        QVERIFY(QFile::remove(library.path("names.txt")) && QFile::remove(library.path("Synthesis.txt")));
        QVERIFY(ReadNamesIndex(library.folder()).error().contains("names.txt"));
        QVERIFY(ReadNamesTable(library.folder()).error().contains("names.txt"));
        QVERIFY(LoadEquationList(library.folder(), "Synthesis.txt").error().contains("Synthesis.txt"));
        QVERIFY(ReadListFields(library.folder(), "Synthesis.txt").error().contains("Synthesis.txt"));
    }

    void numberPictureNames_data() {
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1.0 << "1.bmp";
        QTest::newRow("7") << 7.0 << "7.bmp";
        QTest::newRow("12") << 12.0 << "12.bmp";
        QTest::newRow("99") << 99.0 << "99.bmp";
        // Numbers above 99 are cut to their last two digits with the zero kept, so 105 gives
        // "05.bmp", whereas a plain 5 would follow the row for 7 and have no zero.
        QTest::newRow("105 keeps the last two digits") << 105.0 << "05.bmp";
    }
    void numberPictureNames() {
        QFETCH(double, coefficient);
        QFETCH(QString, name);
        QCOMPARE(numberPictureName(coefficient), name);
    }
};

// The guiless main needs no display, as nothing here opens a window. The .moc file is included
// because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_GUILESS_MAIN(EquationLibraryTest)
#include "tst_equation_library.moc"
