#include "utilities/UtilitySession.h"

#include "library/EquationLibrary.h"
#include "library/LibraryTurn.h"
#include "library/LineReader.h"
#include "library/TypedField.h"
#include "utilities/FileViewer.h"
#include "utilities/MasterListCheck.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QString kNamesBackupFile = QStringLiteral("names.bak");

QString place(const LibraryFolder &folder) {
    return QDir::toNativeSeparators(folder.dir());
}
} // namespace

UtilitySession::UtilitySession(const LibraryFolder &library, FixedDataFolder data, Messages &messages)
    : m_library(library), m_data(std::move(data)), m_messages(messages) {}

void UtilitySession::makeNameBackup() {
    const LibraryFolder &data = m_data.files();
    if (!data.exists(kNamesFile))
        return m_messages.problem(
            QCoreApplication::translate(
                "UtilitySession",
                "There is no \"%1\" in the data folder %2, so no backup was made. \"File Info\" adds "
                "pairs to that file.")
                .arg(kNamesFile, place(data)));
    // A backup is the file byte for byte, line ends and all, replaced whole or left as it was.
    const Result<QByteArray> names = data.readBytes(kNamesFile);
    if (succeeded(Status::of(names)) && succeeded(data.replaceBytes(kNamesBackupFile, names.value())))
        m_messages.message(QCoreApplication::translate("UtilitySession", "File copies"));
}

void UtilitySession::restoreNameBackup() {
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    if (!m_library.exists(kNamesBackupFile))
        return m_messages.problem(
            QCoreApplication::translate(
                "UtilitySession",
                "There is no \"%1\" in the library folder %2, so \"%3\" was left as it was. "
                "\"Make Name BAK\" writes its backup into the data folder %4: copy it from there "
                "into the library folder to restore it.")
                .arg(kNamesBackupFile, place(m_library), kNamesFile, place(m_data.files())));
    const Result<QByteArray> backup = m_library.readBytes(kNamesBackupFile);
    if (!succeeded(Status::of(backup)))
        return;
    if (backup.value().isEmpty())
        return m_messages.problem(
            QCoreApplication::translate("UtilitySession",
                                        "The backup \"%1\" in the library folder %2 is empty, so \"%3\" "
                                        "was left as it was.")
                .arg(kNamesBackupFile, place(m_library), kNamesFile));
    if (succeeded(m_library.replaceBytes(kNamesFile, backup.value())))
        m_messages.message(QCoreApplication::translate("UtilitySession", "File restored"));
}

bool UtilitySession::addPair(const QString &symbol, const QString &name) {
    const Result<QString> pairSymbol =
        CheckTypedField(QCoreApplication::translate("UtilitySession", "The Symbol box"), symbol);
    const Result<QString> pairName =
        CheckTypedField(QCoreApplication::translate("UtilitySession", "The Name box"), name);
    if (!succeeded(Status::of(pairSymbol)) || !succeeded(Status::of(pairName)))
        return false;
    if (pairSymbol.value().isEmpty() || pairName.value().isEmpty()) {
        m_messages.message(QCoreApplication::translate("UtilitySession", "Input the information"));
        return false;
    }
    if (!succeeded(m_data.create()))
        return false;
    const LibraryTurn turn(m_data.files(), m_messages);
    if (!succeeded(turn.status()))
        return false;
    return succeeded(m_data.files().appendLines(kNamesFile, {pairSymbol.value(), pairName.value()}));
}

void UtilitySession::sortNamesFile(NamesKey key) {
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    const Result<EncodedNamePairs> loaded = LoadNamePairs(m_library, kNamesFile);
    if (!succeeded(Status::of(loaded)))
        return;
    EncodedNamePairs pairs = loaded.value();
    SortNamePairs(pairs, key);
    if (key == NamesKey::Symbol) {
        showList({});
        if (!succeeded(m_library.replaceBytes(kIndexSymbolFile, IndexBytes(pairs, key))) ||
            !succeeded(WriteNamePairs(m_library, kSortedNamesFile, pairs)))
            return;
    } else {
        showCount(qsizetype(pairs.pairs.size()));
        if (!succeeded(m_library.replaceBytes(kIndexNameFile, IndexBytes(pairs, key))) ||
            !succeeded(WriteNamePairs(m_library, kNamesFile, pairs)))
            return;
    }
    showList(DisplayList(pairs, key));
}

