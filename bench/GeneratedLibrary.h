#pragma once

#include "library/LibraryFolder.h"
#include "platform/Result.h"

// Largest library that four-character keys allow: 999 equations of each of the five types.
inline constexpr int kMostEquations = 5 * 999;

// Fills an empty folder with a library for measuring: `equations` equations dealt out over the
// five types in turn (every left/right layout of one to three compounds), "names.txt" with
// `namePairs` distinct symbols, the master list, the inventory, and the pictures of every symbol
// an equation uses and of the numbers 1 to 99. The equations use at most 2,000 symbols, spread
// over the whole names file so that lookups reach its end.
Status generateLibrary(const LibraryFolder &folder, int equations, int namePairs);
