#pragma once

#include "library/LibraryFolder.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A small library folder made for one test: file name -> content, written byte for byte.
class LibraryFixture {
public:
    explicit LibraryFixture(const QMap<QString, QByteArray> &files = {});

    void write(const QString &name, const QByteArray &content) const;
    QByteArray read(const QString &name) const;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    const LibraryFolder &folder() const { return m_folder; }

    // A record file's 13 lines, CR LF after each.
    static QByteArray record(const QString &title, const QList<QByteArray> &values);

private:
    QTemporaryDir m_dir;
    LibraryFolder m_folder;
};
