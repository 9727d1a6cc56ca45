#pragma once

#include "library/Result.h"

#include <QString>
#include <QStringList>

// The application folder that holds the equation library. Every file is named by a bare file
// name; a name that would reach outside the folder is refused with a message.
class LibraryFolder {
public:
    explicit LibraryFolder(QString dir);

    const QString &dir() const { return m_dir; }
    Result<QString> pathOf(const QString &name) const;
    bool exists(const QString &name) const;

    // The whole file as text (Windows-1252 decoded).
    Result<QString> readText(const QString &name) const;
    // Replaces the file atomically with `lines`, each followed by CR LF. On failure the old file
    // stays whole and the message names the file.
    Status writeLines(const QString &name, const QStringList &lines) const;
    Status appendLines(const QString &name, const QStringList &lines) const;

private:
    Status replaceBytes(const QString &name, const QByteArray &bytes) const;

    QString m_dir;
};
