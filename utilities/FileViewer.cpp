#include "utilities/FileViewer.h"

#include "library/FieldReader.h"
#include "library/LineReader.h"

namespace FileViewer {

Result<QString> lines(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return text;
    const QStringList all = LineReader::allLines(text.value());
    QString shown;
    shown.reserve(text.value().size() + all.size() * 2);
    for (const QString &line : all)
        shown.append(line).append(QLatin1String("\r\n"));
    return shown;
}

Result<QString> fieldPairs(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return text;
    const QStringList fields = FieldReader::allTexts(text.value());
    if (fields.size() % 2 != 0)
        return Result<QString>::failure(
            QStringLiteral("The last field of \"%1\" has no partner.").arg(fileName));
    const QLatin1String gap("                    "); // 20 blanks
    QString shown;
    shown.reserve(text.value().size() + fields.size() / 2 * (gap.size() + 2));
    for (qsizetype i = 0; i < fields.size(); i += 2)
        shown.append(fields[i]).append(gap).append(fields[i + 1]).append(QLatin1String("\r\n"));
    return shown;
}

} // namespace FileViewer
