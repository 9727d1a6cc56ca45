#pragma once

#include "library/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

class LibraryFolder;

// Several files of the library folder written as one change: all of them or none. Every name is
// checked before the first write; when a write fails, the files written before it are put back
// line for line as they were (with CR LF line ends), and a file the change created is removed.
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
    struct Earlier {
        QString name;
        bool existed = false;
        QStringList lines;
    };

    Result<Earlier> earlierOf(const QString &name) const;
    Status write(const Change &change) const;
    // After `failure`: puts the files written so far back, last written first.
    Status undo(const QList<Earlier> &written, const Status &failure) const;
    bool putBack(const Earlier &file) const;

    const LibraryFolder &m_folder;
    QList<Change> m_changes;
};
