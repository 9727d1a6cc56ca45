#pragma once

#include "library/LibraryFolder.h"
#include "library/NamesFileOperations.h"
#include "platform/HeldMessages.h"
#include "platform/Result.h"
#include "utilities/FixedDataFolder.h"

#include <QString>

#include <functional>

// The utility window's operations on the library folder and the data folder, one per button.
// Each runs to its end, speaks through message boxes and leaves its lists in the two report
// texts; only the files are remembered between operations. An operation that holds a folder's
// lock shows its boxes, and the changes of its texts between them, once the lock is released.
class UtilitySession {
public:
    UtilitySession(const LibraryFolder &library, FixedDataFolder data, Messages &messages);

    // Text3: sorted lists and viewed files. Text5: the pairs found without a picture.
    const QString &listText() const { return m_listText; }
    const QString &findingsText() const { return m_findingsText; }
    // Told at once whenever either text changes, so that it is on screen under the next message.
    void onTextsChanged(std::function<void()> changed) { m_textsChanged = std::move(changed); }

    // "Make Name BAK": the data folder's "names.txt" copied over its "names.bak".
    void makeNameBackup();
    // "Restore Name BAK": the library's "names.bak" copied over its "names.txt".
    void restoreNameBackup();
    // "File Info": appends the pair to the data folder's "names.txt". True when it was written, so
    // that the two boxes are emptied. A pair the file cannot hold is refused (CheckTypedField).
    bool addPair(const QString &symbol, const QString &name);
    // "Sort Name  File": by symbol into "sorted.txt", or by name into "names.txt"; each with its index.
    void sortNamesFile(NamesKey key);
    // "Find Duplicates": drops repeated neighbouring symbols from "names.txt".
    void findDuplicates();
    // "Check Symbols": the pairs of "sorted.txt" without a picture, into "missing.txt".
    void checkSymbols();
    // "Sort/duplicates/symbol": sorts "names.txt" by symbol, drops repeats, checks the pictures.
    void sortDropRepeatsAndCheckPictures();
    // "Make Master" (separator lines, the count shown) and "Make Master 2" (neither).
    void makeMaster();
    void makeMasterWithoutSeparators();
    // "Check File Existance": opens the record of every master-list line.
    void checkFiles();
    // "View File 1 Item" and "View File 2 Items": a file of the data folder into Text3.
    void viewLines(const QString &fileName);
    void viewFieldPairs(const QString &fileName);

private:
    void showList(const QString &text);
    void showFindings(const QString &text);
    // Sets one of the two texts in its place among the messages.
    void showText(QString &shown, const QString &text);
    void showCount(qsizetype count);
    // True when the step succeeded; otherwise its message is shown.
    bool succeeded(const Status &status);
    void showViewed(const Result<QString> &text);

    const LibraryFolder &m_library;
    FixedDataFolder m_data;
    HeldMessages m_messages;
    QString m_listText;
    QString m_findingsText;
    std::function<void()> m_textsChanged;
};
