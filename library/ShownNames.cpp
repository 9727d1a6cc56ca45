#include "library/ShownNames.h"

#include "library/EquationLibrary.h"
#include "library/LineReader.h"

#include <QRegularExpression>

QString shownNamesFile(const LibraryFolder &folder, const QLocale &locale) {
    const QString name = locale.name(); // "pt_BR", "de_DE"
    for (const QString &candidate : {name, name.section(u'_', 0, 0)}) {
        const QString file = QStringLiteral("names_%1.txt").arg(candidate);
        if (candidate != QLatin1String("C") && folder.exists(file))
            return file;
    }
    return {};
}

Result<NamesIndex> ReadShownNamesIndex(const LibraryFolder &folder) {
    const Result<NamesIndex> english = ReadNamesIndex(folder);
    const QString file = shownNamesFile(folder);
    if (!english.ok() || file.isEmpty())
        return english;
    const Result<QByteArray> bytes = folder.readTextBytes(file);
    if (!bytes.ok())
        return Result<NamesIndex>::failure(bytes.error());
    QHash<QString, QString> local;
    const QStringList lines = LineReader::allLines(QString::fromUtf8(bytes.value()));
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        local.insert(lines[i].trimmed(), lines[i + 1].trimmed());
    NamesTable table = english.value().table();
    for (NamePair &pair : table)
        pair.name = local.value(pair.symbol, pair.name);
    return NamesIndex(std::move(table));
}

QHash<QString, QString> shownNameOfEnglish(const NamesIndex &english, const NamesIndex &shown) {
    QHash<QString, QString> names;
    for (const NamePair &pair : english.table())
        if (!names.contains(pair.name))
            names.insert(pair.name, shown.nameOf(pair.symbol));
    return names;
}

QString shownTitle(const QString &title, const QHash<QString, QString> &shownNameOf) {
    // The key and its blanks, then names between the signs " + " and " ------> ".
    static const QRegularExpression signs(QStringLiteral("^\\S+\\s+| \\+ | -+> "));
    QString result;
    qsizetype from = 0;
    const auto addName = [&](qsizetype to) {
        const QString name = title.mid(from, to - from);
        result += shownNameOf.value(name, name);
    };
    for (QRegularExpressionMatchIterator it = signs.globalMatch(title); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > from)
            addName(match.capturedStart());
        result += match.captured();
        from = match.capturedEnd();
    }
    addName(title.size());
    return result;
}

QStringList shownTitles(const LibraryFolder &folder, const QStringList &titles) {
    if (shownNamesFile(folder).isEmpty())
        return titles;
    const Result<NamesIndex> english = ReadNamesIndex(folder);
    const Result<NamesIndex> shown = ReadShownNamesIndex(folder);
    if (!english.ok() || !shown.ok())
        return titles;
    const QHash<QString, QString> names = shownNameOfEnglish(english.value(), shown.value());
    QStringList result;
    result.reserve(titles.size());
    for (const QString &title : titles)
        result.append(shownTitle(title, names));
    return result;
}
