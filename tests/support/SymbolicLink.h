#pragma once

#include <QString>

// Makes `link` a symbolic link to `target`, as a user or another program might leave one in a
// library folder. On Windows that is a file-system symbolic link (what QFile::link makes there is
// a .lnk shortcut, an ordinary file to every other program).
// False when the system made none (Wine 8 reports success and makes nothing); a test then skips
// with kNoSymbolicLinks.
bool makeSymbolicLink(const QString &target, const QString &link);

inline constexpr const char *kNoSymbolicLinks =
    "this system makes no symbolic links (Wine 8 reports one made and makes none)";
