#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

class LibraryFolder;

// Several files of the library folder written as one change: all of them or none. Every name is
// checked before the first write and the files' content is noted first (ChangeJournal); when a
// write fails the files written before it are put back byte for byte, and a file the change
// created is removed. A change that the program cannot finish (it is killed, the power fails) is
// put back from the note before the folder is next changed. The caller holds the folder's
// LibraryLock.
class LibraryChangeSet {
public:
    explicit LibraryChangeSet(const LibraryFolder &folder) : m_folder(folder) {}

    void replace(const QString &name, const QStringList &lines);
    void append(const QString &name, const QStringList &lines);

    // Writes the files in the order they were added. The message of a failure names the file
    // that could not be written and says what was put back.
    Status apply() const;

private:
    struct Change {
        QString name;
        QStringList lines;
        bool append = false;
    };

    Status write(const Change &change) const;
    // After `failure`: puts the files written so far (`written`, quoted) back.
    Status undo(const QStringList &written, const Status &failure) const;

    const LibraryFolder &m_folder;
    QList<Change> m_changes;
};
