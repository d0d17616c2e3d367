// The game clock: frame time, time since start and frame count, advanced by the engine.
#pragma once

namespace pw {

class Time {
public:
    // Seconds the last frame took, scaled by timeScale.
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Game clock: seconds since the engine started, scaled.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static long frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }

    // Called by the engine once per frame.
    static void advance(float unscaledSeconds);
    static void reset();

private:
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline long frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
};

} // namespace pw
