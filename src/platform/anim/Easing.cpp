// The easing formulas (Penner's equations) and their names.
#include "platform/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pw {

namespace {
// Computes a progress value from a time fraction with one closed formula per curve, and converts
// curves to and from their names. It keeps no state, so a result depends only on the curve and t.
// The back, elastic, spring and punch curves leave the range 0 to 1 on the way, so callers must
// not assume a bounded result. Names and curves are tied together by position alone.
constexpr float kPi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Must list the names in the order of EaseType, since the enumerator is used as the index. A new
// curve goes before punch in both lists, because kCount is computed from punch.
const char* const kNames[] = {
    "linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo", "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack", "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "easeInBounce", "easeOutBounce", "easeInOutBounce", "spring", "punch"};
} // namespace

float Easing::evaluate(EaseType type, float t) {
    // Besides holding the end values, the clamp keeps the square roots and the fractional power
    // below from getting negative arguments, which would give NaN. It also makes the exact tests
    // against 0 and 1 catch anything outside the range.
    t = std::clamp(t, 0.0f, 1.0f);
    // Sets how far the back curves overshoot; the in-out form uses the larger s2. With
    // easeOutBack, t = 0.5 gives 0.25 * 0.35079 + 1, about 1.088, before settling at 1.
    const float s = 1.70158f, s2 = s * 1.525f;
    switch (type) {
    case EaseType::linear: return t;
    case EaseType::easeInQuad: return t * t;
    case EaseType::easeOutQuad: return t * (2 - t);
    case EaseType::easeInOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case EaseType::easeInCubic: return t * t * t;
    case EaseType::easeOutCubic: { float u = t - 1; return u * u * u + 1; }
    case EaseType::easeInOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case EaseType::easeInQuart: return t * t * t * t;
    case EaseType::easeOutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case EaseType::easeInOutQuart: { float u = t - 1; return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
    case EaseType::easeInSine: return 1 - std::cos(t * kPi / 2);
    case EaseType::easeOutSine: return std::sin(t * kPi / 2);
    case EaseType::easeInOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The power never reaches 0: at t = 0 it would give 2^-10, about 0.001, so the end is returned
    // exactly. The other exponential and elastic curves treat their ends alike.
    case EaseType::easeInExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case EaseType::easeOutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case EaseType::easeInOutExpo:
        if (t == 0 || t == 1) return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case EaseType::easeInCirc: return 1 - std::sqrt(1 - t * t);
    case EaseType::easeOutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
    case EaseType::easeInOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case EaseType::easeInBack: return t * t * ((s + 1) * t - s);
    case EaseType::easeOutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
    case EaseType::easeInOutBack:
        return t < 0.5f ? (2 * t) * (2 * t) * ((s2 + 1) * 2 * t - s2) / 2
                        : ((2 * t - 2) * (2 * t - 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    case EaseType::easeInElastic:
        if (t == 0 || t == 1) return t;
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case EaseType::easeOutElastic:
        if (t == 0 || t == 1) return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case EaseType::easeInOutElastic: {
        if (t == 0 || t == 1) return t;
        float c = (2 * kPi) / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                        : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case EaseType::easeInBounce: return 1 - bounceOut(1 - t);
    case EaseType::easeOutBounce: return bounceOut(t);
    // Each half is a bounce at double speed and half height. Both give 0.5 at t = 0.5, so the
    // halves join without a jump.
    case EaseType::easeInOutBounce: return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    case EaseType::spring: {
        // Passes the target early: t = 0.5 already gives about 1.05. The sine and the extra factor
        // both fade as t nears 1.
        float v = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
        return t >= 1 ? 1 : v;
    }
    case EaseType::punch:
        // Overshoots out and back, ending where it started.
        if (t == 0 || t == 1) return 0;
        return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f);
    }
    // Reached only by a value outside the enumeration, which then behaves as linear.
    return t;
}

std::optional<EaseType> Easing::fromName(const std::string& n) {
    // The match is exact and case-sensitive, so "easeoutback" or an empty name gives nullopt and
    // the caller picks the fallback.
    for (int i = 0; i < kCount; ++i)
        if (n == kNames[i]) return static_cast<EaseType>(i);
    return std::nullopt;
}

const char* Easing::name(EaseType type) { return kNames[static_cast<int>(type)]; }

} // namespace pw
