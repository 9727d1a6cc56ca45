#include "chemistry/SheetCoefficient.h"
#include "chemistry/TypedCoefficient.h"
#include "fuzz/FuzzTargets.h"

// A coefficient box takes any text the keyboard or the clipboard gives; "Check Answer" and the
// balance sheet each read it their own way.
int fuzzTypedCoefficient(const std::uint8_t *data, std::size_t size) {
    const QString typed = QString::fromUtf8(fuzzInput(data, size));
    ReadTypedCoefficient(typed);
    ReadSheetCoefficient(typed);
    return 0;
}
