// The bonus arithmetic: progress towards a claim and the amount a claim pays.
#pragma once

namespace pw {

// bonus ÷ minAmount in single precision: at least 1 exactly when a claim is possible.
float bonusFill(int bonus, int minAmount);
// Whole multiples of minAmount in the balance (the floor of the fill times minAmount); never more
// than the balance holds, so a claim cannot leave a negative balance.
int claimableBonus(int bonus, int minAmount);

} // namespace pw
