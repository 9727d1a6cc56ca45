#pragma once

#include <QString>

// Makes `link` a symbolic link to `target`, as a user or another program might leave one in a
// library folder. On Windows that is a file-system symbolic link (what QFile::link makes there is
// a .lnk shortcut, an ordinary file to every other program).
bool makeSymbolicLink(const QString &target, const QString &link);
