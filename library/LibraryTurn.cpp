/*
 * Messages are held back before the lock is tried, so taking it shows none.
 */
#include "library/LibraryTurn.h"

#include "platform/HeldMessages.h"

LibraryTurn::LibraryTurn(const LibraryFolder &folder, HeldMessages &messages) : m_messages(messages) {
    m_messages.hold();
    m_lock.emplace(folder);
}

LibraryTurn::~LibraryTurn() {
    m_lock.reset();
    m_messages.showHeld();
}
