#pragma once

#include "bench/Measurement.h"

class BenchWindows;

// Medians of what a student does: opening Practice, choosing a type, "Show Problem", "Check
// Answer", a keystroke in a coefficient box (which the balance sheet follows), "Show Answer";
// opening Self Test, its Start, a question and the click that ends a test. Each click is timed with the
// repaint that follows it.
Measurements measureStudentSide(BenchWindows &windows, const Runs &runs);
