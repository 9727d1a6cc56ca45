#include "library/EquationLibrary.h"

#include "library/Cp1252.h"
#include "library/EquationTitle.h"
#include "library/EquationType.h"
#include "library/FieldReader.h"
#include "library/FileCache.h"
#include "library/LineReader.h"
#include "platform/ShortQuote.h"

#include <QCoreApplication>
#include <QDir>

#include <numeric>

QString selectAnEquationPrompt() {
    return QCoreApplication::translate("EquationLibrary", kSelectAnEquationSource);
}

bool isSelectAnEquationPrompt(const QString &text) {
    return text == kSelectAnEquation || text == selectAnEquationPrompt();
}

namespace {
QString folderText(const LibraryFolder &folder) {
    return QDir::toNativeSeparators(folder.dir());
}

Result<QStringList> parseLines(const LibraryFolder &, const QString &text) {
    return LineReader::allLines(text);
}

// A record file as its two readers take it: the editor and the student windows by fields, the
// printout by whole lines.
struct RecordFile {
    QList<FieldValue> fields;
    QStringList lines;
};

Result<RecordFile> parseRecordFile(const LibraryFolder &, const QString &text) {
    return RecordFile{FieldReader::allFields(text), LineReader::allLines(text)};
}

Result<RecordFile> readRecordFile(const LibraryFolder &folder, const QString &fileName) {
    static FileCache<RecordFile> cache(parseRecordFile);
    return cache.read(folder, fileName);
}

Result<QStringList> parseFields(const LibraryFolder &, const QString &text) {
    return FieldReader::allTexts(text);
}

// A names file's fields, unless the text ends inside a pair.
Result<NamesIndex> wholePairs(const LibraryFolder &folder, const NamesIndex &names) {
    if (names.fieldCount() % 2 != 0)
        return Result<NamesIndex>::failure(
            QCoreApplication::translate("EquationLibrary",
                                        "The names file \"%1\" in %2 ends inside a pair: its last symbol "
                                        "\"%3\" has no chemical name. Add the name on the line after it.")
                .arg(kNamesFile, folderText(folder), shortQuote(names.field(names.fieldCount() - 1))));
    return names;
}

Result<NamesIndex> parseNames(const LibraryFolder &folder, const QString &text) {
    return wholePairs(folder, NamesIndex(text));
}
} // namespace

Result<QStringList> LoadEquationList(const LibraryFolder &folder, const QString &listFile) {
    static FileCache<QStringList> cache(parseLines);
    return cache.read(folder, listFile);
}

Result<QStringList> ReadListFields(const LibraryFolder &folder, const QString &listFile) {
    static FileCache<QStringList> cache(parseFields);
    return cache.read(folder, listFile);
}

Result<EquationRecord> ReadEquationRecord(const LibraryFolder &folder, const QString &key) {
    const QString fileName = recordFileName(key);
    const Result<RecordFile> read = readRecordFile(folder, fileName);
    // Asked only after a failed read: the folder is searched once for a record that is there.
    if (!read.ok() && folder.pathOf(fileName).ok() && !folder.exists(fileName))
        return Result<EquationRecord>::failure(
            QCoreApplication::translate(
                "EquationLibrary",
                "No equation is stored under \"%1\": the file \"%2\" is not in the library folder %3. "
                "Choose an equation from the list.")
                .arg(key, fileName, folderText(folder)));
    if (!read.ok())
        return Result<EquationRecord>::failure(read.error());
    const QList<FieldValue> &fields = read.value().fields;
    if (fields.size() < EquationRecord::kLines)
        return Result<EquationRecord>::failure(
            QCoreApplication::translate(
                "EquationLibrary",
                "The equation file \"%1\" in %2 holds %3 of the 13 lines an equation needs. "
                "Save the equation again with the equation editor.")
                .arg(fileName, folderText(folder))
                .arg(fields.size()));
    EquationRecord record;
    for (int slot = 0; slot < EquationRecord::kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        record.coefficient[index] = fields[1 + 2 * slot].number();
        record.symbol[index] = fields[2 + 2 * slot].text();
    }
    return record;
}

