/*
 * Compares the corpus subfolders with the names of the fuzz targets, then runs the targets' entry
 * functions in this process over the corpus files, one test row per pairing of target and file.
 */
#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

// Replays the seed corpus without a fuzzing engine. A reader must take any input, so every file,
// whichever target it was collected for, goes through every target.
class FuzzCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void everyTargetHasItsCorpus() {
        QStringList targets;
        for (const FuzzTarget &target : fuzzTargets())
            targets.append(QString::fromLatin1(target.name));
        const QStringList folders = QDir(QV_FUZZ_CORPUS).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // QDir lists entries by name, so the targets are sorted to match. A target without a
        // folder and a folder without a target both fail.
        targets.sort();
        QCOMPARE(folders, targets);
    }

    void replay_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        QStringList files;
        QDirIterator found(QV_FUZZ_CORPUS, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(QDir(QV_FUZZ_CORPUS).relativeFilePath(found.next()));
        files.sort();
        // Without files the loops below would add no rows and nothing would be replayed.
        QVERIFY(!files.isEmpty());
        for (int target = 0; target < fuzzTargets().size(); ++target)
            for (const QString &file : files)
                QTest::addRow("%s <- %s", fuzzTargets()[target].name, qPrintable(file)) << target << file;
    }
    void replay() {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFile input(QDir(QV_FUZZ_CORPUS).filePath(file));
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
        // The size goes along because the bytes may include zeros, so no terminator could mark
        // their end.
        QCOMPARE(fuzzTargets()[target].entry(data, static_cast<std::size_t>(bytes.size())), 0);
    }
};

QTEST_MAIN(FuzzCorpusTest)
#include "tst_fuzz_corpus.moc"
