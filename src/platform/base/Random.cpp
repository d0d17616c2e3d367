// The platform's shared random generator: xoshiro128** seeded through splitmix64.
#include "platform/base/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pw {

namespace {

struct GeneratorState {
    uint32_t s[4] = {0, 0, 0, 0};
    bool seeded = false;
};

GeneratorState& generator() {
    static GeneratorState state;
    return state;
}

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void seedState(GeneratorState& state, uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = splitmix64(x);
    const uint64_t b = splitmix64(x);
    state.s[0] = static_cast<uint32_t>(a);
    state.s[1] = static_cast<uint32_t>(a >> 32);
    state.s[2] = static_cast<uint32_t>(b);
    state.s[3] = static_cast<uint32_t>(b >> 32);
    // The all-zero state would only ever produce zeros.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
    state.seeded = true;
}

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// 2^24 - 1: value() maps the top 24 bits of a draw onto [0, 1] with both ends reachable;
// every quotient is correctly rounded, so the mapping is the same everywhere.
constexpr float kUnitSteps = 16777215.0f;

} // namespace

void Random::InitState(uint32_t seed) { seedState(generator(), seed); }

uint32_t Random::next() {
    GeneratorState& state = generator();
    if (!state.seeded) {
        const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
        uint64_t mix = static_cast<uint64_t>(wall) ^ (static_cast<uint64_t>(mono) << 1);
        seedState(state, static_cast<uint32_t>(splitmix64(mix)));
    }
    uint32_t* s = state.s;
    const uint32_t result = rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits in 32 bits even for the widest range (INT_MIN .. INT_MAX).
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-and-shift onto [0, span), rejecting the few low products that would make some
    // results more likely than others (no modulo bias).
    uint64_t product = static_cast<uint64_t>(next()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(next()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    const auto offset = static_cast<int64_t>(product >> 32);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + offset);
}

float Random::value() { return static_cast<float>(next() >> 8) / kUnitSteps; }

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    if (t >= 1.0f) return maxInclusive;
    // In double, so that the widest float ranges cannot overflow; fma keeps the one rounding
    // the same whether or not the compiler would have fused the multiply and add.
    const double low = minInclusive;
    const double high = maxInclusive;
    const auto mixed = static_cast<float>(std::fma(high - low, static_cast<double>(t), low));
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(mixed, lo, hi);
}

} // namespace pw
