// Bonus fill and claimable amount.
#include "economy/BonusMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pw {

float bonusFill(int bonus, int minAmount) { return static_cast<float>(bonus) / static_cast<float>(minAmount); }

int claimableBonus(int bonus, int minAmount) {
    if (minAmount <= 0 || bonus < minAmount) return 0;
    const int64_t steps = static_cast<int64_t>(std::floor(bonusFill(bonus, minAmount)));
    // Single precision is exact for every balance below 2^24; above it the fill can round up.
    const int64_t wholeSteps = bonus / minAmount;
    return static_cast<int>(std::min(steps, wholeSteps) * minAmount);
}

} // namespace pw
