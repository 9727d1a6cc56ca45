#pragma once

#include "platform/Printout.h"
#include "selftest/TestSummary.h"

// The summary of a finished test as one printed page: its heading, then two lines a question, the
// number and the equation, and under them in fixed-pitch columns what was typed, the right
// answer, right or wrong and "Why?", so that the page stays readable at its full size.
Printout summaryPrintout(const TestSummary &test);
