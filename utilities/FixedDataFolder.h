#pragma once

#include "library/LibraryFolder.h"
#include "platform/Result.h"

#include <QString>

// The utility window's own data folder beside the library: its names file, the names backup,
// "missing.txt" and the files it views. It need not exist until an operation writes into it.
class FixedDataFolder {
public:
    // utilityDataPath(): "c:\mirelo" on Windows, elsewhere in the user's application data folder.
    static QString standardPath();

    explicit FixedDataFolder(const QString &dir = standardPath()) : m_files(dir, LibraryFolder::Kind::Data) {}

    const LibraryFolder &files() const { return m_files; }
    // Creates the folder when it is missing, so that a write has somewhere to go.
    Status create() const;

private:
    LibraryFolder m_files;
};
