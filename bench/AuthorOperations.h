#pragma once

#include "bench/Measurement.h"

class BenchWindows;

// Medians of the author tools' operations: the editor's Save, Show and Sort/Missing, every button
// of the utility window, and the page layout of both printed lists. The operations change the
// library as they would for an author (a saved equation is added, the names file is sorted), so
// they are measured after the student's.
Measurements measureAuthorSide(BenchWindows &windows, const Runs &runs);
