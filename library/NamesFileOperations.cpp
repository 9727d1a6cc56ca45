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

// For each pair its key, `between`, the other field and CR LF, encoded straight into one buffer
// of the final size: a names file has a hundred thousand lines.
QByteArray encodedPairs(const NamesTable &pairs, NamesKey key, QLatin1String between) {
    QByteArray bytes(textSize(pairs) + pairs.size() * (between.size() + 2), Qt::Uninitialized);
    char *out = bytes.data();
    for (const NamePair &pair : pairs) {
        out = Cp1252::encodeInto(keyOf(pair, key), out);
        out = std::copy(between.begin(), between.end(), out);
        out = Cp1252::encodeInto(otherOf(pair, key), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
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

// The same lines as text, for the screen.
QString pairsText(const NamesTable &pairs, NamesKey key, QLatin1String between) {
    QString text;
    text.reserve(textSize(pairs) + pairs.size() * (between.size() + 2));
    for (const NamePair &pair : pairs)
        text.append(keyOf(pair, key))
            .append(between)
            .append(otherOf(pair, key))
            .append(QLatin1String("\r\n"));
    return text;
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

QByteArray NamePairBytes(const NamesTable &pairs) {
    return encodedPairs(pairs, NamesKey::Symbol, QLatin1String("\r\n"));
}

Status WriteNamePairs(const LibraryFolder &folder, const QString &fileName, const NamesTable &pairs) {
    return folder.replaceBytes(fileName, NamePairBytes(pairs));
}

Status AppendNamePairs(const LibraryFolder &folder, const QString &fileName, const NamesTable &pairs) {
    return folder.appendBytes(fileName, NamePairBytes(pairs));
}

void SortNamePairs(NamesTable &pairs, NamesKey key) {
    // The keys are encoded once, side by side in one buffer; string_view compares their bytes
    // unsigned, as the code page orders them. Most comparisons are settled by the first eight bytes
    // read as one number. Positions are sorted rather than the pairs themselves: they move for a
    // fraction of the cost.
    qsizetype size = 0;
    for (const NamePair &pair : pairs)
        size += keyOf(pair, key).size();
    QByteArray encoded(size, Qt::Uninitialized);
    struct Key {
        quint64 start; // the first eight bytes, big-endian, zeros after a shorter key
        std::string_view bytes;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(pairs.size()));
    char *end = encoded.data();
    for (const NamePair &pair : pairs) {
        char *start = end;
        end = Cp1252::encodeInto(keyOf(pair, key), start);
        const std::string_view bytes(start, static_cast<std::size_t>(end - start));
        quint64 first = 0;
        for (std::size_t i = 0; i < 8; ++i)
            first = first << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
        keys.push_back({first, bytes});
    }
    std::vector<qsizetype> order(static_cast<std::size_t>(pairs.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const Key &left = keys[static_cast<std::size_t>(a)], &right = keys[static_cast<std::size_t>(b)];
        return left.start != right.start ? left.start < right.start : left.bytes < right.bytes;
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

QByteArray IndexBytes(const NamesTable &pairs, NamesKey key) {
    return encodedPairs(pairs, key, QLatin1String("                    ")); // 20 blanks
}

QString DisplayList(const NamesTable &pairs, NamesKey key) {
    return pairsText(pairs, key, QLatin1String("           ")); // 11 blanks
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
    return pairsText(pairs, NamesKey::Symbol, QLatin1String("\r\n"));
}
