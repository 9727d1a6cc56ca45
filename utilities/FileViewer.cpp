#include "utilities/FileViewer.h"

#include "library/FieldReader.h"
#include "library/LineReader.h"

namespace FileViewer {

Result<QString> lines(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return text;
    QString shown;
    for (const QString &line : LineReader::allLines(text.value()))
        shown += line + QStringLiteral("\r\n");
    return shown;
}

Result<QString> fieldPairs(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return text;
    const QList<FieldValue> fields = FieldReader::allFields(text.value());
    if (fields.size() % 2 != 0)
        return Result<QString>::failure(
            QStringLiteral("The last field of \"%1\" has no partner.").arg(fileName));
    QString shown;
    for (qsizetype i = 0; i < fields.size(); i += 2)
        shown += fields[i].text() + QString(20, u' ') + fields[i + 1].text() + QStringLiteral("\r\n");
    return shown;
}

} // namespace FileViewer
