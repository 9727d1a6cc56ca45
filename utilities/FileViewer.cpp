#include "utilities/FileViewer.h"

#include "library/FieldReader.h"
#include "library/LineReader.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
QString shown(const QString &text) {
    if (text.size() <= FileViewer::kLongestShown)
        return text;
    return text.left(FileViewer::kLongestShown) +
           QCoreApplication::translate("FileViewer", " ... [%1 more characters not shown]")
               .arg(text.size() - FileViewer::kLongestShown);
}
} // namespace

namespace FileViewer {

Result<QString> lines(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return text;
    const QStringList all = LineReader::allLines(text.value());
    QString view;
    view.reserve(std::min(text.value().size(), all.size() * kLongestShown) + all.size() * 2);
    for (const QString &line : all)
        view.append(shown(line)).append(QLatin1String("\r\n"));
    return view;
}

Result<QString> fieldPairs(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return text;
    const QStringList fields = FieldReader::allTexts(text.value());
    if (fields.size() % 2 != 0)
        return Result<QString>::failure(
            QCoreApplication::translate("FileViewer", "The last field of \"%1\" has no partner.")
                .arg(fileName));
    const QLatin1String gap("                    "); // 20 blanks
    QString view;
    view.reserve(std::min(text.value().size(), fields.size() * kLongestShown) +
                 fields.size() / 2 * (gap.size() + 2));
    for (qsizetype i = 0; i < fields.size(); i += 2)
        view.append(shown(fields[i])).append(gap).append(shown(fields[i + 1])).append(QLatin1String("\r\n"));
    return view;
}

} // namespace FileViewer
