#include "chemistry/TypedCoefficient.h"
#include "fuzz/FuzzTargets.h"

// A coefficient box takes any text the keyboard or the clipboard gives.
int fuzzTypedCoefficient(const std::uint8_t *data, std::size_t size) {
    ReadTypedCoefficient(QString::fromUtf8(fuzzInput(data, size)));
    return 0;
}
