#pragma once

#include <QString>

#include <array>

// The coefficients and symbols of slots 1 to 6 (stored at indexes 0 to 5). Slots 1 to 3 stand
// left of the arrow, 4 to 6 right of it; a coefficient above 0 marks a used slot, and an empty
// coefficient counts as 0.
struct EquationRecord {
    static constexpr int kSlots = 6;
    static constexpr int kLines = 13;

    std::array<double, kSlots> coefficient{};
    std::array<QString, kSlots> symbol{};

    bool used(int slotIndex) const { return coefficient[static_cast<std::size_t>(slotIndex)] > 0; }
    int leftCompounds() const { return used(1) ? (used(2) ? 3 : 2) : 1; }
};
