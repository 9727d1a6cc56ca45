#include "chemistry/ChemicalFormula.h"
#include "fuzz/FuzzTargets.h"
#include "library/Cp1252.h"

int fuzzFormula(const std::uint8_t *data, std::size_t size) {
    const Result<ChemicalFormula> formula = ChemicalFormula::parse(Cp1252::decode(fuzzInput(data, size)));
    if (!formula.ok())
        return 0;
    for (const auto &entry : formula.value().atoms())
        fuzzCheck(entry.second >= 1 && entry.second <= 100000, "atom counts run from 1 to 100000");
    fuzzCheck(qAbs(formula.value().charge()) <= 99, "a charge is at most 99");
    return 0;
}
