#include "tests/support/SymbolicLink.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#endif

bool makeSymbolicLink(const QString &target, const QString &link) {
#ifdef Q_OS_WIN
    // Windows wants to know whether the link names a folder; one that names nothing is a file's.
    const DWORD kind = QFileInfo(target).isDir() ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    return CreateSymbolicLinkW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(link).utf16()),
                               reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()),
                               kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
           QFileInfo(link).isSymLink();
#else
    return QFile::link(target, link);
#endif
}