void UtilitySession::findDuplicates() {
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    const Result<EncodedNamePairs> loaded = LoadNamePairs(m_library, kNamesFile);
    if (!succeeded(Status::of(loaded)))
        return;
    showCount(qsizetype(loaded.value().pairs.size()));
    if (succeeded(WriteNamePairs(m_library, kNamesFile, DropRepeatedSymbols(loaded.value()))))
        m_messages.message(QStringLiteral("done"));
}

void UtilitySession::checkSymbols() {
    if (!m_library.exists(kSortedNamesFile))
        return m_messages.problem(
            QCoreApplication::translate(
                "UtilitySession",
                "There is no \"%1\" in the library folder %2 yet. \"Sort Name  File\" with \"Symbol\" "
                "chosen writes it.")
                .arg(kSortedNamesFile, place(m_library)));
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    const Result<EncodedNamePairs> sorted = LoadNamePairs(m_library, kSortedNamesFile);
    if (!succeeded(Status::of(sorted)))
        return;
    const EncodedNamePairs missing = PairsWithoutPicture(m_library, sorted.value());
    if (!succeeded(WriteNamePairs(m_library, kMissingPicturesFile, missing)))
        return;
    m_messages.message(QStringLiteral("done"));
    showFindings(FindingsText(missing));
}

// Each file is written once, with its last content, so that the operation broken off leaves every
// file as it was or as it ends.
void UtilitySession::sortDropRepeatsAndCheckPictures() {
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    const Result<EncodedNamePairs> loaded = LoadNamePairs(m_library, kNamesFile);
    if (!succeeded(Status::of(loaded)))
        return;
    PictureSearch pictures(m_library);
    EncodedNamePairs pairs = loaded.value();
    SortNamePairs(pairs, NamesKey::Symbol);
    showList({});
    const EncodedNamePairs kept = DropRepeatedSymbols(pairs);
    if (!succeeded(WriteNamePairs(m_library, kNamesFile, kept)) ||
        !succeeded(m_library.replaceBytes(kIndexSymbolFile, IndexBytes(pairs, NamesKey::Symbol))))
        return;
    showList(DisplayList(pairs, NamesKey::Symbol));
    showCount(qsizetype(pairs.pairs.size()));
    m_messages.message(QCoreApplication::translate("UtilitySession", "done 1"));
    // The data folder's "missing.txt" is emptied while the findings are added to the library's.
    if (!succeeded(m_data.create()) || !succeeded(m_data.files().writeLines(kMissingPicturesFile, {})))
        return;
    const EncodedNamePairs missing = pictures.pairsWithoutPicture(kept);
    if (!succeeded(AppendNamePairs(m_library, kMissingPicturesFile, missing)))
        return;
    showFindings(QCoreApplication::translate("UtilitySession", "end search") + FindingsText(missing));
    m_messages.message(QCoreApplication::translate("UtilitySession", "finished search **\""));
}

void UtilitySession::makeMaster() {
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    const Result<int> written = WriteMasterList(m_library, MasterListSeparators::AfterEachList);
    if (succeeded(Status::of(written)))
        showCount(written.value());
}

void UtilitySession::makeMasterWithoutSeparators() {
    const LibraryTurn turn(m_library, m_messages);
    if (!succeeded(turn.status()))
        return;
    succeeded(Status::of(WriteMasterList(m_library)));
}

void UtilitySession::checkFiles() {
    const Result<MasterListCheck> check = CheckMasterList(m_library);
    if (!succeeded(Status::of(check)))
        return;
    m_messages.message(QStringLiteral("done"));
    showCount(check.value().lines);
    if (!check.value().faults.isEmpty())
        m_messages.problem(check.value().faultsMessage());
}

void UtilitySession::viewLines(const QString &fileName) {
    showViewed(FileViewer::lines(m_data.files(), fileName));
}

void UtilitySession::viewFieldPairs(const QString &fileName) {
    showViewed(FileViewer::fieldPairs(m_data.files(), fileName));
}

void UtilitySession::showViewed(const Result<QString> &text) {
    showList({});
    if (text.ok())
        showList(text.value());
    else
        m_messages.message(QCoreApplication::translate("UtilitySession", "Check file name"));
}

void UtilitySession::showList(const QString &text) {
    showText(m_listText, text);
}

void UtilitySession::showFindings(const QString &text) {
    showText(m_findingsText, text);
}

void UtilitySession::showText(QString &shown, const QString &text) {
    m_messages.then([this, &shown, text] {
        shown = text;
        if (m_textsChanged)
            m_textsChanged();
    });
}

void UtilitySession::showCount(qsizetype count) {
    m_messages.message(QString::number(count));
}

bool UtilitySession::succeeded(const Status &status) {
    if (!status.ok())
        m_messages.problem(status.error());
    return status.ok();
}
