#pragma once

#include "library/LibraryLock.h"
#include "platform/Result.h"

#include <optional>

class HeldMessages;

// An operation's turn at a library folder: it holds the folder's lock (LibraryLock) and holds
// back the operation's messages for as long as it lasts. At its end the lock is released first
// and the messages are shown after, in their order, so a box left open never keeps the folder
// from the other programs that share it.
class LibraryTurn {
public:
    LibraryTurn(const LibraryFolder &folder, HeldMessages &messages);
    ~LibraryTurn();
    LibraryTurn(const LibraryTurn &) = delete;
    LibraryTurn &operator=(const LibraryTurn &) = delete;

    // As LibraryLock::status: success while the turn holds the lock.
    const Status &status() const { return m_lock->status(); }

private:
    HeldMessages &m_messages;
    std::optional<LibraryLock> m_lock;
};
