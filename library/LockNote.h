#pragma once

#include <QByteArray>
#include <QString>

// Who holds a lock: the note a program leaves in the lock it takes, one value a line: its process
// id, its name, its computer and the time it took the lock. An older version's lock file (a
// QLockFile) starts with the same three lines, so both are read alike.
struct LockNote {
    qint64 pid = 0;
    QString program;
    QString computer;

    // The note of this program, taken now.
    static QByteArray ofThisProgram();
    // What a note or an older version's lock file says; an unreadable one says nothing.
    static LockNote parsed(const QByteArray &text);

    // The holder ran on this computer and is no longer running there.
    bool holderIsGone() const;
    // "quorvane (process 12 on the computer "room-3")", or "another program" when the note says nothing.
    QString holder() const;
};
