#include "tests/support/ClassroomWriters.h"

#include "authoring/EditorSession.h"
#include "library/CsvText.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"
#include "library/ProgramState.h"
#include "platform/RandomSource.h"
#include "selftest/ResultsRecord.h"
#include "selftest/SelfTestSession.h"
#include "tests/support/RecordingMessages.h"

#include <QDir>
#include <QThread>
#include <QtTest>

namespace ClassroomWriters {
namespace {
QString title(int number) {
    const QString n = QString::number(number);
    return "S" + n + "  a" + n + " + b" + n + " ------> ab" + n;
}

QStringList linesOf(const LibraryFolder &folder, const QString &name) {
    const Result<QString> text = folder.readText(name);
    if (!text.ok()) {
        QTest::qFail(qPrintable(text.error()), __FILE__, __LINE__);
        return {};
    }
    return LineReader::allLines(text.value());
}

int occurrences(const QStringList &lines, const QString &line) {
    return static_cast<int>(lines.count(line));
}
} // namespace

QMap<QString, QByteArray> library() {
    return {{"Synthesis.txt", "S1  hydrogen + oxygen ------> water\r\n"},
            {"Decomposition.txt", "D1  water ------> hydrogen + oxygen\r\n"},
            {"Replacement.txt", ""},
            {"Ionic.txt", ""},
            {"Organic.txt", ""},
            {"names.txt", "H2\r\nhydrogen\r\n"},
            {"inventory.txt", "S1  \r\n"}};
}

QStringList saveEquations(const LibraryFolder &folder, int firstNumber, int count) {
    ProgramState state;
    RecordingMessages messages;
    EditorSession session(state, folder, messages);
    session.open();
    QStringList told;
    for (int i = 0; i < count; ++i) {
        const QString number = QString::number(firstNumber + i);
        EditorTyped typed = session.view().typed;
        typed.boxes = {"1", "A" + number, "1", "B" + number, "", "", "1", "AB" + number, "", "", "", ""};
        typed.names = {"a" + number, "b" + number, "", "ab" + number, "", ""};
        typed.number = number;
        session.setTyped(typed);
        const qsizetype before = messages.texts.size();
        session.saveEquation();
        told.append(messages.texts.mid(before).join(' '));
        QThread::msleep(2);
    }
    return told;
}

QStringList startSelfTests(const LibraryFolder &folder, int count) {
    QStringList problems;
    for (int i = 0; i < count; ++i) {
        ProgramState state;
        ClockSeededRandom random;
        SelfTestSession session(state, folder, random);
        session.open();
        const Status started = session.start();
        if (!started.ok())
            problems.append(started.error());
        QThread::msleep(2);
    }
    return problems;
}

QStringList keepResults(const QString &folder, const QString &name, int count) {
    QStringList problems;
    for (int i = 0; i < count; ++i) {
        TestSummary test{
            QDateTime::currentDateTime(), name, QStringLiteral("pc, \"%1\"").arg(name), {"Ionic"}, {}};
        test.questions.append(
            {name + QString::number(i), "I1  a, b", "1 A -> 1 B", "2 A -> 1 B", false, true});
        test.questions.append({"S1", "S1  c", "1 C -> 1 D", "1 C -> 1 D", true, false});
        if (const Status added = ResultsRecord::add(folder, test, false); !added.ok())
            problems.append(added.error());
        QThread::msleep(2);
    }
    return problems;
}

void checkResults(const QString &folder, const QStringList &names, int count) {
    QFile file(QDir(folder).filePath(ResultsRecord::kFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(CsvText::kByteOrderMark + CsvText::line(ResultsRecord::header())));
    QCOMPARE(bytes.count("\r\n"), 1 + names.size() * count);
    const Result<ResultsRecord::PastTests> past = ResultsRecord::read(folder);
    QVERIFY(past.ok());
    QCOMPARE(past.value().unreadable, 0);
    QHash<QString, int> next;
    for (const ResultsRecord::PastTest &test : past.value().tests) {
        QCOMPARE(test.computer, QStringLiteral("pc, \"%1\"").arg(test.name));
        QCOMPARE(test.wrongKeys, test.name + QString::number(next[test.name]++));
        QCOMPARE(test.percent, 50);
    }
    for (const QString &name : names)
        QCOMPARE(next.value(name), count);
}

void checkFolder(const LibraryFolder &folder, const QList<int> &saved, const QList<int> &refused) {
    const QStringList names = linesOf(folder, "names.txt");
    const QStringList inventory = linesOf(folder, "inventory.txt");
    const QStringList list = linesOf(folder, "Synthesis.txt");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(names.size(), 2 + saved.size() * 6);
    QCOMPARE(inventory.size(), 1 + saved.size());
    QCOMPARE(list.size(), 1 + saved.size());
    for (const int number : saved + refused) {
        const int times = saved.contains(number) ? 1 : 0;
        const QString n = QString::number(number);
        for (const QString &symbolOrName : {"A" + n, "a" + n, "B" + n, "b" + n, "AB" + n, "ab" + n})
            QCOMPARE(occurrences(names, symbolOrName), times);
        QCOMPARE(occurrences(list, title(number)), times);
        QCOMPARE(occurrences(inventory, EquationKey(title(number))), times);
        QCOMPARE(folder.exists(recordFileName(EquationKey(title(number)))), times == 1);
    }
    // Whatever moment the last Start saw, its master list is the five lists as they were then.
    if (folder.exists("Master.txt")) {
        const QStringList master = linesOf(folder, "Master.txt");
        QVERIFY(master.size() >= 2);
        QCOMPARE(master.mid(0, master.size() - 1), list.mid(0, master.size() - 1));
        QCOMPARE(master.last(), QStringLiteral("D1  water ------> hydrogen + oxygen"));
    }
    QStringList known = library().keys() + QStringList{"Master.txt"};
    for (const int number : saved)
        known.append(recordFileName(EquationKey(title(number))));
    for (const QString &entry :
         QDir(folder.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QVERIFY2(known.contains(entry), qPrintable("left in the folder: " + entry));
}
} // namespace ClassroomWriters
