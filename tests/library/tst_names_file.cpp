#include "library/Cp1252.h"
#include "library/NamesFileOperations.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/SymbolicLink.h"

#include <QDir>
#include <QtTest>

namespace {
// "A=a;B=b" -> pairs (A, a), (B, b), as a names file holding them gives them.
EncodedNamePairs pairs(const QString &shorthand) {
    QStringList lines;
    for (const QString &item : shorthand.split(u';', Qt::SkipEmptyParts))
        lines << item.section(u'=', 0, 0) << item.section(u'=', 1);
    return SplitNamePairs(Cp1252::encodeLines(lines));
}

QString decoded(std::string_view line) {
    return Cp1252::decode(QByteArray(line.data(), qsizetype(line.size())));
}

QString shorthand(const EncodedNamePairs &table) {
    QStringList items;
    for (const EncodedNamePair &pair : table.pairs)
        items.append(decoded(pair.symbol) + u'=' + decoded(pair.name));
    return items.join(u';');
}
} // namespace

class NamesFileTest : public QObject {
    Q_OBJECT

private slots:
    void loadsWholeLines() {
        LibraryFixture library({{"names.txt", "NaCl\r\n  sodium, chloride\r\n\"Q\",x\nwater"}});
        const Result<EncodedNamePairs> loaded = LoadNamePairs(library.folder(), "NAMES.TXT");
        QVERIFY2(loaded.ok(), qPrintable(loaded.error()));
        QCOMPARE(shorthand(loaded.value()), QStringLiteral("NaCl=  sodium, chloride;\"Q\",x=water"));
    }

    void loadsEveryPairBeyondFiveHundred() {
        QByteArray names;
        for (int i = 1; i <= 600; ++i)
            names += "X" + QByteArray::number(i) + "\r\nname\r\n";
        LibraryFixture library({{"names.txt", names}});
        const Result<EncodedNamePairs> loaded = LoadNamePairs(library.folder(), "names.txt");
        QCOMPARE(loaded.value().pairs.size(), std::size_t(600));
        QCOMPARE(decoded(loaded.value().pairs.back().symbol), QStringLiteral("X600"));
    }

    void loadsAnEmptyFile() {
        LibraryFixture library({{"sorted.txt", ""}});
        QVERIFY(LoadNamePairs(library.folder(), "sorted.txt").value().pairs.empty());
    }

