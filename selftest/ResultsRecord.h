#pragma once

#include "platform/Result.h"
#include "selftest/TestSummary.h"

#include <QList>
#include <QString>
#include <QStringList>

// The record of finished tests: one CSV file of that name in a folder (the user's data folder,
// and the class's folder when a teacher names one), a header line and a line a test, as a
// spreadsheet opens it. Computers that share the folder take turns with its lock, so that none
// loses or tears another's line; a write that fails leaves the file as it was.
namespace ResultsRecord {
inline const QString kFileName = QStringLiteral("Quorvane results.csv");

// The user's data folder, where every user's own record lies; the application's organisation and
// name must be set first.
QString userFolder();

QStringList header();
// The test's fields in the order of the header.
QStringList fields(const TestSummary &test);

// Adds the test's line to the record in `folder`, with the header first in a new file. The
// folder is made when `makeFolder`; otherwise one that is not there is a failure (a class's
// folder on a server that cannot be reached is not made on this computer).
Status add(const QString &folder, const TestSummary &test, bool makeFolder);

// A test as its record line gives it.
struct PastTest {
    QString finished, name, computer;
    int questions = 0, correct = 0, wrong = 0, percent = 0;
    QString types, wrongKeys;
};
struct PastTests {
    QList<PastTest> tests; // in the file's order, oldest first
    int unreadable = 0;    // lines that hold no test (torn, edited by hand)
};
// The tests of the record in `folder`; none when there is no record yet.
Result<PastTests> read(const QString &folder);
} // namespace ResultsRecord
