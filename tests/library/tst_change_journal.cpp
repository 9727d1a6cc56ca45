#include "library/ChangeJournal.h"
#include "library/LibraryFolder.h"
#include "tests/library/FailingOpen.h"
#include "tests/support/LibraryFixture.h"

#include <QDataStream>
#include <QtTest>

namespace {
// A note laid out as the program writes it: the files it names, each with what it held.
QByteArray note(const QList<QPair<QString, QByteArray>> &files, quint32 count) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x51565531) << count;
    for (const auto &[name, bytes] : files)
        out << name << true << bytes;
    return data;
}
QByteArray note(const QList<QPair<QString, QByteArray>> &files) {
    return note(files, quint32(files.size()));
}

// A million entries that name no file, as a damaged note might hold.
QByteArray manyEmptyEntries() {
    QByteArray entries = note({}, 1'000'000);
    QDataStream out(&entries, QIODevice::Append);
    out.setVersion(QDataStream::Qt_6_0);
    for (int i = 0; i < 1'000'000; ++i)
        out << QString() << false << QByteArray();
    return entries;
}

const QString kAside1 = QStringLiteral("Quorvane.undo.set-aside-1");
// A name that leads out of the folder, to a file no one else makes.
const QString kEscape = QStringLiteral("../quorvane-undo-escape.txt");
} // namespace

Q_DECLARE_METATYPE(FailingOpen::Then)

class ChangeJournalTest : public QObject {
    Q_OBJECT

private slots:
    // A note that cannot be put back is renamed, said once, and the folder takes changes again;
    // a note that names one bad file puts back none of the others either.
    void noteThatCannotBePutBackIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("parent folder") << note({{kEscape, "a"}}) << "\"" + kEscape + "\"";
        QTest::newRow("absolute path") << note({{"/tmp/quorvane-x", "a"}}) << "\"/tmp/quorvane-x\"";
        QTest::newRow("empty name") << note({{"", "a"}}) << "\"\"";
        QTest::newRow("device name") << note({{"CON", "a"}}) << "\"CON\"";
        QTest::newRow("a good name, then a bad one")
            << note({{"names.txt", "old\r\n"}, {kEscape, "a"}}) << "\"" + kEscape + "\"";
        QTest::newRow("long name, quoted shortly")
            << note({{QString(5000, u'n') + "/x", "a"}}) << "\"" + QString(80, u'n') + "...\"";
        QTest::newRow("not a note") << QByteArray("names.txt\r\nold\r\n") << "cannot be read";
        QTest::newRow("cut short") << note({{"names.txt", "old\r\n"}}).chopped(2) << "cannot be read";
        QTest::newRow("a million empty entries") << manyEmptyEntries() << "cannot be read";
    }
    void noteThatCannotBePutBackIsSetAside() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        LibraryFixture library({{"names.txt", "now\r\n"}, {"Quorvane.undo", bytes}});

        const Status first = ChangeJournal::rollBack(library.folder());
        QVERIFY(!first.ok());
        QVERIFY2(first.error().contains("\"Quorvane.undo\"") &&
                     first.error().contains("\"" + kAside1 + "\"") && first.error().contains(reason) &&
                     first.error().size() < 1000,
                 qPrintable(first.error()));
        QVERIFY(!QFileInfo::exists(library.path("Quorvane.undo")));
        QCOMPARE(library.read(kAside1), bytes);
        QCOMPARE(library.read("names.txt"), QByteArray("now\r\n"));
        QVERIFY(!QFileInfo::exists(QDir(library.folder().dir()).filePath(kEscape)));

        QVERIFY(ChangeJournal::rollBack(library.folder()).ok());
        // A second such note is set aside beside the first.
        library.write("Quorvane.undo", bytes);
        QVERIFY(ChangeJournal::rollBack(library.folder()).error().contains("set-aside-2"));
        QCOMPARE(library.read(kAside1), bytes);
    }

    // Measured before it is read: a note larger than any the program writes is never parsed.
    void hugeNoteIsSetAsideUnread() {
        LibraryFixture library({{"names.txt", "now\r\n"}});
        QFile huge(library.path("Quorvane.undo"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write(note({{"names.txt", "old\r\n"}})) > 0);
        QVERIFY(huge.resize(LibraryFolder::kLargestTextFile + 1));
        huge.close();
        const Status first = ChangeJournal::rollBack(library.folder());
        QVERIFY2(!first.ok() && first.error().contains(kAside1) && first.error().contains("MB"),
                 qPrintable(first.error()));
        QCOMPARE(QFileInfo(library.path(kAside1)).size(), LibraryFolder::kLargestTextFile + 1);
        QCOMPARE(library.read("names.txt"), QByteArray("now\r\n"));
        QVERIFY(ChangeJournal::rollBack(library.folder()).ok());
    }

    // A sound note is put back as before, and goes.
    void soundNoteIsPutBack() {
        LibraryFixture library({{"names.txt", "now\r\n"}, {"Synthesis.txt", "new\r\n"}});
        library.write("Quorvane.undo", note({{"names.txt", "old\r\n"}}));
        QVERIFY(ChangeJournal::rollBack(library.folder()).ok());
        QCOMPARE(library.read("names.txt"), QByteArray("old\r\n"));
        QVERIFY(!QFileInfo::exists(library.path("Quorvane.undo")));
    }

    // Between the look that finds a note and its reading, another computer's finished change may
    // remove it (or a server that lags shows one a moment after it went): that is no note and no
    // "missing" file. A file replaced just as it is opened is read once more.
    void noteThatVanishesOrIsReplacedWhileOpened_data() {
        QTest::addColumn<FailingOpen::Then>("then");
        QTest::addColumn<QByteArray>("names"); // names.txt afterwards
        QTest::newRow("removed") << FailingOpen::Then::Gone << QByteArray("now\r\n");
        QTest::newRow("replaced") << FailingOpen::Then::Stays << QByteArray("old\r\n");
    }
    void noteThatVanishesOrIsReplacedWhileOpened() {
#ifdef Q_OS_WIN
        QSKIP(
            "fails open() by standing in for the C library's symbol, as only the Linux dynamic linker lets a "
            "test do");
#else
        QFETCH(FailingOpen::Then, then);
        QFETCH(QByteArray, names);
        LibraryFixture library({{"names.txt", "now\r\n"}});
        library.write("Quorvane.undo", note({{"names.txt", "old\r\n"}}));
        FailingOpen::missOnce(library.path("Quorvane.undo"), then);
        const Status rolled = ChangeJournal::rollBack(library.folder());
        QVERIFY2(rolled.ok(), qPrintable(rolled.error()));
        QCOMPARE(library.read("names.txt"), names);
        QVERIFY(!QFileInfo::exists(library.path("Quorvane.undo")));
#endif
    }
};

QTEST_GUILESS_MAIN(ChangeJournalTest)
#include "tst_change_journal.moc"
