#pragma once

#include "platform/Printout.h"
#include "selftest/TestSummary.h"

// The summary of a finished test as one printed page: its heading, then a table in fixed-pitch
// columns as wide as their longest text.
Printout summaryPrintout(const TestSummary &test);
