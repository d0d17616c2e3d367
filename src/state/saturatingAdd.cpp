// Saturating additions to balances.
#include "state/saturatingAdd.h"

#include <cmath>
#include <limits>

namespace pw {

int saturatingAdd(int balance, int amount) {
    int sum = 0;
    // The builtin reports overflow instead of wrapping. Only operands of equal sign can overflow,
    // so the sign of amount picks the limit.
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int saturatingAdd(int balance, float amount) {
    if (std::isnan(amount)) return balance;
    // Cutting the fraction before adding matters: 10 and -2.9 give 8, while cutting 7.1 afterwards
    // would give 7.
    const double sum = static_cast<double>(balance) + std::trunc(static_cast<double>(amount));
    if (sum >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (sum <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace pw
