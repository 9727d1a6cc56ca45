#pragma once

#include "library/NamesTable.h"
#include "library/Result.h"
#include "platform/LibraryFolder.h"

#include <QString>
#include <QStringList>

// Upkeep of a names file shared by the author tools: its pairs read as whole lines, sorted,
// cleared of repeated symbols, listed and checked against the formula pictures.

inline const QString kSortedNamesFile = QStringLiteral("sorted.txt");
inline const QString kIndexSymbolFile = QStringLiteral("IndexSymbol.txt");
inline const QString kIndexNameFile = QStringLiteral("IndexName.txt");
inline const QString kMissingPicturesFile = QStringLiteral("missing.txt");

// The field a pair is sorted and listed by; the other field follows it.
enum class NamesKey { Symbol, Name };

// Every pair of the file, symbol line then name line, each line whole (commas and leading blanks
// kept). A file with an odd number of lines is refused with a message naming it and its last line.
Result<NamesTable> LoadNamePairs(const LibraryFolder &folder, const QString &fileName);

// The pairs as a names file holds them: symbol, name, symbol, name ..., each line encoded and
// followed by CR LF.
QByteArray NamePairBytes(const NamesTable &pairs);

// Replaces the file atomically with the pairs; on failure the old file stays whole.
Status WriteNamePairs(const LibraryFolder &folder, const QString &fileName, const NamesTable &pairs);
// Adds the pairs at the file's end, as LibraryFolder::appendBytes adds.
Status AppendNamePairs(const LibraryFolder &folder, const QString &fileName, const NamesTable &pairs);

// Sorts by the key's Windows-1252 byte values (capitals before small letters); pairs with equal
// keys keep their order.
void SortNamePairs(NamesTable &pairs, NamesKey key);

// Of each run of neighbouring pairs with exactly the same symbol only the last pair stays.
NamesTable DropRepeatedSymbols(const NamesTable &pairs);

// The index file: a line of the key, 20 blanks and the other field for each pair, encoded and
// followed by CR LF.
QByteArray IndexBytes(const NamesTable &pairs, NamesKey key);

// The list shown on screen: the key, 11 blanks, the other field and CR LF for each pair.
QString DisplayList(const NamesTable &pairs, NamesKey key);

// The pairs whose picture (symbol + ".bmp") cannot be opened for reading in the folder.
NamesTable PairsWithoutPicture(const LibraryFolder &folder, const NamesTable &pairs);

// The findings as shown on screen: symbol, CR LF, name, CR LF for each pair.
QString FindingsText(const NamesTable &pairs);
