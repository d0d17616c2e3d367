// Distances in from the four edges of a rectangle (a screen's safe area: notch, rounded corners,
// home indicator).
#pragma once

namespace pw {

struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Insets scaled(float k) const { return {left * k, top * k, right * k, bottom * k}; }
    constexpr bool operator==(const Insets&) const = default;
};

} // namespace pw