Result<QStringList> ReadRecordLines(const LibraryFolder &folder, const QString &key) {
    const Result<RecordFile> read = readRecordFile(folder, recordFileName(key));
    if (!read.ok())
        return Result<QStringList>::failure(read.error());
    return read.value().lines;
}

Result<NamesTable> ReadNamesTable(const LibraryFolder &folder) {
    const Result<NamesIndex> names = ReadNamesIndex(folder);
    if (!names.ok())
        return Result<NamesTable>::failure(names.error());
    return names.value().table();
}

Result<NamesIndex> ReadNamesIndex(const LibraryFolder &folder) {
    static FileCache<NamesIndex> cache(parseNames, ExtendNamesIndex);
    return cache.read(folder, kNamesFile);
}

Result<NamesTable> ReadNamesTable(const LibraryFolder &folder, const QString &namesText) {
    const Result<NamesIndex> names = parseNames(folder, namesText);
    if (!names.ok())
        return Result<NamesTable>::failure(names.error());
    return names.value().table();
}

// The editor appends pairs at every save; only they are read then.
Result<NamesIndex> ExtendNamesIndex(const LibraryFolder &folder, const NamesIndex &before,
                                    const QString &added) {
    return wholePairs(folder, NamesIndex(before, added));
}

namespace {
Result<MasterListShares> writeMasterList(const LibraryFolder &folder, MasterListSeparators separators) {
    QStringList lines;
    QStringList unreadable;
    MasterListShares shares{};
    for (const EquationTypeInfo &type : allEquationTypes()) {
        const Result<QStringList> fields = ReadListFields(folder, type.listFile);
        if (!fields.ok()) {
            unreadable.append(QStringLiteral("\"%1\"").arg(type.listFile));
            continue;
        }
        lines += fields.value();
        shares[static_cast<std::size_t>(type.type)] = static_cast<int>(fields.value().size());
        if (separators == MasterListSeparators::AfterEachList)
            lines.append(QString(48, u'-'));
    }
    if (!unreadable.isEmpty()) {
        const bool one = unreadable.size() == 1;
        const QString missing =
            one ? QCoreApplication::translate("EquationLibrary",
                                              "The list file %1 is missing from the library folder %2")
                : QCoreApplication::translate("EquationLibrary",
                                              "The list files %1 are missing from the library folder %2");
        return Result<MasterListShares>::failure(
            missing.arg(unreadable.join(QStringLiteral(", ")), folderText(folder)) +
            QCoreApplication::translate(
                "EquationLibrary",
                " or cannot be read, so \"%1\" was left as it was. Restore %2 from the program's "
                "library and try again.")
                .arg(kMasterListFile, one ? QStringLiteral("it") : QStringLiteral("them")));
    }
    // Every Self Test's Start rebuilds the list. One that already holds it is left alone: the folder
    // then stays unchanged, and the look-ups of the pictures that follow can keep its listing.
    const QByteArray bytes = Cp1252::encodeLines(lines);
    const Result<QByteArray> old = folder.readBytes(kMasterListFile);
    if (old.ok() && old.value() == bytes)
        return shares;
    const Status written = folder.replaceBytes(kMasterListFile, bytes);
    if (!written.ok())
        return Result<MasterListShares>::failure(written.error());
    return shares;
}
} // namespace

Result<int> WriteMasterList(const LibraryFolder &folder, MasterListSeparators separators) {
    const Result<MasterListShares> shares = writeMasterList(folder, separators);
    if (!shares.ok())
        return Result<int>::failure(shares.error());
    return std::accumulate(shares.value().begin(), shares.value().end(), 0);
}

Result<MasterListShares> WriteMasterListByType(const LibraryFolder &folder) {
    return writeMasterList(folder, MasterListSeparators::None);
}

QString compoundPictureName(const QString &symbol) {
    return symbol + kPictureEnding;
}

QString numberPictureName(double coefficient) {
    const QString digits = QString::number(coefficient);
    return digits.right(coefficient < 10 ? 1 : 2) + kPictureEnding;
}
