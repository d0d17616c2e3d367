// The platform's shared random generator: a small deterministic engine with unbiased integer ranges.
#pragma once

#include <cstdint>

namespace pw {

// One process-wide generator (xoshiro128**), seeded from the clock on first use unless InitState
// is called. Every mapping from raw bits to a range is integer or correctly rounded arithmetic,
// so one seed gives one sequence on every platform and standard library.
class Random {
public:
    // A whole number in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A number between the two bounds, both included (the bounds may come in either order).
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1], both ends included.
    static float value();
    // Restarts the sequence from this seed.
    static void InitState(uint32_t seed);

private:
    static uint32_t next();
};

} // namespace pw
