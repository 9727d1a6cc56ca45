#pragma once

#include "library/LibraryFolder.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QString>

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Upkeep of a names file shared by the author tools: its pairs read as whole lines, sorted,
// cleared of repeated symbols, listed and checked against the formula pictures. The lines stay the
// file's own bytes throughout: a names file has a hundred thousand of them, and only what is shown
// on screen is decoded.

inline const QString kSortedNamesFile = QStringLiteral("sorted.txt");
inline const QString kIndexSymbolFile = QStringLiteral("IndexSymbol.txt");
inline const QString kIndexNameFile = QStringLiteral("IndexName.txt");
inline const QString kMissingPicturesFile = QStringLiteral("missing.txt");

// The field a pair is sorted and listed by; the other field follows it.
enum class NamesKey { Symbol, Name };

// A symbol line and the name line after it, each whole (commas and leading blanks kept), without
// its line end.
struct EncodedNamePair {
    std::string_view symbol;
    std::string_view name;
};

// The pairs of a names file's bytes. `bytes` is never changed, so every view into it stays valid
// in every copy.
struct EncodedNamePairs {
    QByteArray bytes;
    std::vector<EncodedNamePair> pairs;
    // The last line of a file with an odd number of lines, which has no partner.
    std::optional<std::string_view> unpairedLine;
};

// Splits a names file's bytes into lines (CR LF or LF ends; a last line without its end still
// counts), two to a pair.
EncodedNamePairs SplitNamePairs(const QByteArray &bytes);

// Every pair of the file. A file with an odd number of lines is refused with a message naming it
// and its last line.
Result<EncodedNamePairs> LoadNamePairs(const LibraryFolder &folder, const QString &fileName);

// The pairs as a names file holds them: symbol, name, symbol, name ..., each followed by CR LF.
QByteArray NamePairBytes(const EncodedNamePairs &pairs);

// Replaces the file atomically with the pairs; on failure the old file stays whole.
Status WriteNamePairs(const LibraryFolder &folder, const QString &fileName, const EncodedNamePairs &pairs);
// Adds the pairs at the file's end, as LibraryFolder::appendBytes adds.
Status AppendNamePairs(const LibraryFolder &folder, const QString &fileName, const EncodedNamePairs &pairs);

// Sorts by the key's Windows-1252 byte values (capitals before small letters); pairs with equal
// keys keep their order.
void SortNamePairs(EncodedNamePairs &pairs, NamesKey key);

// Of each run of neighbouring pairs with exactly the same symbol only the last pair stays.
EncodedNamePairs DropRepeatedSymbols(const EncodedNamePairs &pairs);

// The index file: a line of the key, 20 blanks and the other field for each pair, followed by CR LF.
QByteArray IndexBytes(const EncodedNamePairs &pairs, NamesKey key);

// The list shown on screen: the key, 11 blanks, the other field and CR LF for each pair.
QString DisplayList(const EncodedNamePairs &pairs, NamesKey key);

// The pairs whose picture (symbol + ".bmp") cannot be opened for reading in the folder.
EncodedNamePairs PairsWithoutPicture(const LibraryFolder &folder, const EncodedNamePairs &pairs);

// PairsWithoutPicture with the folder's pictures looked for on a thread of their own from the
// moment the search is made. The author tools make it before they write the sorted names files,
// which mostly wait for the disk, so the walk through a folder of thousands of entries costs the
// click no time of its own. Writing names files adds or removes no picture.
class PictureSearch {
public:
    explicit PictureSearch(const LibraryFolder &folder);
    // Waits for the search to end; asked once per search.
    EncodedNamePairs pairsWithoutPicture(const EncodedNamePairs &pairs);

private:
    std::future<std::vector<std::string>> m_readablePictures;
};

// The findings as shown on screen: symbol, CR LF, name, CR LF for each pair.
QString FindingsText(const EncodedNamePairs &pairs);
