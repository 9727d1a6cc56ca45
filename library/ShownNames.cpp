#include "library/ShownNames.h"

#include "library/EquationLibrary.h"
#include "library/LineReader.h"

#include <QRegularExpression>

#include <optional>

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
    : m_english(std::move(english)), m_local(std::move(local)) {
    for (auto it = m_local.cbegin(); it != m_local.cend(); ++it)
        if (const QString name = m_english.nameOf(it.key()); !name.isEmpty() && !m_byEnglish.contains(name))
            m_byEnglish.insert(name, it.value());
}

QString ShownNames::nameOf(const QString &symbol) const {
    const QString local = m_local.value(symbol);
    return local.isEmpty() ? m_english.nameOf(symbol) : local;
}

QString ShownNames::shownTitle(const QString &title) const {
    // The key and its blanks, then names between the signs " + " and " ------> ".
    static const QRegularExpression signs(QStringLiteral("^\\S+\\s+| \\+ | -+> "));
    QString result;
    qsizetype from = 0;
    const auto addName = [&](qsizetype to) {
        const QString name = title.mid(from, to - from);
        result += m_byEnglish.value(name, name);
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

namespace {
QHash<QString, QString> parseLocalNames(const QByteArray &bytes) {
    QHash<QString, QString> local;
    const QStringList lines = LineReader::allLines(QString::fromUtf8(bytes));
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        local.insert(lines[i].trimmed(), lines[i + 1].trimmed());
    return local;
}
} // namespace

Result<ShownNames> ReadShownNames(const LibraryFolder &folder) {
    const Result<NamesIndex> english = ReadNamesIndex(folder);
    if (!english.ok())
        return Result<ShownNames>::failure(english.error());
    const QString file = shownNamesFile(folder);
    if (file.isEmpty())
        return ShownNames(english.value(), {});
    // The names as last read, while "names.txt" and the language's file are as they were then.
    struct Kept {
        LibraryFolder::FileState english, local;
        ShownNames names;
    };
    static std::optional<Kept> kept;
    const Result<LibraryFolder::FileState> englishState = folder.state(kNamesFile);
    const Result<LibraryFolder::FileState> localState = folder.state(file);
    if (!englishState.ok() || !localState.ok())
        return Result<ShownNames>::failure(englishState.ok() ? localState.error() : englishState.error());
    if (kept && kept->english == englishState.value() && kept->local == localState.value())
        return kept->names;
    const Result<QByteArray> bytes = folder.readTextBytes(file);
    if (!bytes.ok())
        return Result<ShownNames>::failure(bytes.error());
    kept = Kept{englishState.value(), localState.value(),
                ShownNames(english.value(), parseLocalNames(bytes.value()))};
    return kept->names;
}

QStringList shownTitles(const LibraryFolder &folder, const QStringList &titles) {
    if (shownNamesFile(folder).isEmpty())
        return titles;
    const Result<ShownNames> shown = ReadShownNames(folder);
    if (!shown.ok())
        return titles;
    QStringList result;
    result.reserve(titles.size());
    for (const QString &title : titles)
        result.append(shown.value().shownTitle(title));
    return result;
}
