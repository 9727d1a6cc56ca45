#include "fuzz/FuzzTargets.h"
#include "library/LockNote.h"

// The note in a lock that another computer took, or an older version's lock file.
int fuzzLockNote(const std::uint8_t *data, std::size_t size) {
    const LockNote note = LockNote::parsed(fuzzInput(data, size));
    fuzzCheck(note.pid >= 0, "a process id read is never negative");
    fuzzCheck(!note.holder().isEmpty(), "a holder is always named");
    note.holderIsGone();
    return 0;
}
