#pragma once

#include "library/LibraryFolder.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

// What the check of "Master.txt" found: how many lines it read, and each line whose equation
// record is missing or holds fewer than 13 fields (a separator line among them).
struct MasterListCheck {
    int lines = 0;
    QStringList faults;

    // One message that lists the faults, or their number and the first few when there are many.
    QString faultsMessage() const;
};

// Reads every line of "Master.txt" and the record named by its first four characters.
Result<MasterListCheck> CheckMasterList(const LibraryFolder &folder);
