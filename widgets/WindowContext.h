#pragma once

#include "library/LibraryFolder.h"
#include "library/ProgramState.h"
#include "platform/Messages.h"
#include "widgets/Navigator.h"

// What every child window is handed: the shared program values, the library folder, the way to
// speak to the user and the way to open other windows.
struct WindowContext {
    ProgramState &state;
    const LibraryFolder &folder;
    Messages &messages;
    Navigator &navigator;
};
