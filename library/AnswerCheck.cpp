#include "library/AnswerCheck.h"

#include "library/TypedCoefficient.h"

bool CoefficientsAreCorrect(const TypedCoefficients &typed, const EquationRecord &equation) {
    for (std::size_t slot = 0; slot < typed.size(); ++slot)
        if (ReadTypedCoefficient(typed[slot]) != equation.coefficient[slot])
            return false;
    return true;
}
