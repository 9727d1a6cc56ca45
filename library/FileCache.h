#pragma once

#include "library/Result.h"
#include "platform/LibraryFolder.h"

#include <QHash>
#include <QString>

// Keeps what a reader made of library files and gives it again while a file stays in the state it
// was read in (LibraryFolder::FileState: the same size, modification time and count of this
// program's writes); a file in any other state is read afresh, so a change on disk is seen at the
// next read. Holds the files of one folder at a time. A failed read is never kept.
template <typename T> class FileCache {
public:
    using Reader = Result<T> (*)(const LibraryFolder &folder, const QString &name);

    Result<T> read(const LibraryFolder &folder, const QString &name, Reader reader) {
        const Result<LibraryFolder::FileState> state = folder.state(name);
        if (!state.ok())
            return reader(folder, name);
        if (folder.dir() != m_dir) {
            m_entries.clear();
            m_dir = folder.dir();
        }
        const auto kept = m_entries.constFind(name);
        if (kept != m_entries.cend() && kept->state == state.value())
            return kept->value;
        // The state is taken before the read: a change while reading shows as a new state next time.
        Result<T> read = reader(folder, name);
        if (read.ok())
            m_entries.insert(name, {state.value(), read.value()});
        else
            m_entries.remove(name);
        return read;
    }

private:
    struct Entry {
        LibraryFolder::FileState state;
        T value;
    };

    QString m_dir;
    QHash<QString, Entry> m_entries; // by the name as asked for
};
