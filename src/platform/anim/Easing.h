// Easing curves by name: the enumeration the tween module and the animations use.
#pragma once

#include <optional>
#include <string>

namespace pw {

enum class EaseType {
    linear, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic,
    easeInBounce, easeOutBounce, easeInOutBounce, spring, punch
};

class Easing {
public:
    // Maps t in 0..1 to the curve's progress (0 at t = 0, 1 at t = 1, except punch, which ends at 0).
    static float evaluate(EaseType type, float t);
    static std::optional<EaseType> fromName(const std::string& name);
    static const char* name(EaseType type);
    static constexpr int kCount = static_cast<int>(EaseType::punch) + 1;
};

} // namespace pw
