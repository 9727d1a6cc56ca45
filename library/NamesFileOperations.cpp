#include "library/NamesFileOperations.h"

#include "library/Cp1252.h"
#include "library/EquationLibrary.h"
#include "library/LineReader.h"
#include "platform/FilePaths.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
const QString &keyOf(const NamePair &pair, NamesKey key) {
    return key == NamesKey::Symbol ? pair.symbol : pair.name;
}
const QString &otherOf(const NamePair &pair, NamesKey key) {
    return key == NamesKey::Symbol ? pair.name : pair.symbol;
}

// The characters of every symbol and name.
qsizetype textSize(const NamesTable &pairs) {
    qsizetype size = 0;
    for (const NamePair &pair : pairs)
        size += pair.symbol.size() + pair.name.size();
    return size;
}

// The case-folded name of a compound's picture in UTF-8. A symbol in ASCII, as nearly all are,
// folds byte by byte into a short string that needs no allocation.
std::string foldedPictureName(const QString &symbol) {
    std::string folded;
    folded.reserve(static_cast<std::size_t>(symbol.size() + kPictureEnding.size()));
    for (const QString &part : {symbol, kPictureEnding})
        for (const QChar c : part) {
            const char16_t unit = c.unicode();
            if (unit >= 0x80)
                return compoundPictureName(symbol).toCaseFolded().toStdString();
            folded += static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit);
        }
    return folded;
}

// The folder's checks refuse anything but a plain file, and a link unless it leads to one in the folder.
bool opens(const LibraryFolder &folder, const QString &fileName) {
    const Result<QString> path = folder.pathOf(fileName);
    if (!path.ok())
        return false;
    QFile file(path.value());
    return file.open(QIODevice::ReadOnly);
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
    // The keys are encoded once, side by side in one buffer; string_view compares their bytes
    // unsigned, as the code page orders them. Positions are sorted rather than the pairs
    // themselves: they move for a fraction of the cost.
    qsizetype size = 0;
    for (const NamePair &pair : pairs)
        size += keyOf(pair, key).size();
    QByteArray encoded(size, Qt::Uninitialized);
    std::vector<std::string_view> keys;
    keys.reserve(static_cast<std::size_t>(pairs.size()));
    char *end = encoded.data();
    for (const NamePair &pair : pairs) {
        char *start = end;
        end = Cp1252::encodeInto(keyOf(pair, key), start);
        keys.emplace_back(start, static_cast<std::size_t>(end - start));
    }
    std::vector<qsizetype> order(static_cast<std::size_t>(pairs.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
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
    list.reserve(pairs.size() * (gap.size() + 2) + textSize(pairs));
    for (const NamePair &pair : pairs)
        list.append(keyOf(pair, key)).append(gap).append(otherOf(pair, key)).append(QLatin1String("\r\n"));
    return list;
}

NamesTable PairsWithoutPicture(const LibraryFolder &folder, const NamesTable &pairs) {
    // One walk through the folder: a picture whose name is not among its entries cannot open, and
    // asking the folder for each of tens of thousands of such names would walk it every time.
    const QHash<QString, QString> entries = FilePaths::entriesByFoldedName(FilePaths::resolve(folder.dir()));
    std::unordered_map<std::string, QString> pictures;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        if (entry.key().endsWith(kPictureEnding))
            pictures.emplace(entry.key().toStdString(), entry.value());
    NamesTable missing;
    for (const NamePair &pair : pairs) {
        const auto picture = pictures.find(foldedPictureName(pair.symbol));
        if (picture == pictures.cend() || !opens(folder, picture->second))
            missing.append(pair);
    }
    return missing;
}

QString FindingsText(const NamesTable &pairs) {
    QString text;
    text.reserve(pairs.size() * 4 + textSize(pairs));
    for (const NamePair &pair : pairs)
        text.append(pair.symbol)
            .append(QLatin1String("\r\n"))
            .append(pair.name)
            .append(QLatin1String("\r\n"));
    return text;
}
