#pragma once

#include "library/Cp1252.h"
#include "library/LibraryFolder.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Keeps what was made of library files and gives it again while a file stays in the state it was
// read in (LibraryFolder::FileState: the same size, modification time and count of this program's
// writes); a file in any other state is read afresh, so a change on disk is seen at the next read.
// A file that has only grown at the end of its last whole line, as appending leaves it, may have
// just the added text made into what it adds. Holds the files of one folder at a time. A failed
// read is never kept.
template <typename T> class FileCache {
public:
    // Makes the value from a file's whole text.
    using Parser = Result<T> (*)(const LibraryFolder &folder, const QString &text);
    // Makes the value of a file that grew by `added` at its end from the value of what it held before.
    using Extender = Result<T> (*)(const LibraryFolder &folder, const T &before, const QString &added);

    explicit FileCache(Parser parse, Extender extend = nullptr) : m_parse(parse), m_extend(extend) {}

    Result<T> read(const LibraryFolder &folder, const QString &name) {
        const Result<LibraryFolder::FileState> state = folder.state(name);
        if (!state.ok())
            return Result<T>::failure(state.error());
        if (folder.dir() != m_dir) {
            m_entries.clear();
            m_dir = folder.dir();
        }
        const auto kept = m_entries.constFind(name);
        if (kept != m_entries.cend() && kept->state == state.value())
            return kept->value;
        // The state is taken before the read: a change while reading shows as a new state next time.
        const Result<QByteArray> bytes = folder.readTextBytes(name);
        if (!bytes.ok()) {
            m_entries.remove(name);
            return Result<T>::failure(bytes.error());
        }
        const QByteArray &now = bytes.value();
        const bool grew = m_extend && kept != m_entries.cend() && kept->bytes.endsWith('\n') &&
                          now.size() > kept->bytes.size() && now.startsWith(kept->bytes);
        Result<T> made = grew ? m_extend(folder, kept->value, Cp1252::decode(now.sliced(kept->bytes.size())))
                              : m_parse(folder, Cp1252::decode(now));
        if (made.ok())
            m_entries.insert(name, {state.value(), now, made.value()});
        else
            m_entries.remove(name);
        return made;
    }

private:
    struct Entry {
        LibraryFolder::FileState state;
        QByteArray bytes;
        T value;
    };

    Parser m_parse;
    Extender m_extend;
    QString m_dir;
    QHash<QString, Entry> m_entries; // by the name as asked for
};
