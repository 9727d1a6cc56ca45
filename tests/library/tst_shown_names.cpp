#include "library/ShownNames.h"
#include "tests/support/LibraryFixture.h"

#include <QtTest>

// The chemical names in the language shown: a names file per language laid over "names.txt".
class ShownNamesTest : public QObject {
    Q_OBJECT

    const QByteArray kEnglish = "Na\r\nsodium\r\nCl2\r\nchlorine\r\nNaCl\r\nsodium chloride\r\n"
                                "C2H4Br2\r\nethylene dibromide\r\n";

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void nameOf_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("expected");
        QTest::newRow("translated") << "de_DE"
                                    << "NaCl"
                                    << "Natriumchlorid";
        QTest::newRow("UTF-8 and a comma") << "de_DE"
                                           << "C2H4Br2"
                                           << "1,2-Dibromethan";
        QTest::newRow("untranslated symbol keeps English") << "de_DE"
                                                           << "Cl2"
                                                           << "chlorine";
        QTest::newRow("region's own file first") << "pt_BR"
                                                 << "Na"
                                                 << "sódio";
        QTest::newRow("language's file for another region") << "pt_PT"
                                                            << "Na"
                                                            << "sódio (pt)";
        QTest::newRow("no file for the language") << "fr_FR"
                                                  << "NaCl"
                                                  << "sodium chloride";
        QTest::newRow("English") << "en_US"
                                 << "Na"
                                 << "sodium";
        QTest::newRow("unknown symbol") << "de_DE"
                                        << "Xx"
                                        << "";
    }
    void nameOf() {
        QFETCH(QString, locale);
        QFETCH(QString, symbol);
        QFETCH(QString, expected);
        const LibraryFixture library({
            {"names.txt", kEnglish},
            {"names_de.txt", "NaCl\r\nNatriumchlorid\r\nC2H4Br2\r\n1,2-Dibromethan\r\nNa\r\nNatrium\r\n"},
            {"names_pt_BR.txt", "Na\r\ns\xc3\xb3"
                                "dio\r\n"},
            {"names_pt.txt", "Na\r\ns\xc3\xb3"
                             "dio (pt)\r\n"},
        });
        QLocale::setDefault(QLocale(locale));
        if (locale == "pt_PT")
            QVERIFY(QFile::remove(library.path("names_pt_BR.txt")));
        const Result<ShownNames> names = ReadShownNames(library.folder());
        QVERIFY2(names.ok(), qPrintable(names.error()));
        QCOMPARE(names.value().nameOf(symbol), expected);
    }

    void shownTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every name") << "S3  sodium + chlorine ------> sodium chloride"
                                    << "S3  Natrium + chlorine ------> Natriumchlorid";
        QTest::newRow("four-digit key") << "S123 sodium ------> sodium chloride"
                                        << "S123 Natrium ------> Natriumchlorid";
        QTest::newRow("a name the library does not know") << "S4  sodium + iron ------> rust"
                                                          << "S4  Natrium + iron ------> rust";
        QTest::newRow("no names at all") << "S5  "
                                         << "S5  ";
    }
    void shownTitle() {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        const LibraryFixture library(
            {{"names.txt", kEnglish}, {"names_de.txt", "Na\r\nNatrium\r\nNaCl\r\nNatriumchlorid\r\n"}});
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(shownTitles(library.folder(), {title}), QStringList{expected});
    }

    // A names file of the language that changes is read afresh, as is one that goes.
    void changedFileReadAfresh() {
        const LibraryFixture library({{"names.txt", kEnglish}, {"names_de.txt", "Na\r\nNatrium\r\n"}});
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(ReadShownNames(library.folder()).value().nameOf("Na"), QStringLiteral("Natrium"));
        library.write("names_de.txt", "Na\r\nNatrium (Metall)\r\n");
        QCOMPARE(ReadShownNames(library.folder()).value().nameOf("Na"), QStringLiteral("Natrium (Metall)"));
        QVERIFY(QFile::remove(library.path("names_de.txt")));
        QCOMPARE(ReadShownNames(library.folder()).value().nameOf("Na"), QStringLiteral("sodium"));
    }

    // A library without a names file of the language lists its titles as they stand.
    void titlesWithoutLanguageFile() {
        const LibraryFixture library({{"names.txt", kEnglish}});
        QLocale::setDefault(QLocale("de_DE"));
        const QStringList titles{"S3  sodium + chlorine ------> sodium chloride"};
        QCOMPARE(shownTitles(library.folder(), titles), titles);
    }
};

QTEST_GUILESS_MAIN(ShownNamesTest)
#include "tst_shown_names.moc"
