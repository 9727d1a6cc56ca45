#include "selftest/ResultsRecord.h"

#include "library/CsvText.h"
#include "library/LibraryFolder.h"
#include "library/LibraryLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kListSeparator = QStringLiteral("; ");

QString inFolder(const QString &folder) {
    return QDir::toNativeSeparators(QDir(folder).filePath(ResultsRecord::kFileName));
}
} // namespace

QString ResultsRecord::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList ResultsRecord::header() {
    return {QStringLiteral("Date and time"), QStringLiteral("Name"),    QStringLiteral("Computer"),
            QStringLiteral("Questions"),     QStringLiteral("Correct"), QStringLiteral("Wrong"),
            QStringLiteral("Percent"),       QStringLiteral("Types"),   QStringLiteral("Wrong questions")};
}

QStringList ResultsRecord::fields(const TestSummary &test) {
    return {test.finishedText(),
            test.name,
            test.computer,
            QString::number(test.questions.size()),
            QString::number(test.correct()),
            QString::number(test.wrong()),
            QString::number(test.percent()),
            test.types.join(kListSeparator),
            test.wrongKeys().join(kListSeparator)};
}

Status ResultsRecord::add(const QString &folderPath, const TestSummary &test, bool makeFolder) {
    if (makeFolder && !QDir().mkpath(folderPath))
        return Status::failure(QCoreApplication::translate("ResultsRecord", "the folder %1 could not be made")
                                   .arg(QDir::toNativeSeparators(folderPath)));
    if (!QFileInfo(folderPath).isDir())
        return Status::failure(
            QCoreApplication::translate("ResultsRecord", "the folder %1 is not there or cannot be reached")
                .arg(QDir::toNativeSeparators(folderPath)));
    const LibraryFolder folder(folderPath, LibraryFolder::Kind::Data);
    // A whole class may finish a test at the same moment, each computer adding its line in turn, and
    // a student's line is worth a longer wait than an author's click.
    const LibraryLock lock(folder, kClassWaitMs);
    if (!lock.status().ok())
        return lock.status();
    const Result<LibraryFolder::FileState> state = folder.state(kFileName);
    if (!state.ok())
        return Status::failure(state.error());
    const QByteArray line = CsvText::line(fields(test));
    if (state.value().size <= 0)
        return folder.replaceBytes(kFileName, CsvText::kByteOrderMark + CsvText::line(header()) + line);
    return folder.appendBytes(kFileName, line);
}

Result<ResultsRecord::PastTests> ResultsRecord::read(const QString &folderPath) {
    const LibraryFolder folder(folderPath, LibraryFolder::Kind::Data);
    PastTests past;
    if (!QFileInfo::exists(QDir(folderPath).filePath(kFileName)))
        return past;
    const Result<QByteArray> bytes = folder.readBytes(kFileName);
    if (!bytes.ok())
        return Result<PastTests>::failure(
            QCoreApplication::translate("ResultsRecord", "Your record of tests %1 cannot be read: %2")
                .arg(inFolder(folderPath), bytes.error()));
    const QStringList heading = header();
    for (const QStringList &record : CsvText::records(bytes.value())) {
        if (record == heading)
            continue;
        bool numbers = record.size() == heading.size();
        const auto number = [&](int field) {
            bool ok = false;
            const int value = record.value(field).toInt(&ok);
            numbers = numbers && ok;
            return value;
        };
        const PastTest test{record.value(0), record.value(1), record.value(2), number(3),      number(4),
                            number(5),       number(6),       record.value(7), record.value(8)};
        if (numbers)
            past.tests.append(test);
        else
            ++past.unreadable;
    }
    return past;
}
