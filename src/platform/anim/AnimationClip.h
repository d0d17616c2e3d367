// A small data-defined animation: keyed tracks of scale, position offset, alpha, colour, rotation.
#pragma once

#include "platform/anim/Easing.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace pw {

struct AnimationKey {
    float time = 0.0f;
    std::array<float, 4> value{0, 0, 0, 0};
};

struct AnimationTrack {
    enum class Property { Scale, Position, Alpha, Color, Rotation } property = Property::Scale;
    std::vector<AnimationKey> keys;  // ascending time
    // The value at a time: held before the first and after the last key, eased between keys.
    std::array<float, 4> sample(float t, EaseType ease) const;
};

struct AnimationClip {
    float duration = 0.0f;  // longest track
    EaseType ease = EaseType::linear;
    std::vector<AnimationTrack> tracks;

    // From {"ease": "easeOutBack", "scale": [[t, [x, y, z]], ...], "position": [[t, [dx, dy]]],
    // "alpha": [[t, a]], "color": [[t, [r, g, b, a]]], "rotation": [[t, degrees]]}.
    static bool fromJson(const nlohmann::json& j, AnimationClip& out, std::string* err);
};

} // namespace pw
