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

ShownNames::ShownNames(NamesIndex english, QHash<QString, QString> local)
    : m_english(std::move(english)), m_local(std::move(local)) {}

QString ShownNames::nameOf(const QString &symbol) const {
    const QString local = m_local.value(symbol);
    return local.isEmpty() ? m_english.nameOf(symbol) : local;
}

Result<ShownNames> ReadShownNames(const LibraryFolder &folder) {
    const Result<NamesIndex> english = ReadNamesIndex(folder);
    if (!english.ok())
        return Result<ShownNames>::failure(english.error());
    const QString file = shownNamesFile(folder);
    if (file.isEmpty())
        return ShownNames(english.value(), {});
    const Result<QByteArray> bytes = folder.readTextBytes(file);
    if (!bytes.ok())
        return Result<ShownNames>::failure(bytes.error());
    QHash<QString, QString> local;
    const QStringList lines = LineReader::allLines(QString::fromUtf8(bytes.value()));
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        local.insert(lines[i].trimmed(), lines[i + 1].trimmed());
    return ShownNames(english.value(), std::move(local));
}

QHash<QString, QString> shownNameOfEnglish(const ShownNames &names) {
    QHash<QString, QString> byEnglish;
    for (const NamePair &pair : names.english().table())
        if (!byEnglish.contains(pair.name))
            byEnglish.insert(pair.name, names.nameOf(pair.symbol));
    return byEnglish;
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
    const Result<ShownNames> shown = ReadShownNames(folder);
    if (!shown.ok())
        return titles;
    const QHash<QString, QString> names = shownNameOfEnglish(shown.value());
    QStringList result;
    result.reserve(titles.size());
    for (const QString &title : titles)
        result.append(shownTitle(title, names));
    return result;
}
