// Balance additions stop at the limits of int.
#include "state/saturatingAdd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
} // namespace

TEST(SaturatingAdd, SumsInRangeAreExactAndOthersStopAtTheLimit) {
    struct Case {
        int balance;
        int amount;
        int expected;
    };
    const Case cases[] = {{100, 5, 105},           {kMax - 5, 5, kMax},   {kMax - 4, 5, kMax},
                          {kMax, kMax, kMax},      {kMax, 1, kMax},       {kMax, -1, kMax - 1},
                          {kMin, -1, kMin},        {kMin + 1, -5, kMin},  {kMin, kMax, -1},
                          {-20, 20, 0}};
    for (const Case& c : cases) EXPECT_EQ(pw::saturatingAdd(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
}

TEST(SaturatingAdd, FloatAmountsAreCutToWholeCoinsAndNeverWrap) {
    struct Case {
        int balance;
        float amount;
        int expected;
    };
    const Case cases[] = {{100, 5.9f, 105},
                          {100, -5.9f, 95},
                          {kMax - 2, 5.0f, kMax},
                          {0, 3.0e9f, kMax},
                          {0, -3.0e9f, kMin},
                          {7, std::numeric_limits<float>::infinity(), kMax},
                          {7, std::numeric_limits<float>::quiet_NaN(), 7}};
    for (const Case& c : cases) EXPECT_EQ(pw::saturatingAdd(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
}