    void refusesAnOddNumberOfLines_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("symbol without name") << QByteArray("H2O\r\nwater\r\nNaCl\r\n") << "\"NaCl\"";
        QTest::newRow("trailing empty line") << QByteArray("H2O\r\nwater\r\n\r\n") << "\"\"";
    }
    void refusesAnOddNumberOfLines() {
        QFETCH(QByteArray, content);
        QFETCH(QString, lastLine);
        LibraryFixture library({{"names.txt", content}});
        const Result<EncodedNamePairs> loaded = LoadNamePairs(library.folder(), "names.txt");
        QVERIFY(!loaded.ok());
        QVERIFY2(loaded.error().contains("\"names.txt\"") && loaded.error().contains(lastLine),
                 qPrintable(loaded.error()));
    }

    void reportsAMissingFile() {
        LibraryFixture library;
        QVERIFY(LoadNamePairs(library.folder(), "sorted.txt").error().contains("sorted.txt"));
    }

    void writesPairsAsLines() {
        LibraryFixture library({{"names.txt", "old\r\n"}});
        QVERIFY(WriteNamePairs(library.folder(), "names.txt", pairs("Na=sodium;Cl2=chlorine, gas")).ok());
        QCOMPARE(library.read("names.txt"), QByteArray("Na\r\nsodium\r\nCl2\r\nchlorine, gas\r\n"));
    }

    void sorts_data() {
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << false << ""
                               << "";
        QTest::newRow("by symbol, name travels with it") << false << "O2=oxygen;H2=hydrogen;N2=nitrogen"
                                                         << "H2=hydrogen;N2=nitrogen;O2=oxygen";
        QTest::newRow("capitals before small letters") << false << "co=b;CO=a;Co=c"
                                                       << "CO=a;Co=c;co=b";
        QTest::newRow("equal symbols keep their order") << false << "X=2;A=1;X=1;X=3"
                                                        << "A=1;X=2;X=1;X=3";
        QTest::newRow("equal names keep their order") << true << "B=water;A=ice;C=water"
                                                      << "A=ice;B=water;C=water";
        QTest::newRow("commas and leading blanks are part of the name")
            << true << "A=salt;B= zinc;C=acid, weak"
            << "B= zinc;C=acid, weak;A=salt";
        QTest::newRow("decided past the eighth byte")
            << true << "A=compound number 9;B=compound number 10;C=compound number 1;D=compound"
            << "D=compound;C=compound number 1;B=compound number 10;A=compound number 9";
        QTest::newRow("a key before its own start with a NUL after it")
            << false << QStringLiteral("ab\u0000=2;ab=1;ab\u0000c=3;ab\u0001=4")
            << QStringLiteral("ab=1;ab\u0000=2;ab\u0000c=3;ab\u0001=4");
        // Windows-1252 puts the euro sign (byte 0x80) after 'Z' and before 'ÿ' (byte 0xFF).
        QTest::newRow("code page byte order")
            << true << QStringLiteral("A=\u00ff;B=\u20ac;C=Z") << QStringLiteral("C=Z;B=\u20ac;A=\u00ff");
    }
    void sorts() {
        QFETCH(bool, byName);
        QFETCH(QString, before);
        QFETCH(QString, after);
        EncodedNamePairs table = pairs(before);
        SortNamePairs(table, byName ? NamesKey::Name : NamesKey::Symbol);
        QCOMPARE(shorthand(table), after);
    }

    void dropsRepeatedSymbols_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("run of three keeps the last") << "A=1;X=1;X=2;X=3;B=1"
                                                     << "A=1;X=3;B=1";
        QTest::newRow("equal symbols apart are both kept") << "X=1;A=1;X=2"
                                                           << "X=1;A=1;X=2";
        QTest::newRow("letter case differs") << "NaCl=1;nacl=2"
                                             << "NaCl=1;nacl=2";
        QTest::newRow("names with commas pass unchanged") << "X= a, b;X=c, d"
                                                          << "X=c, d";
    }
    void dropsRepeatedSymbols() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(shorthand(DropRepeatedSymbols(pairs(before))), after);
    }

    void listsByEitherKey() {
        const EncodedNamePairs table = pairs("NaCl=salt;H2O= water");
        const QString eleven(11, u' ');
        const QByteArray twenty(20, ' ');
        QCOMPARE(IndexBytes(table, NamesKey::Symbol),
                 "NaCl" + twenty + "salt\r\nH2O" + twenty + " water\r\n");
        QCOMPARE(IndexBytes(table, NamesKey::Name), "salt" + twenty + "NaCl\r\n water" + twenty + "H2O\r\n");
        QCOMPARE(IndexBytes({}, NamesKey::Name), QByteArray());
        QCOMPARE(DisplayList(table, NamesKey::Symbol),
                 "NaCl" + eleven + "salt\r\nH2O" + eleven + " water\r\n");
        QCOMPARE(DisplayList(table, NamesKey::Name), "salt" + eleven + "NaCl\r\n water" + eleven + "H2O\r\n");
        QCOMPARE(DisplayList({}, NamesKey::Name), QString());
    }

    void findsPairsWithoutPicture() {
        LibraryFixture library({{"NaCl.bmp", "BM"},
                                {"h2o.bmp", "BM"},
                                {"CuSO4.BMP", "BM"},
                                {QStringLiteral("\u00C4rz.bmp"), "BM"},
                                {"AUX.bmp", "BM"}, // Windows keeps the name for a device
                                {"names.txt", ""}});
        QDir(library.folder().dir()).mkdir("Dir.bmp");
        // A link counts only when it leads to a plain file in the folder itself.
        QTemporaryDir elsewhere;
        QFile outsidePicture(elsewhere.filePath("Far.bmp"));
        QVERIFY(outsidePicture.open(QIODevice::WriteOnly));
        if (!makeSymbolicLink(library.path("NaCl.bmp"), library.path("Near.bmp")))
            QSKIP(kNoSymbolicLinks);
        if (!makeSymbolicLink(outsidePicture.fileName(), library.path("Far.bmp")))
            QSKIP(kNoSymbolicLinks);
        if (!makeSymbolicLink(library.path("Gone.txt"), library.path("Gone.bmp")))
            QSKIP(kNoSymbolicLinks);
        const EncodedNamePairs missing = PairsWithoutPicture(
            library.folder(),
            pairs(QStringLiteral(
                "NaCl=salt;H2O=water;cuso4=blue;\u00E4RZ=ore;\u00C4r=part;CO2=gas;"
                "Dir=folder;../NaCl=outside;=none;near=link;Far=far link;Gone=broken link;aux=device")));
        QCOMPARE(shorthand(missing), QStringLiteral("\u00C4r=part;CO2=gas;Dir=folder;../NaCl=outside;=none;"
                                                    "Far=far link;Gone=broken link;aux=device"));
        QCOMPARE(FindingsText(pairs("CO2=gas;Dir=a, b")), QStringLiteral("CO2\r\ngas\r\nDir\r\na, b\r\n"));
        QCOMPARE(FindingsText({}), QString());
    }

    // A folder named in another letter case than its own still shows its pictures.
    void findsPicturesInFolderNamedInOtherCase() {
        LibraryFixture library({{"NaCl.bmp", "BM"}, {"names.txt", ""}});
        const QString dir = library.folder().dir();
        const qsizetype last = dir.lastIndexOf(u'/') + 1;
        const QString otherCase = dir.left(last) + dir.mid(last).toUpper();
        QVERIFY(otherCase != dir);
#ifndef Q_OS_WIN
        QVERIFY(!QFileInfo::exists(otherCase)); // Windows finds the folder in any letter case
#endif
        QCOMPARE(shorthand(PairsWithoutPicture(LibraryFolder(otherCase), pairs("NaCl=salt;CO2=gas"))),
                 QStringLiteral("CO2=gas"));
    }

    // Hundreds of pictures share the look-up table: each pair finds its own and no other.
    void findsPicturesAmongHundreds() {
        QMap<QString, QByteArray> files{{"names.txt", ""}};
        QStringList items, missing;
        for (int i = 0; i < 600; ++i) {
            if (i % 2 == 0)
                files.insert(QStringLiteral("P%1.bmp").arg(i), "BM");
            else
                missing << QStringLiteral("p%1=odd").arg(i);
            items << QStringLiteral("p%1=%2").arg(i).arg(i % 2 == 0 ? "even" : "odd");
        }
        LibraryFixture library(files);
        QCOMPARE(shorthand(PairsWithoutPicture(library.folder(), pairs(items.join(u';')))),
                 missing.join(u';'));
    }
};

QTEST_GUILESS_MAIN(NamesFileTest)
#include "tst_names_file.moc"
