// Additions to coin and bonus balances: results stop at the limits of int instead of wrapping.
#pragma once

namespace pw {

// balance + amount, held at INT_MAX (or INT_MIN) when the true sum lies beyond.
int saturatingAdd(int balance, int amount);
// The same for an amount given as a float (the reward effect's count-up); the fraction is cut
// off as a conversion to int does, and a NaN amount adds nothing.
int saturatingAdd(int balance, float amount);

} // namespace pw
