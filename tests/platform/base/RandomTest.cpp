// The shared random generator: range bounds, reproducible sequences and a roughly even spread.
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace pw;

namespace {

struct IntRange {
    int min;
    int max;
};

} // namespace

TEST(Random, IntRangeStaysBelowUpperBoundAndReachesBothEnds) {
    const std::vector<IntRange> ranges = {
        {0, 2}, {0, 14}, {-5, 5}, {100, 103}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX},
    };
    Random::InitState(1234);
    for (const IntRange& range : ranges) {
        SCOPED_TRACE(testing::Message() << "[" << range.min << ", " << range.max << ")");
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int i = 0; i < 20000; ++i) {
            const int v = Random::Range(range.min, range.max);
            ASSERT_GE(v, range.min);
            ASSERT_LT(v, range.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        EXPECT_EQ(lowest, range.min);
        EXPECT_EQ(highest, range.max - 1);
    }
}

TEST(Random, WidestIntRangeDoesNotOverflow) {
    Random::InitState(99);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(Random, EmptyOrInvertedIntRangeGivesMin) {
    Random::InitState(5);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-3, -4), -3);
    EXPECT_EQ(Random::Range(7, 8), 7);
}

TEST(Random, IntRangeSpreadsEvenly) {
    Random::InitState(424242);
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::vector<int> counts(kBuckets, 0);
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, kBuckets))];
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
        SCOPED_TRACE(bucket);
        EXPECT_NEAR(counts[static_cast<std::size_t>(bucket)], kDraws / kBuckets, kDraws / kBuckets / 10);
    }
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
    struct FloatRange {
        float a;
        float b;
    };
    const std::vector<FloatRange> ranges = {
        {0.0f, 1.0f}, {-2.5f, 7.25f}, {0.1f, 0.7f}, {7.0f, -3.0f}, {-FLT_MAX, FLT_MAX}, {1e-30f, 2e-30f},
    };
    Random::InitState(777);
    for (const FloatRange& range : ranges) {
        SCOPED_TRACE(testing::Message() << range.a << " .. " << range.b);
        const float lo = std::min(range.a, range.b);
        const float hi = std::max(range.a, range.b);
        for (int i = 0; i < 20000; ++i) {
            const float v = Random::Range(range.a, range.b);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, FloatRangeReachesBothBoundsExactly) {
    // Each bound is one outcome in 2^24, so this takes some tens of millions of draws.
    Random::InitState(31337);
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 400000000 && !(sawMin && sawMax); ++i) {
        const float v = Random::Range(-2.5f, 7.25f);
        sawMin = sawMin || v == -2.5f;
        sawMax = sawMax || v == 7.25f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, ValueStaysInUnitInterval) {
    Random::InitState(2);
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, SameSeedGivesSameSequence) {
    auto draw = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 200; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(Random::value());
        }
        return values;
    };
    const auto first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
}

TEST(Random, SequenceIsFixedAcrossPlatforms) {
    // Computed by a separate reference implementation of xoshiro128** with splitmix64 seeding
    // and the same multiply-shift range mapping; any platform must give exactly these.
    Random::InitState(2024);
    const std::vector<int> expected = {12, 31, 78, 3, 73, 72, 83, 7, 87, 90, 84, 53};
    std::vector<int> actual;
    for (std::size_t i = 0; i < expected.size(); ++i) actual.push_back(Random::Range(0, 100));
    EXPECT_EQ(actual, expected);

    Random::InitState(2024);
    for (uint32_t bits : {2172478u, 5362472u, 13165483u, 529203u})
        EXPECT_EQ(Random::value(), static_cast<float>(bits) / 16777215.0f);

    Random::InitState(7);
    const std::vector<int> wide = {-161299, -276211, 393631, 671249, -32795, -517199};
    std::vector<int> actualWide;
    for (std::size_t i = 0; i < wide.size(); ++i) actualWide.push_back(Random::Range(-1000000, 1000000));
    EXPECT_EQ(actualWide, wide);
}
