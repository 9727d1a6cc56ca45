#include "library/EquationType.h"

const std::array<EquationTypeInfo, 5> &allEquationTypes() {
    static const std::array<EquationTypeInfo, 5> types = {{
        {EquationType::Synthesis, QStringLiteral("Synthesis"), QStringLiteral("Synthesis.txt"), u'S'},
        {EquationType::Decomposition, QStringLiteral("Decomposition"), QStringLiteral("Decomposition.txt"),
         u'D'},
        {EquationType::Replacement, QStringLiteral("Replacement"), QStringLiteral("Replacement.txt"), u'R'},
        {EquationType::Ionic, QStringLiteral("Ionic"), QStringLiteral("Ionic.txt"), u'I'},
        {EquationType::Complex, QStringLiteral("Complex"), QStringLiteral("Organic.txt"), u'C'},
    }};
    return types;
}

const EquationTypeInfo &equationTypeInfo(EquationType type) {
    return allEquationTypes()[static_cast<std::size_t>(type)];
}
