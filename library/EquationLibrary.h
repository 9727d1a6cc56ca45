#pragma once

#include "chemistry/EquationRecord.h"
#include "library/LibraryFolder.h"
#include "library/NamesIndex.h"
#include "library/NamesTable.h"
#include "platform/Result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

// The operations on the equation library that Practice, Self Test and the author tools share.
// Each reads or writes one file of the folder in one go. The readers of list files and of the
// names file keep what they read and read a file afresh only when it has changed since: its size,
// its modification time, or a write of this program's.

inline const QString kNamesFile = QStringLiteral("names.txt");
inline const QString kMasterListFile = QStringLiteral("Master.txt");
// The prompt in an equation list before a choice; shown in the language chosen (context
// "EquationLibrary"), and recognised in English as well.
inline const char kSelectAnEquationSource[] = QT_TRANSLATE_NOOP("EquationLibrary", "Select An Equation");
inline const QString kSelectAnEquation = QString::fromLatin1(kSelectAnEquationSource);
QString selectAnEquationPrompt();
bool isSelectAnEquationPrompt(const QString &text);
// What every picture's file name ends with.
inline const QString kPictureEnding = QStringLiteral(".bmp");

// Every line of a list file, whole, in file order (commas stay inside their line).
Result<QStringList> LoadEquationList(const LibraryFolder &folder, const QString &listFile);

// Every field of a list file as the FieldReader splits it (a line with a comma gives two).
Result<QStringList> ReadListFields(const LibraryFolder &folder, const QString &listFile);

// Reads the record file named by `key` + ".dat": 13 fields, the title dropped. What a record file
// holds is kept while the file stays as it was read (see FileCache).
Result<EquationRecord> ReadEquationRecord(const LibraryFolder &folder, const QString &key);
// The same record file's lines as written, title first.
Result<QStringList> ReadRecordLines(const LibraryFolder &folder, const QString &key);

// Reads every symbol/name pair of "names.txt". A file that ends inside a pair is refused whole.
Result<NamesTable> ReadNamesTable(const LibraryFolder &folder);
// The same for text that stands, or is about to stand, in the folder's "names.txt".
Result<NamesTable> ReadNamesTable(const LibraryFolder &folder, const QString &namesText);
// The folder's table, ready for lookups.
Result<NamesIndex> ReadNamesIndex(const LibraryFolder &folder);
// The pairs of `before` and then those of `added`, as they read once `added` (whole lines) is
// appended to the names file that held `before`; refused when it ends inside a pair.
Result<NamesIndex> ExtendNamesIndex(const LibraryFolder &folder, const NamesIndex &before,
                                    const QString &added);

// Whether the master list has a line of 48 hyphens after the titles of each list file.
enum class MasterListSeparators { None, AfterEachList };

// Rebuilds "Master.txt" from the five list files read field by field, one field a line. Gives the
// number of fields written, separator lines not counted. When a list file cannot be read, the
// message names every such file and "Master.txt" is left as it was.
Result<int> WriteMasterList(const LibraryFolder &folder,
                            MasterListSeparators separators = MasterListSeparators::None);
// The number of master-list lines each list file gave, in the order of allEquationTypes().
using MasterListShares = std::array<int, 5>;
// WriteMasterList without separators, giving each list file's share of the lines.
Result<MasterListShares> WriteMasterListByType(const LibraryFolder &folder);

// File names of the pictures: symbol + ".bmp"; the last one or two digits of a coefficient.
QString compoundPictureName(const QString &symbol);
QString numberPictureName(double coefficient);
