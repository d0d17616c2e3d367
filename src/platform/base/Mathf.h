// Scalar helpers: clamping, interpolation and critically damped smoothing.
#pragma once

namespace pw {

class Mathf {
public:
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

    // One step of critically damped smoothing from current towards target. The velocity is held by
    // the caller between steps and updated in place; maxSpeed limits the rate of change.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
};

} // namespace pw
