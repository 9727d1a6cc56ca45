#include "library/NamesFileOperations.h"

#include "library/Cp1252.h"
#include "library/EquationLibrary.h"
#include "platform/FilePaths.h"
#include "platform/ShortQuote.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
const std::string kFoldedPictureEnding = kPictureEnding.toStdString();

std::string_view keyOf(const EncodedNamePair &pair, NamesKey key) {
    return key == NamesKey::Symbol ? pair.symbol : pair.name;
}
std::string_view otherOf(const EncodedNamePair &pair, NamesKey key) {
    return key == NamesKey::Symbol ? pair.name : pair.symbol;
}

char *copied(std::string_view bytes, char *out) {
    return std::copy(bytes.begin(), bytes.end(), out);
}

// For each pair its key, `between`, the other field and CR LF, in one buffer of the final size.
QByteArray joinedPairs(const EncodedNamePairs &pairs, NamesKey key, std::string_view between) {
    std::size_t size = 0;
    for (const EncodedNamePair &pair : pairs.pairs)
        size += pair.symbol.size() + pair.name.size() + between.size() + 2;
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    char *out = bytes.data();
    for (const EncodedNamePair &pair : pairs.pairs) {
        out = copied(keyOf(pair, key), out);
        out = copied(between, out);
        out = copied(otherOf(pair, key), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

// The same pairs, viewing the same bytes, with only those `keep` accepts.
template <typename Keep> EncodedNamePairs filtered(const EncodedNamePairs &pairs, Keep keep) {
    EncodedNamePairs kept{pairs.bytes, {}, std::nullopt};
    kept.pairs.reserve(pairs.pairs.size());
    for (std::size_t i = 0; i < pairs.pairs.size(); ++i)
        if (keep(i))
            kept.pairs.push_back(pairs.pairs[i]);
    return kept;
}

// Puts the case-folded name of a compound's picture, in UTF-8, into `folded`. A symbol in ASCII,
// as nearly all are, folds byte by byte in the string's own room, kept from the last name.
void foldPictureName(std::string_view symbol, std::string &folded) {
    folded.assign(symbol);
    folded += kFoldedPictureEnding;
    for (char &c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            folded = compoundPictureName(Cp1252::decode(QByteArray(symbol.data(), qsizetype(symbol.size()))))
                         .toCaseFolded()
                         .toStdString();
            return;
        }
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
}

// The folder's pictures by folded name, looked up for every pair of a names file: an open-addressed
// table at most half full, so that a look-up mostly reads one slot and compares one name.
class PictureIndex {
public:
    // `pictures` must outlive the index, which points into it.
    explicit PictureIndex(const std::vector<std::string> &pictures) {
        std::size_t size = 16;
        while (size < 2 * pictures.size())
            size *= 2;
        m_mask = size - 1;
        m_slots.assign(size, 0);
        m_entries.reserve(pictures.size());
        for (const std::string &name : pictures) {
            m_entries.push_back(name);
            std::size_t at = hashOf(name) & m_mask;
            while (m_slots[at] != 0)
                at = (at + 1) & m_mask;
            m_slots[at] = m_entries.size();
        }
    }

    bool contains(std::string_view folded) const {
        for (std::size_t at = hashOf(folded) & m_mask;; at = (at + 1) & m_mask) {
            const std::size_t slot = m_slots[at];
            if (slot == 0)
                return false;
            if (m_entries[slot - 1] == folded)
                return true;
        }
    }

private:
    static std::size_t hashOf(std::string_view bytes) { // FNV-1a
        quint64 hash = 14695981039346656037ULL;
        for (const char c : bytes)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    std::vector<std::string_view> m_entries;
    std::vector<std::size_t> m_slots; // a position in m_entries plus one; 0 for an empty slot
    std::size_t m_mask = 0;
};

} // namespace

EncodedNamePairs SplitNamePairs(const QByteArray &bytes) {
    EncodedNamePairs split{bytes, {}, std::nullopt};
    const char *at = split.bytes.constData();
    const char *const end = at + split.bytes.size();
    split.pairs.reserve(static_cast<std::size_t>(std::count(at, end, '\n') / 2 + 1));
    std::optional<std::string_view> symbol;
    while (at != end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *next = lineEnd ? lineEnd + 1 : end;
        if (!lineEnd)
            lineEnd = end;
        if (lineEnd != at && lineEnd[-1] == '\r')
            --lineEnd;
        const std::string_view line(at, std::size_t(lineEnd - at));
        if (symbol) {
            split.pairs.push_back({*symbol, line});
            symbol.reset();
        } else {
            symbol = line;
        }
        at = next;
    }
    split.unpairedLine = symbol;
    return split;
}

Result<EncodedNamePairs> LoadNamePairs(const LibraryFolder &folder, const QString &fileName) {
    const Result<QByteArray> bytes = folder.readTextBytes(fileName);
    if (!bytes.ok())
        return Result<EncodedNamePairs>::failure(bytes.error());
    EncodedNamePairs split = SplitNamePairs(bytes.value());
    if (const std::optional<std::string_view> last = split.unpairedLine)
        return Result<EncodedNamePairs>::failure(
            QCoreApplication::translate(
                "NamesFileOperations",
                "The names file \"%1\" in %2 has an odd number of lines, so its last line \"%3\" "
                "has no partner. Each symbol needs its chemical name on the next line. Nothing "
                "was changed.")
                .arg(fileName, QDir::toNativeSeparators(folder.dir()),
                     shortQuote(Cp1252::decode(QByteArray(last->data(), qsizetype(last->size()))))));
    return split;
}

QByteArray NamePairBytes(const EncodedNamePairs &pairs) {
    return joinedPairs(pairs, NamesKey::Symbol, "\r\n");
}

Status WriteNamePairs(const LibraryFolder &folder, const QString &fileName, const EncodedNamePairs &pairs) {
    return folder.replaceBytes(fileName, NamePairBytes(pairs));
}

Status AppendNamePairs(const LibraryFolder &folder, const QString &fileName, const EncodedNamePairs &pairs) {
    return folder.appendBytes(fileName, NamePairBytes(pairs));
}

void SortNamePairs(EncodedNamePairs &pairs, NamesKey key) {
    // string_view compares bytes unsigned, as the code page orders them. Most comparisons are
    // settled by the key's first eight bytes read as one number, kept beside the pair's position.
    struct Ordered {
        quint64 start; // the first eight bytes, big-endian, zeros after a shorter key
        std::size_t at;
    };
    std::vector<Ordered> order;
    order.reserve(pairs.pairs.size());
    for (std::size_t at = 0; at < pairs.pairs.size(); ++at) {
        const std::string_view bytes = keyOf(pairs.pairs[at], key);
        quint64 start = 0;
        for (std::size_t i = 0; i < 8; ++i)
            start = start << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
        order.push_back({start, at});
    }
    std::stable_sort(order.begin(), order.end(), [&](const Ordered &left, const Ordered &right) {
        return left.start != right.start
                   ? left.start < right.start
                   : keyOf(pairs.pairs[left.at], key) < keyOf(pairs.pairs[right.at], key);
    });
    std::vector<EncodedNamePair> sorted;
    sorted.reserve(order.size());
    for (const Ordered &ordered : order)
        sorted.push_back(pairs.pairs[ordered.at]);
    pairs.pairs = std::move(sorted);
}

EncodedNamePairs DropRepeatedSymbols(const EncodedNamePairs &pairs) {
    const std::vector<EncodedNamePair> &all = pairs.pairs;
    return filtered(pairs,
                    [&](std::size_t i) { return i + 1 == all.size() || all[i + 1].symbol != all[i].symbol; });
}

QByteArray IndexBytes(const EncodedNamePairs &pairs, NamesKey key) {
    return joinedPairs(pairs, key, "                    "); // 20 blanks
}

QString DisplayList(const EncodedNamePairs &pairs, NamesKey key) {
    return Cp1252::decode(joinedPairs(pairs, key, "           ")); // 11 blanks
}

namespace {
// One walk through the folder: asking it for each of tens of thousands of names, most of them
// missing, would walk it every time.
std::vector<std::string> readablePictures(const LibraryFolder &folder) {
    return folder.readableFilesEndingWith(kFoldedPictureEnding);
}

EncodedNamePairs pairsWithout(const std::vector<std::string> &readable, const EncodedNamePairs &pairs) {
    const PictureIndex pictures(readable);
    std::string folded;
    return filtered(pairs, [&](std::size_t i) {
        foldPictureName(pairs.pairs[i].symbol, folded);
        return !pictures.contains(folded);
    });
}
} // namespace

EncodedNamePairs PairsWithoutPicture(const LibraryFolder &folder, const EncodedNamePairs &pairs) {
    return pairsWithout(readablePictures(folder), pairs);
}

// Where no thread can be had, the walk is made when the pairs are asked for.
PictureSearch::PictureSearch(const LibraryFolder &folder)
    : m_readablePictures(std::async(std::launch::async | std::launch::deferred,
                                    [folder] { return readablePictures(folder); })) {}

EncodedNamePairs PictureSearch::pairsWithoutPicture(const EncodedNamePairs &pairs) {
    return pairsWithout(m_readablePictures.get(), pairs);
}

QString FindingsText(const EncodedNamePairs &pairs) {
    return Cp1252::decode(NamePairBytes(pairs));
}
