#include "library/NamesFileOperations.h"

#include "library/Cp1252.h"
#include "library/EquationLibrary.h"
#include "library/LineReader.h"
#include "platform/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {
const QString &keyOf(const NamePair &pair, NamesKey key) {
    return key == NamesKey::Symbol ? pair.symbol : pair.name;
}
const QString &otherOf(const NamePair &pair, NamesKey key) {
    return key == NamesKey::Symbol ? pair.name : pair.symbol;
}

bool pictureOpens(const LibraryFolder &folder, const QString &symbol) {
    const Result<QString> path = folder.pathOf(compoundPictureName(symbol));
    if (!path.ok() || !QFileInfo(path.value()).isFile())
        return false;
    QFile picture(path.value());
    return picture.open(QIODevice::ReadOnly);
}
} // namespace

Result<NamesTable> LoadNamePairs(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> text = folder.readText(fileName);
    if (!text.ok())
        return Result<NamesTable>::failure(text.error());
    const QStringList lines = LineReader::allLines(text.value());
    if (lines.size() % 2 != 0)
        return Result<NamesTable>::failure(
            QStringLiteral("The names file \"%1\" in %2 has an odd number of lines, so its last line \"%3\" "
                           "has no partner. Each symbol needs its chemical name on the next line. Nothing "
                           "was changed.")
                .arg(fileName, QDir::toNativeSeparators(folder.dir()), lines.last()));
    NamesTable pairs;
    pairs.reserve(lines.size() / 2);
    for (qsizetype i = 0; i < lines.size(); i += 2)
        pairs.append({lines[i], lines[i + 1]});
    return pairs;
}

QStringList NamePairLines(const NamesTable &pairs) {
    QStringList lines;
    lines.reserve(pairs.size() * 2);
    for (const NamePair &pair : pairs)
        lines << pair.symbol << pair.name;
    return lines;
}

Status WriteNamePairs(const LibraryFolder &folder, const QString &fileName, const NamesTable &pairs) {
    return folder.writeLines(fileName, NamePairLines(pairs));
}

void SortNamePairs(NamesTable &pairs, NamesKey key) {
    // The keys are encoded once; QByteArray compares bytes unsigned, as the code page orders them.
    // Positions are sorted rather than the pairs themselves: they move for a fraction of the cost.
    QList<QByteArray> keys;
    keys.reserve(pairs.size());
    for (const NamePair &pair : pairs)
        keys.append(Cp1252::encode(keyOf(pair, key)));
    std::vector<qsizetype> order(static_cast<std::size_t>(pairs.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    NamesTable sorted;
    sorted.reserve(pairs.size());
    for (const qsizetype at : order)
        sorted.append(pairs[at]);
    pairs = std::move(sorted);
}

NamesTable DropRepeatedSymbols(const NamesTable &pairs) {
    NamesTable kept;
    for (qsizetype i = 0; i < pairs.size(); ++i)
        if (i + 1 == pairs.size() || pairs[i + 1].symbol != pairs[i].symbol)
            kept.append(pairs[i]);
    return kept;
}

QStringList IndexLines(const NamesTable &pairs, NamesKey key) {
    const QLatin1String gap("                    "); // 20 blanks
    QStringList lines;
    lines.reserve(pairs.size());
    for (const NamePair &pair : pairs) {
        const QString &first = keyOf(pair, key), &second = otherOf(pair, key);
        QString line;
        line.reserve(first.size() + gap.size() + second.size());
        lines.append(line.append(first).append(gap).append(second));
    }
    return lines;
}

QString DisplayList(const NamesTable &pairs, NamesKey key) {
    const QLatin1String gap("           "); // 11 blanks
    QString list;
    for (const NamePair &pair : pairs)
        list.append(keyOf(pair, key)).append(gap).append(otherOf(pair, key)).append(QLatin1String("\r\n"));
    return list;
}

NamesTable PairsWithoutPicture(const LibraryFolder &folder, const NamesTable &pairs) {
    // One walk through the folder: a picture whose name is not among its entries cannot open, and
    // asking the folder for each of tens of thousands of such names would walk it every time.
    const QHash<QString, QString> entries = FilePaths::entriesByFoldedName(FilePaths::resolve(folder.dir()));
    NamesTable missing;
    for (const NamePair &pair : pairs)
        if (!entries.contains(compoundPictureName(pair.symbol).toCaseFolded()) ||
            !pictureOpens(folder, pair.symbol))
            missing.append(pair);
    return missing;
}

QString FindingsText(const NamesTable &pairs) {
    QString text;
    for (const NamePair &pair : pairs)
        text.append(pair.symbol)
            .append(QLatin1String("\r\n"))
            .append(pair.name)
            .append(QLatin1String("\r\n"));
    return text;
}
