#include "utilities/MasterListCheck.h"

#include "library/EquationLibrary.h"
#include "library/EquationTitle.h"
#include "library/LineReader.h"
#include "platform/ShortQuote.h"

#include <QCoreApplication>
#include <QDir>

namespace {
constexpr int kFaultsListed = 10;
}

Result<MasterListCheck> CheckMasterList(const LibraryFolder &folder) {
    if (!folder.exists(kMasterListFile))
        return Result<MasterListCheck>::failure(
            QCoreApplication::translate(
                "MasterListCheck",
                "There is no \"%1\" in the library folder %2. \"Make Master 2\" builds it from the "
                "five list files.")
                .arg(kMasterListFile, QDir::toNativeSeparators(folder.dir())));
    const Result<QString> text = folder.readText(kMasterListFile);
    if (!text.ok())
        return Result<MasterListCheck>::failure(text.error());
    MasterListCheck check;
    for (const QString &line : LineReader::allLines(text.value())) {
        ++check.lines;
        const QString key = EquationKey(line);
        if (ReadEquationRecord(folder, key).ok())
            continue;
        const QString record = recordFileName(key);
        const QString reason =
            folder.exists(record)
                ? QCoreApplication::translate("MasterListCheck",
                                              "\"%1\" holds fewer than 13 fields or cannot be read")
                : QCoreApplication::translate("MasterListCheck", "no record file \"%1\"");
        check.faults.append(QCoreApplication::translate("MasterListCheck", "line %1 \"%2\": %3")
                                .arg(check.lines)
                                .arg(shortQuote(line), reason.arg(record)));
    }
    return check;
}

QString MasterListCheck::faultsMessage() const {
    if (faults.isEmpty())
        return {};
    QString message = QCoreApplication::translate(
                          "MasterListCheck", "%1 of the %2 lines of \"%3\" name no complete equation record")
                          .arg(faults.size())
                          .arg(lines)
                          .arg(kMasterListFile);
    if (faults.size() > kFaultsListed)
        message += QCoreApplication::translate("MasterListCheck", "; the first %1 are").arg(kFaultsListed);
    message += QStringLiteral(":\n") + faults.mid(0, kFaultsListed).join(u'\n');
    if (faults.join(u'\n').contains(QStringLiteral("\"----.dat\"")))
        message += QCoreApplication::translate(
            "MasterListCheck",
            "\nA line of hyphens is a separator that \"Make Master\" writes; \"Make Master 2\" "
            "writes the list without them.");
    return message;
}
